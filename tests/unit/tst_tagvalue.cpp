#include <QtTest>

#include "common/ZpCountries.h"
#include "common/ZpCurrencyTable.h"
#include "common/ZpStateCodes.h"
#include "common/ZpTagValue.h"

class TagValueTest : public QObject {
  Q_OBJECT
 private slots:
  void readsInOrder_data();
  void readsInOrder();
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
}

void TagValueTest::readsInOrder() {
  QFETCH(QString, source);
  QFETCH(QString, name);
  QFETCH(QStringList, values);
  QFETCH(QString, rest);
  for (const QString& expected : values) {
    QString value = QStringLiteral("stale");
    ExtractTagValue(QStringLiteral("<"), QStringLiteral(">"), name, source, value);
    QCOMPARE(value, expected);
  }
  QCOMPARE(source, rest);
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
