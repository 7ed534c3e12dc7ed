// The reference rates: reading the publisher's document, crossing through the euro, and the
// once-a-day cache in the data directory, fetched from a loopback server.
#include <QTemporaryDir>
#include <QtTest>

#include "ZpFullDisk.h"
#include "ZpLoopbackHttpServer.h"
#include "ZpTestFiles.h"
#include "common/ZpClock.h"
#include "net/ZpBackOff.h"
#include "net/rates/ZpReferenceRates.h"
#include "net/rates/ZpReferenceRatesSource.h"

using ZpTestFiles::readAll;
using ZpTestFiles::writeAll;

namespace {
QByteArray fixture() {
  return readAll(qEnvironmentVariable("ZP_SOURCE_DIR") +
                 QStringLiteral("/tests/common/eurofxref-daily.xml"));
}

// The fixture with its one day's date and rows replaced.
QByteArray withDay(const QByteArray& dayAndRows) {
  QByteArray doc = fixture();
  const int from = int(doc.indexOf("<Cube time="));
  const int to = int(doc.lastIndexOf("</Cube>", doc.lastIndexOf("</Cube>") - 1)) + 7;
  return doc.replace(from, to - from, dayAndRows);
}

const QDate kFriday(2026, 12, 18);  // the fixture's date
const QDate kSaturday(2026, 12, 19);
}  // namespace

class ReferenceRatesTest : public QObject {
  Q_OBJECT
 private slots:
  void readsTheDocument();
  void refusedDocuments_data();
  void refusedDocuments();
  void latestOfSeveralDays();
  void fetchedOnceADay();
  void init() { ZpBackOff::clear(); }
  void offlineUsesTheCacheOfAnEarlierDay();
  void silentServerCostsItsTimeOutOnce();
  void badAnswersNeverReplaceTheCache_data();
  void badAnswersNeverReplaceTheCache();
  void nothingWithoutNetworkOrCache();
  void aDocumentFromTheFutureIsRefused();
  void aFullDiskKeepsTheCache();
};

void ReferenceRatesTest::readsTheDocument() {
  QString error;
  const auto rates = ZpReferenceRates::parse(fixture(), &error);
  QVERIFY2(rates, qPrintable(error));
  QCOMPARE(rates->date(), kFriday);
  QCOMPARE(rates->count(), 31);  // 30 rows and the euro
  // 100 USD in JPY, by hand: 100 * 162.50 / 1.0845 = 14983.863531581373...
  QVERIFY(qAbs(100 * *rates->crossRate("USD", "JPY") - 14983.8635315814) < 1e-9);
  QCOMPARE(*rates->crossRate("EUR", "GBP"), 0.8552);
  QCOMPARE(*rates->crossRate("GBP", "EUR"), 1 / 0.8552);
  QCOMPARE(*rates->crossRate("TRY", "TRY"), 1.0);
  QVERIFY(!rates->covers("AFA"));
  QVERIFY(!rates->crossRate("USD", "AFA"));
  QVERIFY(!rates->crossRate("AFA", "EUR"));
}

void ReferenceRatesTest::refusedDocuments_data() {
  QTest::addColumn<QByteArray>("document");
  const QByteArray doc = fixture();
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("truncated in a row") << doc.left(doc.indexOf("'MXN'"));
  QTest::newRow("truncated after the rows") << doc.left(doc.lastIndexOf("</Cube>"));
  QTest::newRow("not well-formed") << QByteArray(doc).replace("<Cube currency='SEK'", "<Cube <");
  QTest::newRow("an HTML page") << QByteArray("<html><body>Moved</body></html>");
  QTest::newRow("other namespace")
      << QByteArray(doc).replace("2002-08-01/eurofxref", "2002-08-01/other");
  QTest::newRow("no date") << withDay("<Cube><Cube currency='USD' rate='1.08'/></Cube>");
  QTest::newRow("not a date") << withDay(
      "<Cube time='18.12.2026'><Cube currency='USD' rate='1.08'/></Cube>");
  QTest::newRow("no rate") << withDay("<Cube time='2026-12-18'></Cube>");
  QTest::newRow("before the euro")
      << withDay("<Cube time='1926-12-18'><Cube currency='USD' rate='1.08'/></Cube>");
  // Crossed through the euro, these give an infinite or a zero rate.
  for (const char* rate :
       {"0", "-1.5", "inf", "nan", "1e999", "", "1,08", "one", "4.9e-324", "1e-300", "1e300"})
    QTest::addRow("rate '%s'", rate) << withDay(
        "<Cube time='2026-12-18'><Cube currency='USD' rate='" + QByteArray(rate) + "'/></Cube>");
  QTest::newRow("no currency") << withDay("<Cube time='2026-12-18'><Cube rate='1.08'/></Cube>");
  QTest::newRow("two rates for one currency") << withDay(
      "<Cube time='2026-12-18'><Cube currency='USD' rate='1.08'/>"
      "<Cube currency='USD' rate='1.09'/></Cube>");
  QTest::newRow("euro not 1") << withDay(
      "<Cube time='2026-12-18'><Cube currency='EUR' rate='1.08'/></Cube>");
}

void ReferenceRatesTest::refusedDocuments() {
  QFETCH(QByteArray, document);
  QString error;
  QVERIFY(!ZpReferenceRates::parse(document, &error));
  QVERIFY(!error.isEmpty());
}

void ReferenceRatesTest::latestOfSeveralDays() {
  const auto rates = ZpReferenceRates::parse(
      withDay("<Cube time='2026-12-17'><Cube currency='USD' rate='1.01'/></Cube>"
              "<Cube time='2026-12-18'><Cube currency='USD' rate='1.02'/>"
              "<Cube currency='USD' rate='1.02'/></Cube>"));
  QVERIFY(rates);
  QCOMPARE(rates->date(), kFriday);
  QCOMPARE(*rates->crossRate("EUR", "USD"), 1.02);
}

void ReferenceRatesTest::fetchedOnceADay() {
  QTemporaryDir dir;
  ZpLoopbackHttpServer server;
  server.answer(200, fixture());
  ZpReferenceRatesSource source(server.url("/eurofxref-daily.xml"), dir.path());

  // Saturday: the publisher's date is Friday's, yet a second conversion asks no more.
  auto out = source.obtain(kSaturday);
  QVERIFY2(out.rates && out.fetched, qPrintable(out.error));
  QCOMPARE(out.rates->date(), kFriday);
  QCOMPARE(server.lastRequestLine(), QByteArray("GET /eurofxref-daily.xml HTTP/1.1"));
  out = source.obtain(kSaturday);
  QVERIFY(out.rates && !out.fetched);
  QCOMPARE(server.requests(), 1);
  // The cache file is the document as fetched, still a readable one.
  const QByteArray cached = readAll(dir.filePath(ZpReferenceRatesSource::cacheFileName()));
  QVERIFY(cached.startsWith(fixture()));
  QVERIFY(ZpReferenceRates::parse(cached));

  // The next day asks again.
  out = source.obtain(kSaturday.addDays(1));
  QVERIFY(out.rates && out.fetched);
  QCOMPARE(server.requests(), 2);
}

void ReferenceRatesTest::offlineUsesTheCacheOfAnEarlierDay() {
  QTemporaryDir dir;
  ZpLoopbackHttpServer server;
  server.answer(200, fixture());
  ZpReferenceRatesSource source(server.url("/eurofxref-daily.xml"), dir.path());
  QVERIFY(source.obtain(kSaturday).fetched);

  server.setMode(ZpLoopbackHttpServer::Mode::Hangup);
  const QDate wednesday(2026, 12, 23);
  const QDateTime morning(wednesday, QTime(9, 0));
  // The first conversion tries the network; while the server rests after that failure the
  // kept rates serve at once; a few minutes later the network is tried again.
  const std::pair<QDateTime, bool> attempts[] = {
      {morning, true},
      {morning.addSecs(60), false},
      {morning.addSecs(ZpBackOff::kRestSeconds + 60), true}};
  for (const auto& [when, asks] : attempts) {
    ZpClock::setNow(when);
    const int before = server.requests();
    const auto out = source.obtain(wednesday);
    QVERIFY(out.rates && !out.fetched);
    QCOMPARE(out.error.isEmpty(), !asks);
    QCOMPARE(out.rates->date(), kFriday);
    QCOMPARE(server.requests() > before, asks);
  }
  ZpClock::setNow(QDateTime());
}

// A server that accepts and never answers costs its time-out once, not on every conversion.
void ReferenceRatesTest::silentServerCostsItsTimeOutOnce() {
  QTemporaryDir dir;
  ZpLoopbackHttpServer server;
  server.answer(200, fixture());
  ZpReferenceRatesSource source(server.url("/eurofxref-daily.xml"), dir.path());
  QVERIFY(source.obtain(kSaturday).fetched);
  server.setMode(ZpLoopbackHttpServer::Mode::Silent);
  QElapsedTimer t;
  t.start();
  for (int conversion = 0; conversion < 3; ++conversion)
    QVERIFY(source.obtain(kSaturday.addDays(1), 500).rates);
  QVERIFY2(t.elapsed() < 1400, qPrintable(QString::number(t.elapsed())));
  QCOMPARE(server.requests(), 2);
}

void ReferenceRatesTest::badAnswersNeverReplaceTheCache_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<int>("maxBytes");
  const QByteArray doc = fixture();
  QTest::newRow("truncated") << 200 << doc.left(doc.size() / 2) << 0;
  QTest::newRow("malformed") << 200 << QByteArray(doc).replace("rate='1.0845'", "rate='-1'") << 0;
  QTest::newRow("not found") << 404 << doc << 0;
  QTest::newRow("larger than the cap") << 200 << doc << 512;
}

void ReferenceRatesTest::badAnswersNeverReplaceTheCache() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(int, maxBytes);
  QTemporaryDir dir;
  ZpLoopbackHttpServer server;
  server.answer(200, fixture());
  ZpReferenceRatesSource source(server.url("/eurofxref-daily.xml"), dir.path());
  QVERIFY(source.obtain(kFriday).fetched);
  const QString path = dir.filePath(ZpReferenceRatesSource::cacheFileName());
  const QByteArray good = readAll(path);

  server.answer(status, body);
  const auto out = maxBytes ? source.obtain(kSaturday, 5000, maxBytes) : source.obtain(kSaturday);
  QVERIFY(!out.fetched);
  QVERIFY(!out.error.isEmpty());
  QVERIFY(out.rates);
  QCOMPARE(*out.rates->crossRate("EUR", "USD"), 1.0845);
  QCOMPARE(readAll(path), good);
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"eurofxref.xml"});
}

void ReferenceRatesTest::nothingWithoutNetworkOrCache() {
  QTemporaryDir dir;
  ZpLoopbackHttpServer server;
  server.setMode(ZpLoopbackHttpServer::Mode::Hangup);
  auto out = ZpReferenceRatesSource(server.url("/x.xml"), dir.path()).obtain(kFriday);
  QVERIFY(!out.rates);
  QVERIFY(!out.error.isEmpty());
  // A damaged cache file counts as none, and only http and https addresses are fetched.
  writeAll(dir.filePath(ZpReferenceRatesSource::cacheFileName()), fixture().left(300));
  const QString file = QStringLiteral("file://") + dir.filePath("eurofxref.xml");
  out = ZpReferenceRatesSource(file, dir.path()).obtain(kFriday);
  QVERIFY(!out.rates);
  QVERIFY(out.error.contains("http"));
}

// Its two-digit year would read as a past one.
void ReferenceRatesTest::aDocumentFromTheFutureIsRefused() {
  QTemporaryDir dir;
  ZpLoopbackHttpServer server;
  const QByteArray future =
      withDay("<Cube time='9999-12-31'><Cube currency='USD' rate='1.08'/></Cube>");
  server.answer(200, future);
  ZpReferenceRatesSource source(server.url("/eurofxref-daily.xml"), dir.path());
  auto out = source.obtain(kSaturday);
  QVERIFY(!out.rates);
  QVERIFY2(out.error.contains("9999-12-31"), qPrintable(out.error));
  QVERIFY(!QFile::exists(source.cachePath()));
  // Nor is a cache file of that date used; the document of the next day is.
  writeAll(source.cachePath(), future);
  server.answer(200, fixture());
  out = source.obtain(kSaturday);
  QVERIFY(out.rates && out.fetched);
  QCOMPARE(out.rates->date(), kFriday);
}

// The disk filled up since the last fetch: the cached document stays whole for offline use.
void ReferenceRatesTest::aFullDiskKeepsTheCache() {
  QTemporaryDir dir;
  const QString data = dir.filePath(QStringLiteral("data"));
  const ZpFullDisk disk(data);
  if (!disk.mounted()) QSKIP("no permission to mount a small file system here");
  ZpLoopbackHttpServer server;
  server.answer(200, fixture());
  ZpReferenceRatesSource source(server.url("/eurofxref-daily.xml"), data);
  QVERIFY(source.obtain(kFriday).fetched);
  const QByteArray good = readAll(source.cachePath());
  disk.fill();
  server.answer(200, QByteArray(fixture()).replace("rate='1.0845'", "rate='1.0999'"));
  const auto out = source.obtain(kSaturday);
  QVERIFY(out.rates);
  QCOMPARE(readAll(source.cachePath()), good);
  QCOMPARE(QDir(data).entryList(QDir::Files), (QStringList{"eurofxref.xml", "filler"}));
  QCOMPARE(*ZpReferenceRates::parse(readAll(source.cachePath()))->crossRate("EUR", "USD"), 1.0845);
}

QTEST_GUILESS_MAIN(ReferenceRatesTest)
#include "tst_referencerates.moc"
