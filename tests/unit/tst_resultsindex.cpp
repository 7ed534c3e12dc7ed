#include <QtTest>

#include "pages/lookup/core/ZpResultsIndex.h"

using namespace ZpResultsIndex;

class TestResultsIndex : public QObject {
  Q_OBJECT
 private slots:
  void twoDatabases() {
    QStringList lines = {
        "151 \"apple\" gcide \"The Collaborative Dictionary\"",  // 0
        "Apple, n. a fruit",                                     // 1
        ".",
        "151 \"apple\" gcide \"The Collaborative Dictionary\"",  // 3
        "Apple, v. to pick",
        ".",
        "151 \"apple\" wn \"WordNet (r) 3.0\"",  // 6
        "apple",
        ".",
    };
    QCOMPARE(build(lines), (QStringList{"GCIDE=0", "Entry1=1", "Entry2=4", "WN=6", "Entry3=7"}));
  }

  void splitHeader() {
    QStringList lines = {
        "151 \"apple\" fd \"A database whose name",  // 0, wraps
        "is long\"",                                 // 1
        "apple text",
        ".",
    };
    const QStringList index = build(lines);
    QCOMPARE(index, (QStringList{"FD=1", "Entry1=2"}));
    QCOMPARE(lines.at(0), QString());
    QCOMPARE(databaseDescription(lines.at(1)), QStringLiteral("A database whose name is long"));
  }

  void lookups() {
    const QStringList index = {"GCIDE=0", "Entry1=1", "Entry2=4"};
    QCOMPARE(find(index, "entry2"), 4);
    QCOMPARE(find(index, "Gcide"), 0);
    QCOMPARE(find(index, "Entry3"), -1);
    QVERIFY(isDatabaseEntry("GCIDE"));
    QVERIFY(!isDatabaseEntry("Entry1"));
  }

  void definitionEnds_data() {
    QTest::addColumn<QString>("ender");
    QTest::newRow("period") << ".";
    QTest::newRow("15") << "151 \"x\" db \"d\"";
    QTest::newRow("25") << "25 trees";
    QTest::newRow("250") << "250 ok";
  }
  void definitionEnds() {
    QFETCH(QString, ender);
    const QStringList lines = {"head", "apple", "a fruit", ender, "after"};
    QCOMPARE(definitionText(lines, 1), (QStringList{"apple", "a fruit"}));
  }

  void description() {
    QCOMPARE(databaseDescription("151 \"ice cream\" eng-deu \"English-German FreeDict\""),
             QStringLiteral("English-German FreeDict"));
  }

  void quoting() {
    QCOMPARE(quotedWord("apple"), QStringLiteral("\"apple\""));
    QCOMPARE(quotedWord("say \"hi\""), QStringLiteral("\"say \"\"hi\"\"\""));
  }

  void doubleClickedWord_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("word");
    QTest::newRow("plain") << "apple"
                           << "apple";
    QTest::newRow("parentheses") << "(apple)"
                                 << "apple";
    QTest::newRow("match quotes") << "\"apple\""
                                  << "apple";
    QTest::newRow("one at each end only") << "((apple))"
                                          << "(apple)";
    QTest::newRow("spaces trimmed") << "  pear, "
                                    << "pear";
    QTest::newRow("too long") << QString(21, 'a') << "";
    QTest::newRow("twenty") << QString(20, 'a') << QString(20, 'a');
    QTest::newRow("empty") << "  "
                           << "";
  }
  void doubleClickedWord() {
    QFETCH(QString, selected);
    QTEST(wordFromSelection(selected, 20), "word");
  }

  void history() {
    QStringList h;
    for (const char* w : {"one", "two", "three", "four", "five", "six", "seven", "eight"})
      QVERIFY(addToHistory(h, w));
    QVERIFY(!addToHistory(h, "THREE"));
    QCOMPARE(h.size(), 8);
    QVERIFY(addToHistory(h, "nine"));
    QCOMPARE(h.first(), QStringLiteral("two"));
    QCOMPARE(h.last(), QStringLiteral("nine"));
    QVERIFY(addToHistory(h, " nine"));  // compared as typed, not trimmed
  }

  void typedCharacters() {
    for (QChar c : QStringLiteral("azAZ -\b")) QVERIFY(acceptsTypedCharacter(c));
    for (QChar c : QStringLiteral("09.'\"_é"))
      QVERIFY2(!acceptsTypedCharacter(c), qPrintable(QString(c)));
  }
};

QTEST_GUILESS_MAIN(TestResultsIndex)
#include "tst_resultsindex.moc"
