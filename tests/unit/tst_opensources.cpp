// The open sources' readers against documents in their real formats (a slice of the
// current-legislators data set, a CSV quote answer, the carried cities list), and their
// fetching, caching and resting against a loopback server.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include "ZpLoopbackHttpServer.h"
#include "ZpTestFiles.h"
#include "common/ZpClock.h"
#include "common/ZpStateCodes.h"
#include "net/ZpBackOff.h"
#include "net/open/ZpCityList.h"
#include "net/open/ZpLegislators.h"
#include "net/open/ZpOpenSources.h"
#include "net/open/ZpQuoteCsv.h"

namespace {
QByteArray fixture(const char* name) {
  return ZpTestFiles::readAll(qEnvironmentVariable("ZP_SOURCE_DIR") +
                              QStringLiteral("/tests/common/") + QLatin1String(name));
}
const QDate kMonday(2027, 1, 4);
}  // namespace

class OpenSourcesTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    ZpBackOff::clear();
    ZpClock::setNow(QDateTime(kMonday, QTime(10, 0)));
  }
  void cleanupTestCase() { ZpClock::setNow(QDateTime()); }

  void houseMembersOfAState() {
    const QByteArray data = fixture("legislators-current.json");
    QVERIFY(ZpLegislators::isDataSet(data));
    // By district; the senator who once sat in the House is not listed; a field the data set
    // lacks stays empty; control characters never break a line.
    const QStringList lines =
        ZpServiceText::memberLines(ZpLegislators::houseMembers(data, QStringLiteral("il")));
    QCOMPARE(lines, (QStringList{"Members of the U.S. House of Representatives:",
                                 "",
                                 "  Al Apple  [1st District]  Republican",
                                 "     Hometown: ",
                                 "     Phone: (202) ",
                                 "     Web-Site: ",
                                 "     Office: 1 Longworth House Office Building Washington DC "
                                 "20515-1301",
                                 "",
                                 "  Hal  Hostile <b>bold</b>  [2nd District]  Democrat",
                                 "     Hometown: ",
                                 "     Phone: (202) 225-0773",
                                 "     Web-Site: javascript:alert(1)",
                                 "     Office: Room 4",
                                 "",
                                 "  Tess Example  [12th District]  Democrat",
                                 "     Hometown: ",
                                 "     Phone: (202) 225-5661",
                                 "     Web-Site: https://example.house.gov",
                                 "     Office: 2 Cannon House Office Building",
                                 ""}));
    const QList<ZpHouseMember> alaska = ZpLegislators::houseMembers(data, QStringLiteral("AK"));
    QCOMPARE(alaska.size(), 1);
    QCOMPARE(alaska[0].district, QStringLiteral("At-Large"));
    QVERIFY(ZpLegislators::houseMembers(data, QStringLiteral("WY")).isEmpty());
    QVERIFY(ZpLegislators::houseMembers(data, QString()).isEmpty());
  }

  void notTheDataSet_data() {
    QTest::addColumn<QByteArray>("document");
    const QByteArray good = fixture("legislators-current.json");
    QTest::newRow("truncated") << good.left(good.size() / 2);
    QTest::newRow("an HTML page") << QByteArray("<html><body>Moved</body></html>");
    QTest::newRow("an object") << QByteArray("{\"terms\": []}");
    QTest::newRow("no terms") << QByteArray("[{\"name\": {\"first\": \"A\"}}, 1, \"x\"]");
    QTest::newRow("empty") << QByteArray();
  }
  void notTheDataSet() {
    QFETCH(QByteArray, document);
    QString why;
    QVERIFY(!ZpLegislators::isDataSet(document, &why));
    QVERIFY(!why.isEmpty());
  }

  void quoteLines_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("line");  // empty: not a quote answer
    QTest::newRow("Stooq's answer")
        << fixture("stooq-quote.csv") << "IBM.US\t223.75\t12/23/2026\t10:00pm\t";
    QTest::newRow("a symbol the source does not know")
        << QByteArray(
               "Symbol,Date,Time,Open,High,Low,Close,Volume,Name\r\n"
               "XYZ.US,N/D,N/D,N/D,N/D,N/D,N/D,N/D,XYZ.US\r\n")
        << "XYZ.US\tError: no listing for XYZ.US";
    QTest::newRow("columns in another order, with a change")
        << QByteArray("close,symbol,CHANGE%,date\nn\"1,5\",MSFT,+0.4%,2026-12-23\n")
        << "MSFT\tn1,5\t12/23/2026\t\t+0.4%";
    QTest::newRow("control characters and markup stay plain text")
        << QByteArray("Symbol,Date,Time,Close\n\"<b>A\tB\nC\",2026-12-23,9:30,\x1b[2J1\n")
        << "";  // the quoted line break ends the row: no Close for it, but an answer
    QTest::newRow("an HTML error page") << QByteArray("<html><body>Error 503</body></html>") << "";
    QTest::newRow("a header and no row") << QByteArray("Symbol,Date,Time,Close\r\n") << "";
    QTest::newRow("no Close column") << QByteArray("Symbol,Date\nIBM,2026-12-23\n") << "";
  }
  void quoteLines() {
    QFETCH(QByteArray, answer);
    QFETCH(QString, line);
    if (QByteArray(QTest::currentDataTag()).startsWith("control")) {
      QVERIFY(ZpQuoteCsv::isAnswer(answer));
      const QString got = ZpQuoteCsv::line(answer);
      QCOMPARE(got.count(QLatin1Char('\t')), 4);
      QVERIFY(!got.contains(QLatin1Char('\n')) && !got.contains(QChar(0x1b)));
      return;
    }
    QCOMPARE(ZpQuoteCsv::isAnswer(answer), !line.isEmpty());
    QCOMPARE(ZpQuoteCsv::line(answer), line);
  }

  void carriedCities() {
    const QByteArray rows = ZpCityList::carried();
    QVERIFY(rows.size() > 100000);
    QVERIFY(ZpCityList::asOf(rows).isValid());
    // Every state and territory of the Places tree has its cities, each once and sorted.
    for (const QString& name : ZpStateCodes::names()) {
      const QStringList cities = ZpCityList::citiesOf(rows, ZpStateCodes::codeOf(name));
      QVERIFY2(!cities.isEmpty(), qPrintable(name));
      QStringList sorted = cities;
      sorted.sort();
      sorted.removeDuplicates();
      QVERIFY2(sorted == cities, qPrintable(name));
    }
    const QStringList illinois = ZpCityList::citiesOf(rows, QStringLiteral("IL"));
    QVERIFY(illinois.contains(QStringLiteral("Chicago")));
    QVERIFY(illinois.contains(QStringLiteral("Peoria")));
    QVERIFY(!illinois.contains(QStringLiteral("Mobile")));
    QVERIFY(ZpCityList::citiesOf(rows, QString()).isEmpty());
    QVERIFY(ZpCityList::citiesOf(rows, QStringLiteral("#")).isEmpty());
  }

  // A symbol is one value of the address and never names a file outside the cache.
  void symbolsStayInTheirPlace() {
    const QString url = QStringLiteral("https://q.example/q/l/?s={symbol}&f=sd2t2ohlcvn&h&e=csv");
    QCOMPARE(ZpQuotesSource::urlFor(url, QStringLiteral("IBM.US")),
             QStringLiteral("https://q.example/q/l/?s=IBM.US&f=sd2t2ohlcvn&h&e=csv"));
    QCOMPARE(ZpQuotesSource::urlFor(url, QStringLiteral("A&f=x#")),
             QStringLiteral("https://q.example/q/l/?s=A%26f%3Dx%23&f=sd2t2ohlcvn&h&e=csv"));
    QCOMPARE(ZpQuotesSource::cacheFileName(QStringLiteral("brk.b")),
             QStringLiteral("quotes/BRK.B.csv"));
    for (const char* bad : {"../x", "a/b", "..", "", "a b", "c:\\x"})
      QCOMPARE(ZpQuotesSource::cacheFileName(QLatin1String(bad)), QString());
  }

  // The data set is fetched at most once a week, kept dated, and serves offline after that.
  void membersFetchedOnceAWeek() {
    QTemporaryDir dir;
    ZpLoopbackHttpServer server;
    const QByteArray data = fixture("legislators-current.json");
    server.answer(200, data);
    const QString url = server.url(QStringLiteral("/legislators-current.json"));
    auto out = ZpMembersSource::obtain(url, dir.path(), kMonday);
    QVERIFY(out.fresh);
    QCOMPARE(out.document, data);
    QCOMPARE(out.fetched, kMonday);
    for (int day = 1; day < 7; ++day)
      QVERIFY(!ZpMembersSource::obtain(url, dir.path(), kMonday.addDays(day)).fresh);
    QCOMPARE(server.requests(), 1);

    // A week on, the network is gone: the kept copy with its day, and the reason.
    server.setMode(ZpLoopbackHttpServer::Mode::Hangup);
    out = ZpMembersSource::obtain(url, dir.path(), kMonday.addDays(7));
    QVERIFY(server.requests() > 1);
    QVERIFY(!out.fresh && !out.error.isEmpty());
    QCOMPARE(out.document, data);
    QCOMPARE(out.fetched, kMonday);
  }

  void badAnswersNeverReplaceTheCache_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    const QByteArray good = fixture("legislators-current.json");
    QTest::newRow("truncated") << 200 << good.left(good.size() - 10);
    QTest::newRow("an HTML page") << 200 << QByteArray("<html>maintenance</html>");
    QTest::newRow("not found") << 404 << good;
    QTest::newRow("larger than the cap") << 200 << QByteArray(200 * 1024, ' ') + good;
  }
  void badAnswersNeverReplaceTheCache() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QTemporaryDir dir;
    ZpLoopbackHttpServer server;
    const QByteArray good = fixture("legislators-current.json");
    server.answer(200, good);
    const QString url = server.url(QStringLiteral("/l.json"));
    QVERIFY(ZpMembersSource::obtain(url, dir.path(), kMonday).fresh);
    const QString cache = dir.filePath(ZpMembersSource::cacheFileName());
    const QByteArray kept = ZpTestFiles::readAll(cache);
    server.answer(status, body);
    const auto out = ZpMembersSource::obtain(url, dir.path(), kMonday.addDays(8),
                                             ZpMembersSource::kTimeoutMs, 100 * 1024);
    QVERIFY(!out.fresh && !out.error.isEmpty());
    QCOMPARE(out.document, good);
    QCOMPARE(ZpTestFiles::readAll(cache), kept);
  }

  // A quote source that accepts and never answers costs its time-out once while a kept quote
  // serves; it is asked again once its rest is over. Without a kept quote there is nothing
  // to show but the reason.
  void silentQuoteSourceRests() {
    QTemporaryDir dir;
    ZpLoopbackHttpServer server;
    server.answer(200, fixture("stooq-quote.csv"));
    const QString url = server.url(QStringLiteral("/q/l/?s={symbol}&e=csv"));
    QVERIFY(ZpQuotesSource::obtain(url, QStringLiteral("IBM.US"), dir.path(), kMonday).fresh);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("quotes/IBM.US.csv"))));
    server.setMode(ZpLoopbackHttpServer::Mode::Silent);
    QElapsedTimer t;
    t.start();
    for (int request = 0; request < 3; ++request) {
      const auto out =
          ZpQuotesSource::obtain(url, QStringLiteral("IBM.US"), dir.path(), kMonday, 400);
      QCOMPARE(ZpQuoteCsv::line(out.document),
               QStringLiteral("IBM.US\t223.75\t12/23/2026\t10:00pm\t"));
      QCOMPARE(out.error.isEmpty(), request > 0);
    }
    QVERIFY2(t.elapsed() < 1200, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(server.requests(), 2);
    QCOMPARE(ZpQuotesSource::kept(QStringLiteral("ibm.us"), dir.path()).fetched, kMonday);

    ZpClock::setNow(QDateTime(kMonday, QTime(10, 0)).addSecs(ZpBackOff::kRestSeconds));
    server.answer(200, fixture("stooq-quote.csv"));
    QVERIFY(ZpQuotesSource::obtain(url, QStringLiteral("IBM.US"), dir.path(), kMonday).fresh);
    server.setMode(ZpLoopbackHttpServer::Mode::Hangup);
    const auto none = ZpQuotesSource::obtain(url, QStringLiteral("MSFT.US"), dir.path(), kMonday);
    QVERIFY(none.document.isEmpty() && !none.error.isEmpty());
  }
};

QTEST_MAIN(OpenSourcesTest)
#include "tst_opensources.moc"
