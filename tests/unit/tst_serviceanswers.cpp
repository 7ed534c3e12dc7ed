// The services' answers read into the lines the service tasks show, without a dialog or a
// server: the quote line, the cities of a state, the House members, the currency line and
// the symbols of a quote task.
#include <QtTest>

#include "net/soap/ZpServiceAnswers.h"

class ServiceAnswersTest : public QObject {
  Q_OBJECT
 private slots:
  void quoteLine_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("line");
    QTest::newRow("listed") << "<StockQuotes><Stock><Symbol>IBM</Symbol><Last>131.5</Last>"
                               "<Date>12/23/2026</Date><Time>4:00pm</Time><Change>+1</Change>"
                               "<Open>130</Open><High>132</High><Low>129</Low><Volume>5</Volume>"
                               "<MktCap>1</MktCap><PreviousClose>130.5</PreviousClose>"
                               "<PercentageChange>+0.77%</PercentageChange><Name>IBM</Name>"
                               "</Stock></StockQuotes>"
                            << "IBM\t131.5\t12/23/2026\t4:00pm\t+0.77%";
    QTest::newRow("no listing") << "<Stock><Symbol>XYZZY</Symbol><Last>0.00</Last>"
                                   "<Date>N/A</Date><Time>N/A</Time></Stock>"
                                << "XYZZY\tError: no listing for XYZZY";
  }
  void quoteLine() {
    QFETCH(QString, answer);
    QFETCH(QString, line);
    QCOMPARE(ZpServiceAnswers::quoteLine(answer), line);
  }

  void citiesRepeatedInARowOnce() {
    const QString answer = QStringLiteral(
        "<NewDataSet><Table><CITY>Aurora</CITY><ZIP>1</ZIP></Table>"
        "<Table><CITY>Aurora</CITY><ZIP>2</ZIP></Table><Table><CITY>Boulder</CITY></Table>"
        "<Table><CITY>Aurora</CITY></Table><Table><CITY/></Table>"
        "<Table><CITY>Denver</CITY></Table></NewDataSet>");
    // The list ends at the first city without a name.
    QCOMPARE(ZpServiceAnswers::cities(answer), QStringList({"Aurora", "Boulder", "Aurora"}));
    QCOMPARE(ZpServiceAnswers::cities(QString()), QStringList());
  }

  void houseMembers() {
    const QString answer = QStringLiteral(
        "<Table><Name>Ann Smith</Name><Web_x0020_Site>http://a.example</Web_x0020_Site>"
        "<District>1st</District><Hometown>Springfield</Hometown><Party>D</Party>"
        "<Phone>225-1234</Phone><Room>1 Cannon</Room></Table>\r\n"
        "<Table><name>Bo Jones</name><Web_x0020_Site/><District>2nd</District><Hometown>Troy"
        "</Hometown><Party>R</Party><Phone>(518) 555-0100</Phone><Room/></Table>");
    const QList<ZpHouseMember> members = ZpServiceAnswers::houseMembers(answer);
    QCOMPARE(members.size(), 2);
    QCOMPARE(members[0].name, QStringLiteral("Ann Smith"));
    QCOMPARE(members[0].site, QStringLiteral("http://a.example"));
    QCOMPARE(members[0].hometown, QStringLiteral("Springfield"));
    QCOMPARE(members[0].phone, QStringLiteral("225-1234"));
    QCOMPARE(members[0].room, QStringLiteral("1 Cannon"));
    QCOMPARE(members[1].name, QStringLiteral("Bo Jones"));
    QCOMPARE(members[1].district, QStringLiteral("2nd"));
    QCOMPARE(members[1].party, QStringLiteral("R"));
    QVERIFY(members[1].site.isEmpty());
    QVERIFY(ZpServiceAnswers::houseMembers(QStringLiteral("<Fault/>")).isEmpty());
  }

  void currencyLine() {
    QCOMPARE(ZpServiceAnswers::currencyLine(QStringLiteral("100"), QStringLiteral("U.S. Dollar"),
                                            93.5, QStringLiteral("Euro")),
             QStringLiteral("100 U.S. Dollar = 93.5 Euro"));
    QCOMPARE(ZpServiceAnswers::currencyLine(QStringLiteral("3"), QStringLiteral("A"), 0.0000035,
                                            QStringLiteral("B")),
             QStringLiteral("3 A = 3.5E-6 B"));
  }

  void symbols_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("symbols");
    QTest::newRow("one") << " ibm\t" << QStringList{"ibm"};
    QTest::newRow("none") << "" << QStringList{""};
    QTest::newRow("pieces trimmed") << " a , b " << QStringList{"a", "b"};
    QTest::newRow("empty piece kept") << "a,,b" << QStringList{"a", "", "b"};
    QTest::newRow("trailing comma") << "a, " << QStringList{"a"};
    QTest::newRow("leading comma") << ",a" << QStringList{"", "a"};
  }
  void symbols() {
    QFETCH(QString, argument);
    QFETCH(QStringList, symbols);
    QCOMPARE(ZpServiceAnswers::symbols(argument), symbols);
  }
};

QTEST_MAIN(ServiceAnswersTest)
#include "tst_serviceanswers.moc"
