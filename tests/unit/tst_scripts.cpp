#include <QtTest>

#include "common/ZpScripts.h"

// Which texts need the OpenType shaper.
class TestScripts : public QObject {
  Q_OBJECT
 private slots:
  void needShaping_data();
  void needShaping();
};

void TestScripts::needShaping_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("need");
  QTest::newRow("empty") << QString() << false;
  QTest::newRow("Latin") << QStringLiteral(
                                "Dentist at 10:30, caf\u00e9 Gr\u00f6\u00dfe \u0141\u00f3d\u017a")
                         << false;
  QTest::newRow("Windows-1252 signs")
      << QStringLiteral("\u20ac \u201cq\u201d \u2013 \u2014 \u2026 \u2122 \u2022 \u2030") << false;
  QTest::newRow("Greek, Cyrillic")
      << QStringLiteral("\u0395\u03bb\u03ad\u03bd\u03b7 \u0418\u0432\u0430\u043d \u0482") << false;
  QTest::newRow("Vietnamese, precomposed") << QStringLiteral("Vi\u1ec7t Nam") << false;
  QTest::newRow("Chinese, Japanese, Korean")
      << QStringLiteral(
             "\u4e2d\u6587 \u3072\u3089\u304c\u306a \u30ab\u30bf\u30ab\u30ca \ud55c\uad6d\uc5b4 "
             "\uff21")
      << false;
  QTest::newRow("arrows, boxes, ticks")
      << QStringLiteral("\u2192 \u2500 \u25b2 \u2713 \u2605") << false;
  QTest::newRow("Arabic") << QStringLiteral("\u0645\u0631\u062d\u0628\u0627") << true;
  QTest::newRow("Arabic presentation form") << QStringLiteral("\ufe8f") << true;
  QTest::newRow("Hebrew") << QStringLiteral("\u05e9\u05c1\u05dc\u05d5\u05dd") << true;
  QTest::newRow("combining accent after Latin") << QStringLiteral("Jose\u0301") << true;
  QTest::newRow("Cyrillic combining mark") << QStringLiteral("\u0430\u0483") << true;
  QTest::newRow("Japanese sound mark") << QStringLiteral("\u304b\u3099") << true;
  QTest::newRow("Thai") << QStringLiteral("\u0e44\u0e17\u0e22") << true;
  QTest::newRow("Devanagari") << QStringLiteral("\u0928\u092e\u0938\u094d\u0924\u0947") << true;
  QTest::newRow("emoji, beyond the first plane") << QStringLiteral("ok \U0001F44D") << true;
  QTest::newRow("joiner") << QStringLiteral("a\u200db") << true;
  QTest::newRow("right-to-left mark") << QStringLiteral("a\u200fb") << true;
  QTest::newRow("variation selector") << QStringLiteral("\u2764\ufe0f") << true;
}

void TestScripts::needShaping() {
  QFETCH(QString, text);
  QFETCH(bool, need);
  QCOMPARE(ZpScripts::needShaping(text), need);
}

QTEST_APPLESS_MAIN(TestScripts)
#include "tst_scripts.moc"
