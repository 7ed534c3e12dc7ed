// The DICT exchange against a scripted server on loopback, for the replies and failures a
// real dictd does not produce.
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "ZpScriptedDictServer.h"
#include "net/dict/ZpDictExchange.h"

namespace {

class ListSink : public ZpDictSink {
 public:
  bool results = false;
  QStringList status, memo, resultLines, events;
  void showStatus(const QString& t) override { status << t; }
  bool targetIsResults() const override { return results; }
  void beginTextBlock(bool) override {
    memo.clear();
    events << "begin";
  }
  void addBlockLine(bool intoResults, const QString& l) override {
    (intoResults ? resultLines : memo) << l;
  }
  void endTextBlock(bool intoResults) override { events << (intoResults ? "index" : "end"); }
  void appendTargetLine(const QString& l) override { memo << l; }
  void focusTarget() override { events << "focus"; }
  void processEvents() override {}
};

}  // namespace

class TestDictExchange : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    ZpDictConnection::setReadTimeoutMs(ZpDictConnection::kDefaultReadTimeoutMs);
    ZpDictConnection::setTaskLimitMs(ZpDictConnection::kDefaultTaskLimitMs);
    ZpDictExchange::setFallbackPauseMs(50);
  }

  void defaultsStay() {
    QCOMPARE(ZpDictConnection::kDefaultReadTimeoutMs, 5000);
    QCOMPARE(ZpDictConnection::kDefaultTaskLimitMs, 60000);
  }

  void definitionsIntoResults() {
    ZpScriptedDictServer server(
        {{"150 2 definitions retrieved\r\n"
          "151 \"apple\" one \"One\"\r\n..dotted\r\n250 grams\r\n.\r\n"
          "151 \"apple\" two \"T\xc3\xa9st\"\r\ncaf\xc3\xa9\r\n.\r\n"
          "250 ok\r\n"}});
    ListSink sink;
    sink.results = true;
    ZpDictExchange(&sink, server.address()).RunDictCommand({}, "\"apple\"", "*");
    QCOMPARE(server.received,
             (QStringList{"CLIENT zp.exe zorvikpad@users.example", "DEFINE * \"apple\""}));
    // The 250 inside a definition does not end the block; only the one after a period.
    QCOMPARE(sink.resultLines, (QStringList{"151 \"apple\" one \"One\"", ".dotted", "250 grams",
                                            ".", "151 \"apple\" two \"Tést\"", "café", "."}));
    QCOMPARE(sink.events, (QStringList{"begin", "index"}));
    QCOMPARE(sink.status, QStringList{QString()});
  }

  void definitionsIntoOtherMemo() {
    ZpScriptedDictServer server(
        {{"150 1 definitions retrieved\r\n"
          "151 \"Haus\" deu-eng \"German-English\"\r\nHaus\r\n..x\r\n.\r\n"
          "250 ok\r\n"}});
    ListSink sink;
    ZpDictExchange(&sink, server.address()).RunDictCommand({}, "Haus", "deu-eng");
    QCOMPARE(server.received.last(), QStringLiteral("DEFINE deu-eng Haus"));
    QCOMPARE(sink.memo, (QStringList{"Haus", "..x", "."}));
    QCOMPARE(sink.events, (QStringList{"begin", "end"}));
  }

  void dotBlockEndsOnlyAtAPeriodLine() {
    ZpScriptedDictServer server(
        {{"110 2 databases present\r\n"
          "one \"One\"\r\n.hidden \"x\"\r\ntwo \"Two\"\r\n.\r\n250 ok\r\n"}});
    ListSink sink;
    ZpDictExchange(&sink, server.address()).RunDictCommand("SHOW DATABASES", {}, {});
    QCOMPARE(sink.memo, (QStringList{"one \"One\"", ".hidden \"x\"", "two \"Two\""}));
  }

  void replyCodes_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("memo");
    QTest::addColumn<QStringList>("status");
    const QStringList cleared{QString()};
    QTest::newRow("550") << QByteArray("550 invalid database\r\n")
                         << QStringList{"before",
                                        "Error: Invalid database, use \"SHOW DB\" for list of "
                                        "databases"}
                         << cleared;
    QTest::newRow("502") << QByteArray("502 no\r\n")
                         << QStringList{"before", "Error: Command not implemented"} << cleared;
    QTest::newRow("554") << QByteArray("554 none\r\n") << QStringList{"before"}
                         << QStringList{QString(), "Error: No databases present"};
    QTest::newRow("300") << QByteArray("300 what\r\n") << QStringList{"before"}
                         << QStringList{QString(), "Error: unrecognized response from server."};
    QTest::newRow("not a code") << QByteArray("hello\r\n") << QStringList{"before"}
                                << QStringList{QString(),
                                               "Error: unrecognized response from server."};
    QTest::newRow("210") << QByteArray("210 up 3 days\r\n") << QStringList{"before", "up 3 days"}
                         << cleared;
  }
  void replyCodes() {
    QFETCH(QByteArray, reply);
    ZpScriptedDictServer server({{reply}});
    ListSink sink;
    sink.memo << "before";
    ZpDictExchange(&sink, server.address()).RunDictCommand("STATUS", {}, {});
    QTEST(sink.memo, "memo");
    QTEST(sink.status, "status");
  }

  void fallbackToCloseMatches() {
    ZpScriptedDictServer server(
        {{"552 no match\r\n"}, {"152 1 matches found\r\none \"apple\"\r\n.\r\n250 ok\r\n"}});
    ListSink sink;
    sink.results = true;
    ZpDictExchange(&sink, server.address()).RunDictCommand({}, "\"appl\"", "*");
    QCOMPARE(server.connections, 1);
    QCOMPARE(server.received.mid(1), (QStringList{"DEFINE * \"appl\"", "MATCH * prefix \"appl\""}));
    QCOMPARE(sink.status.last(),
             QStringLiteral("No entry for: \"appl\".  Searching for close match(es)."));
    QCOMPARE(sink.memo, QStringList{"one \"apple\""});
  }

  void fallbackPauseIsNeverShort() {
    // At 2000 ms and more a plain single shot is a coarse timer that may fire early.
    ZpDictExchange::setFallbackPauseMs(2000);
    ZpScriptedDictServer server({{"552 no match\r\n"}, {"552 no match\r\n"}});
    ListSink sink;
    QElapsedTimer clock;
    clock.start();
    ZpDictExchange(&sink, server.address()).RunDictCommand({}, "\"appl\"", "*");
    QVERIFY2(clock.elapsed() >= 2000, QByteArray::number(clock.elapsed()));
    QCOMPARE(server.received.size(), 3);
  }

  void readTimeOutIsNeverShort() {
    // A coarse timer started just after a whole second may fire at that second, a twentieth
    // early: at 150 ms past one, 5000 ms would end after 4850.
    ZpScriptedDictServer server(QList<ZpDictStep>{}, QByteArray());
    ListSink sink;
    QElapsedTimer clock;
    clock.start();  // the clock timers run on
    QThread::msleep((1150 - clock.msecsSinceReference() % 1000) % 1000);
    clock.start();
    ZpDictExchange(&sink, server.address()).RunDictCommand("SHOW DB", {}, {});
    QVERIFY2(clock.elapsed() >= 5000, QByteArray::number(clock.elapsed()));
    QCOMPARE(sink.status.last(),
             QStringLiteral("Error: no answer from the server within 5000 ms."));
  }

  void fallbackFindsNothing_data() {
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("match");
    QTest::newRow("named database") << "eng-deu"
                                    << "MATCH eng-deu prefix zq";
    QTest::newRow("no database") << ""
                                 << "MATCH * prefix zq";
  }
  void fallbackFindsNothing() {
    QFETCH(QString, database);
    ZpScriptedDictServer server({{"552 no match\r\n"}, {"552 no match\r\n"}});
    ListSink sink;
    ZpDictExchange(&sink, server.address()).RunDictCommand({}, "zq", database);
    QTEST(server.received.last(), "match");
    QCOMPARE(sink.status.last(), QStringLiteral("No entry or close matches for: zq."));
  }

  void noFallbackForOtherCommands() {
    ZpScriptedDictServer server({{"552 no match\r\n"}});
    ListSink sink;
    ZpDictExchange(&sink, server.address()).RunDictCommand("MATCH * exact \"x\"", "\"x\"", {});
    QCOMPARE(server.received.size(), 2);
    QCOMPARE(sink.status.last(), QStringLiteral("No entry or close matches for: \"x\"."));
  }

  void controlCharactersNeverSplitTheCommand() {
    ZpScriptedDictServer server({{"552 no match\r\n"}, {"552 no match\r\n"}});
    ListSink sink;
    ZpDictExchange(&sink, server.address()).RunDictCommand({}, "a\r\nSHOW SERVER\nb", "*");
    QCOMPARE(server.received.mid(1),
             (QStringList{"DEFINE * aSHOW SERVERb", "MATCH * prefix aSHOW SERVERb"}));
  }

  void overlongCommandIsNotSent() {
    ZpDictConnection::setReadTimeoutMs(300);
    ZpScriptedDictServer server;
    ListSink sink;
    // 1024 octets with CR LF is the most a command line may have; é is two octets.
    const QString fits = QString(1022 - 9, 'a');
    ZpDictExchange(&sink, server.address()).RunDictCommand({}, fits, "*");
    QTRY_COMPARE(server.received.size(), 2);
    QCOMPARE(server.received.last().size(), 1022);
    ZpDictExchange(&sink, server.address()).RunDictCommand({}, QString(1022 - 10, 'a') + "é", "*");
    QCOMPARE(server.connections, 1);
    QCOMPARE(sink.status.last(),
             QStringLiteral("Error: the command is longer than 1024 octets; not sent."));
  }

  void connectionFailures() {
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    ListSink sink;
    sink.memo << "kept";
    ZpDictExchange(&sink, QStringLiteral("127.0.0.1:%1").arg(port)).RunDictCommand({}, "x", "*");
    QCOMPARE(sink.status.size(), 1);
    QVERIFY2(sink.status.first().startsWith("Error: Connection refused"),
             qPrintable(sink.status.first()));
    QCOMPARE(sink.memo, QStringList{"kept"});
  }

  void failuresEndTheTask_data() {
    QTest::addColumn<QByteArray>("greeting");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<int>("trickleMs");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("error");
    const QByteArray hello = "220 x\r\n";
    QTest::newRow("silent greeting") << QByteArray() << QByteArray() << false << 0 << QStringList()
                                     << "Error: no answer from the server within 300 ms.";
    QTest::newRow("silent reply") << hello << QByteArray() << false << 0 << QStringList()
                                  << "Error: no answer from the server within 300 ms.";
    QTest::newRow("stalled block")
        << hello << QByteArray("110 2\r\none \"One\"\r\n") << false << 0
        << QStringList{"one \"One\""} << "Error: no answer from the server within 300 ms.";
    // What arrived is kept, the unfinished last line too.
    QTest::newRow("dropped in block")
        << hello << QByteArray("110 2\r\none \"One\"\r\ntwo\r") << true << 0
        << QStringList{"one \"One\"", "two"} << "Error: the server closed the connection.";
    QTest::newRow("dropped before reply") << hello << QByteArray() << true << 0 << QStringList()
                                          << "Error: the server closed the connection.";
    QTest::newRow("line over 1 MiB")
        << hello << QByteArray("110 1\r\n") + QByteArray((1 << 20) + 10, 'x') << false << 0
        << QStringList() << "Error: a line from the server is over 1 MiB.";
    // Header lines are read but not shown, so only the read bound ends this block.
    QByteArray big = "110 many\r\nfirst\n";
    const QByteArray line = "151 " + QByteArray(1019, 'y') + '\n';
    while (big.size() < (16 << 20) + 4096) big += line;
    QTest::newRow("block over 16 MiB") << hello << big << false << 0 << QStringList{"first"}
                                       << "Error: the answer from the server is over 16 MiB.";
    QTest::newRow("task over its limit")
        << hello << QByteArray("110 9\na\nb\nc\nd\ne\nf\ng\nh\n.\n") << false << 200
        << QStringList{"a", "b"} << "Error: the look-up took longer than 0.8 s.";
  }
  // A block longer than a look-up may show: what fits, then a note, also on the status
  // line; the rest is not read.
  void showBounds_data() {
    QTest::addColumn<bool>("results");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QStringList>("note");
    QTest::addColumn<QString>("status");
    const QString cut = QStringLiteral("The rest of the answer was left out:");
    const QStringList lines{cut, "a look-up shows at most 100000 lines."};
    const QString linesStatus = "The rest of the answer was left out (over 100000 lines).";
    QTest::newRow("16 MiB of empty lines")
        << false << QByteArray() << 100000 << lines << linesStatus;
    QTest::newRow("empty lines into the results")
        << true << QByteArray() << 100000 << lines << linesStatus;
    QTest::newRow("long lines") << false << QByteArray(99999, 'x') << 40
                                << QStringList{cut, "a look-up shows at most 4000000 characters."}
                                << "The rest of the answer was left out (over 4000000 characters).";
  }
  void showBounds() {
    QFETCH(bool, results);
    QFETCH(QByteArray, line);
    QFETCH(int, shown);
    QByteArray block = results ? "150 1\r\n" : "110 many\r\n";
    block.reserve((16 << 20) + 64);
    while (block.size() < (16 << 20) - 64) block += line + "\r\n";
    ZpScriptedDictServer server({{block + ".\r\n250 ok\r\n"}});
    ListSink sink;
    sink.results = results;
    ZpDictExchange(&sink, server.address()).RunDictCommand(results ? "" : "SHOW DB", "x", "*");
    const QStringList& got = results ? sink.resultLines : sink.memo;
    QCOMPARE(got.size(), shown + 2);
    QCOMPARE(got.first(), QString::fromLatin1(line));
    QTEST(got.mid(shown), "note");  // two short lines, for narrow memos
    QTEST(sink.status.last(), "status");
    QCOMPARE(sink.events.last(), results ? QStringLiteral("index") : QStringLiteral("end"));
  }

  void failuresEndTheTask() {
    QFETCH(QByteArray, greeting);
    QFETCH(QByteArray, reply);
    QFETCH(bool, drop);
    QFETCH(int, trickleMs);
    ZpDictConnection::setReadTimeoutMs(300);
    ZpDictConnection::setTaskLimitMs(trickleMs ? 800 : 5000);
    ZpDictStep step{reply, drop, trickleMs};
    ZpScriptedDictServer server(
        reply.isEmpty() && !drop ? QList<ZpDictStep>{} : QList<ZpDictStep>{step}, greeting);
    ListSink sink;
    QElapsedTimer clock;
    clock.start();
    ZpDictExchange(&sink, server.address()).RunDictCommand("SHOW DB", {}, {});
    QVERIFY(clock.elapsed() < 3000);
    QFETCH(QStringList, kept);
    // What arrived before the failure stays (a trickle may have brought a line more).
    QCOMPARE(sink.memo.mid(0, kept.size()), kept);
    if (trickleMs) QVERIFY(sink.memo.size() < 8);
    QTEST(sink.status.last(), "error");
  }
};

QTEST_GUILESS_MAIN(TestDictExchange)
#include "tst_dictexchange.moc"
