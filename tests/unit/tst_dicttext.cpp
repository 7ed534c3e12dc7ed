#include <QtTest>

#include "common/ZpDictText.h"
#include "common/ZpLanguagePairs.h"
#include "net/dict/ZpDictExchange.h"

class TestDictText : public QObject {
  Q_OBJECT
 private slots:
  void statusText_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const std::pair<int, const char*> rows[] = {
        {110, "n databases present - text follows"},
        {111, "n strategies available - text follows"},
        {112, "database information follows"},
        {113, "help text follows"},
        {114, "server information follows"},
        {130, "challenge follows"},
        {150, "n definitions retrieved - definitions follow"},
        {151, "word database name - text follows"},
        {152, "n matches found - text follows"},
        {210, "(optional timing and statistical information here)"},
        {220, "text msg-id"},
        {221, "Closing Connection"},
        {230, "Authentication successful"},
        {250, "ok (optional timing information here)"},
        {330, "send response"},
        {420, "Server temporarily unavailable"},
        {421, "Server shutting down at operator request"},
        {500, "Syntax error, command not recognized"},
        {501, "Syntax error, illegal parameters"},
        {502, "Command not implemented"},
        {503, "Command parameter not implemented"},
        {530, "Access denied"},
        {531, "Access denied, use \"SHOW INFO\" for server information"},
        {532, "Access denied, unknown mechanism"},
        {550, "Invalid database, use \"SHOW DB\" for list of databases"},
        {551, "Invalid strategy, use \"SHOW STRAT\" for a list of strategies"},
        {552, "No match"},
        {554, "No databases present"},
        {555, "No strategies available"},
        {0, "No Message"},
        {300, "No Message"},
        {553, "No Message"},
    };
    for (const auto& [code, text] : rows)
      QTest::addRow("%d", code) << code << QString::fromLatin1(text);
  }
  void statusText() {
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(DictStatusText(code), text);
  }

  void dotStuffing_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("doubled") << "..end"
                             << ".end";
    QTest::newRow("only two") << ".."
                              << ".";
    QTest::newRow("single") << ".x"
                            << ".x";
    QTest::newRow("plain") << "a..b"
                           << "a..b";
    QTest::newRow("empty") << ""
                           << "";
  }
  void dotStuffing() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(UndoDotStuffing(line), expected);
  }

  void oneLine() {
    QCOMPARE(DictOneLine(QStringLiteral("\"app\r\nQUIT\tle\x7f\"")),
             QStringLiteral("\"appQUITle\""));
    QCOMPARE(DictOneLine(QStringLiteral("café au lait")), QStringLiteral("café au lait"));
    QCOMPARE(DictOneLine(QString(QChar(0x85)) + "a" + QChar(0x2028)), QStringLiteral("a"));
  }

  void commandBuilding() {
    QCOMPARE(ZpDictExchange::buildCommand({}, "\"apple\"", "*"),
             QStringLiteral("DEFINE * \"apple\""));
    QCOMPARE(ZpDictExchange::buildCommand({}, "ice cream", "eng-deu"),
             QStringLiteral("DEFINE eng-deu ice cream"));
    QCOMPARE(ZpDictExchange::buildCommand("SHOW DATABASES", "ignored", "x"),
             QStringLiteral("SHOW DATABASES"));
    QCOMPARE(ZpDictExchange::buildCommand({}, "\"a\nSHOW SERVER\"", "*"),
             QStringLiteral("DEFINE * \"aSHOW SERVER\""));
  }

  void serverSetting_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("host") << "dict.org"
                          << "dict.org" << 2628;
    QTest::newRow("host:port") << "127.0.0.1:4000"
                               << "127.0.0.1" << 4000;
    QTest::newRow("spaces") << " localhost:26 "
                            << "localhost" << 26;
    QTest::newRow("bad port") << "host:x"
                              << "host:x" << 2628;
  }
  void serverSetting() {
    QFETCH(QString, server);
    QString host;
    quint16 port = 0;
    ZpDictExchange::parseServer(server, &host, &port);
    QTEST(host, "host");
    QTEST(int(port), "port");
  }

  void languagePairs() {
    const QStringList t = ZpLanguagePairs::table();
    QCOMPARE(t.size(), 55);
    QCOMPARE(t.first(), QStringLiteral("Africaan-German=afr-deu"));
    QCOMPARE(t.at(2), QStringLiteral("English-Arabic=ara-eng"));
    QCOMPARE(t.at(12), QStringLiteral("English-Arabic=eng-ara"));
    QCOMPARE(t.at(34), QStringLiteral("English-Hindi [reverse index]=hin-eng"));
    QCOMPARE(t.last(), QStringLiteral("Turkish-English=tur-eng"));
    QCOMPARE(ZpLanguagePairs::databaseFor(t, "ENGLISH-ARABIC"), QStringLiteral("ara-eng"));
    QCOMPARE(ZpLanguagePairs::databaseFor(t, "english-german"), QStringLiteral("eng-deu"));
    QCOMPARE(ZpLanguagePairs::databaseFor(t, "Klingon-English"), QString());
  }
};

QTEST_GUILESS_MAIN(TestDictText)
#include "tst_dicttext.moc"
