#include <QtTest>

#include "common/ZpCountries.h"
#include "common/ZpCurrencyTable.h"
#include "common/ZpStateCodes.h"
#include "common/ZpTagReader.h"
#include "common/ZpTagValue.h"

class TagValueTest : public QObject {
  Q_OBJECT
 private slots:
  void readsInOrder_data();
  void readsInOrder();
  void readerFollowsExtraction_data();
  void readerFollowsExtraction();
  void tables();
};

void TagValueTest::readsInOrder_data() {
  QTest::addColumn<QString>("source");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QStringList>("values");  // one call per value
  QTest::addColumn<QString>("rest");        // the source after the last call

  QTest::newRow("repeated cities, then empty")
      << "<CITY>Mobile</CITY><CITY>Mobile</CITY><CITY>Axis</CITY>"
      << "City" << QStringList{"Mobile", "Mobile", "Axis", ""} << "";
  QTest::newRow("letter case ignored both ways") << "<city>Axis</CITY>tail"
                                                 << "City" << QStringList{"Axis"} << "tail";
  // An absent tag: the first length - 1 characters go, then the closing tag is sought in
  // the rest, so a later closing tag still gives a value.
  QTest::newRow("absent opening tag") << "abcdefgh</City>x"
                                      << "City" << QStringList{"fgh"} << "x";
  QTest::newRow("nothing at all") << "0123456789ABCDEF"
                                  << "City" << QStringList{""} << "BCDEF";
  QTest::newRow("closing tag first gives empty") << "<City></City>after"
                                                 << "City" << QStringList{""} << "after";
  QTest::newRow("fields out of order are lost") << "<Last>1</Last><Symbol>IBM</Symbol>"
                                                << "Symbol" << QStringList{"IBM", ""} << "";
  QTest::newRow("markup inside is kept") << "<Name>a<b>c</b></Name>"
                                         << "Name" << QStringList{"a<b>c</b>"} << "";
  QTest::newRow("attributes on the tag")
      << "<Table diffgr:id=\"Table1\"\r\n msdata:rowOrder=\"0\"><CITY id=\"1\">Mobile</CITY>"
         "</Table><Table><CITY\tid='2' >Axis</CITY></Table>"
      << "City" << QStringList{"Mobile", "Axis", ""} << "";
  QTest::newRow("empty element") << "<City/><City a=\"b\"/><City>Axis</City>"
                                 << "City" << QStringList{"", "", "Axis"} << "";
  QTest::newRow("a longer name is another element") << "<CityName>x</CityName><City>y</City>"
                                                    << "City" << QStringList{"y"} << "";
  QTest::newRow("an unfinished tag is no tag") << "<City id=\"<City>z</City>"
                                               << "City" << QStringList{"z"} << "";
}

void TagValueTest::readsInOrder() {
  QFETCH(QString, source);
  QFETCH(QString, name);
  QFETCH(QStringList, values);
  QFETCH(QString, rest);
  // The record loops read through ZpTagReader, which must give the same values.
  ZpTagReader reader(source);
  for (const QString& expected : values) {
    QString value = QStringLiteral("stale");
    ExtractTagValue(QStringLiteral("<"), QStringLiteral(">"), name, source, value);
    QCOMPARE(value, expected);
    QCOMPARE(reader.next(name), expected);
  }
  QCOMPARE(source, rest);
  QCOMPARE(reader.takeRest(), rest);
}

// A reader resumes each name's search where the last one ended; across names, absent
// elements and absent closing tags it must still step exactly as one extraction at a time.
void TagValueTest::readerFollowsExtraction_data() {
  QTest::addColumn<QString>("source");
  QTest::addColumn<QStringList>("names");
  const QString member = QStringLiteral(
      "<Table><Name>%1</Name><Web_x0020_Site>w%1</Web_x0020_Site><District>%2</District>"
      "<Room>r%1</Room></Table>");
  const QStringList fields{"Name", "Web_x0020_Site", "District", "Hometown", "Room"};
  QTest::newRow("a field absent from every record")
      << member.arg("A", "1") + member.arg("B", "2") + member.arg("C", "3")
      << fields + fields + fields + fields;
  QTest::newRow("a field absent from one record")
      << member.arg("A", "1") + "<Table><Name>B</Name><Room>r</Room></Table>" + member.arg("C", "3")
      << fields + fields + fields;
  QTest::newRow("closing tags missing")
      << "<Name>A<District>1</District><Name>B</Name><District>2<Name>C</Name>"
      << QStringList{"Name", "District", "Name", "District", "Name", "District", "Name"};
  QTest::newRow("attributes and empty elements")
      << "<Name x=\"1\">A</Name><Room/><Name>B</Name><Room a='b'>9</Room><Name/>"
      << QStringList{"Name", "Room", "Name", "Room", "Name", "Room"};
}

void TagValueTest::readerFollowsExtraction() {
  QFETCH(QString, source);
  QFETCH(QStringList, names);
  ZpTagReader reader(source);
  for (const QString& name : names) {
    QString value;
    ExtractTagValue(QStringLiteral("<"), QStringLiteral(">"), name, source, value);
    QCOMPARE(reader.next(name), value);
  }
  QCOMPARE(reader.takeRest(), source);
}

void TagValueTest::tables() {
  const QStringList currencies = ZpCurrencyTable::entries();
  QCOMPARE(currencies.size(), 151);
  QCOMPARE(currencies[42], QStringLiteral("Euro=EUR"));
  QCOMPARE(currencies[129], QStringLiteral("Turkey Lira=TRY"));
  QCOMPARE(currencies[139], QStringLiteral("U.S. Dollar=USD"));
  QCOMPARE(ZpCurrencyTable::names().last(), QStringLiteral("Zimbabwe Dollar"));

  const QStringList states = ZpStateCodes::rows();
  QCOMPARE(states.size(), 59);
  QCOMPARE(states.first(), QStringLiteral("ALABAMA=AL"));
  QCOMPARE(states.last(), QStringLiteral("WYOMING=WY"));
  QCOMPARE(ZpStateCodes::codeOf(QStringLiteral("illinois")), QStringLiteral("IL"));
  QCOMPARE(ZpStateCodes::codeOf(QStringLiteral("Northern Mariana Islands")), QStringLiteral("MP"));
  QCOMPARE(ZpStateCodes::codeOf(QStringLiteral("ATLANTIS")), QString());

  const QStringList countries = ZpCountries::names();
  QCOMPARE(countries.size(), 258);
  QCOMPARE(countries.first(), QStringLiteral("Afghanistan"));
  QCOMPARE(countries.last(), QStringLiteral("Zimbabwe"));
  QVERIFY(countries.contains(QStringLiteral("Congo, Democratic Republic of the")));
  QCOMPARE(countries.indexOf(QStringLiteral("Guinea")),
           countries.indexOf(QStringLiteral("Guinea-Bissau")) + 1);
}

QTEST_APPLESS_MAIN(TagValueTest)
#include "tst_tagvalue.moc"
