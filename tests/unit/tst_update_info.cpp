#include <QElapsedTimer>
#include <QtTest>

#include "ZpLoopbackHttpServer.h"
#include "net/update/ZpUpdateFetch.h"
#include "net/update/ZpUpdateInfo.h"

class TestUpdateInfo : public QObject {
  Q_OBJECT
 private slots:
  void comparison_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("newer");
    QTest::newRow("newer") << "Zorvik Pad v. 2.2" << true;
    QTest::newRow("equal") << "Zorvik Pad v. 2.1" << false;
    QTest::newRow("lower case, older") << "zorvik pad v. 2.0" << false;
    QTest::newRow("lower case, newer") << "zorvik pad v. 2.2" << true;
    QTest::newRow("upper case, newer") << "ZORVIK PAD V. 2.2" << true;
    QTest::newRow("by characters, 10.0 is older") << "Zorvik Pad v. 10.0" << false;
    QTest::newRow("longer is greater") << "Zorvik Pad v. 2.1.1" << true;
    QTest::newRow("prefix is smaller") << "Zorvik Pad v. 2." << false;
    QTest::newRow("bytes above 127 count high") << QString::fromUtf8("Zorvik Pad é") << true;
  }
  void comparison() {
    QFETCH(QString, version);
    QFETCH(bool, newer);
    QCOMPARE(ZpUpdateInfo::isNewer(version, QStringLiteral("Zorvik Pad v. 2.1")), newer);
  }

  void split_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("message");
    QTest::newRow("two lines") << "Zorvik Pad v. 2.2|Line one|Line two"
                               << "Zorvik Pad v. 2.2"
                               << "Line one\r\nLine two";
    QTest::newRow("no bar") << "Zorvik Pad v. 2.2"
                            << ""
                            << "";
    QTest::newRow("empty message") << "Zorvik Pad v. 2.2|"
                                   << "Zorvik Pad v. 2.2"
                                   << "";
    QTest::newRow("empty fields kept") << "V||a||"
                                       << "V"
                                       << "\r\na\r\n\r\n";
  }
  void split() {
    QFETCH(QString, text);
    const ZpUpdateInfo info = ZpUpdateInfo::split(text);
    QTEST(info.version, "version");
    QTEST(info.message, "message");
  }

  void fetchReadsTheBody() {
    ZpLoopbackHttpServer server;
    QVERIFY(server.listening());
    server.answer(200, "Zorvik Pad v. 2.2|caf\xe9");  // Windows-1252 on the wire
    const ZpUpdateFetch::Result r = ZpUpdateFetch::fetch(QUrl(server.url()));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.text, QString::fromUtf8("Zorvik Pad v. 2.2|café"));
    QCOMPARE(server.lastRequestLine(), QByteArray("GET /ZPUpDate.txt HTTP/1.1"));
  }

  void fetchFailures_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("bodySize");
    QTest::newRow("not found") << 404 << int(ZpLoopbackHttpServer::Mode::Answer) << 10;
    QTest::newRow("server error") << 500 << int(ZpLoopbackHttpServer::Mode::Answer) << 10;
    QTest::newRow("connection dropped") << 200 << int(ZpLoopbackHttpServer::Mode::Hangup) << 0;
    QTest::newRow("no answer") << 200 << int(ZpLoopbackHttpServer::Mode::Silent) << 0;
    QTest::newRow("body over the cap") << 200 << int(ZpLoopbackHttpServer::Mode::Answer) << 5000;
  }
  void fetchFailures() {
    QFETCH(int, status);
    QFETCH(int, mode);
    QFETCH(int, bodySize);
    ZpLoopbackHttpServer server;
    server.answer(status, QByteArray(bodySize, 'x'));
    server.setMode(ZpLoopbackHttpServer::Mode(mode));
    QElapsedTimer clock;
    clock.start();
    const ZpUpdateFetch::Result r = ZpUpdateFetch::fetch(QUrl(server.url()), 800, 4096);
    QVERIFY(!r.ok);
    QVERIFY(r.text.isEmpty());
    QVERIFY2(clock.elapsed() < 5000, "the time-out bounds the request");
  }

  void fetchRefusesOtherAddresses_data() {
    QTest::addColumn<QString>("url");
    QTest::newRow("empty") << "";
    QTest::newRow("file") << "file:///etc/hostname";
    QTest::newRow("closed port") << "http://127.0.0.1:1/ZPUpDate.txt";
  }
  void fetchRefusesOtherAddresses() {
    QFETCH(QString, url);
    QVERIFY(!ZpUpdateFetch::fetch(QUrl(url), 2000).ok);
  }
};

QTEST_GUILESS_MAIN(TestUpdateInfo)
#include "tst_update_info.moc"
