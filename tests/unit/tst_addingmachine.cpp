#include <QtTest>

#include "pages/mathmoney/core/AddingMachine.h"

using Key = AddingMachine::Key;

namespace {
// One character per key: digits, ".", the operators, "=" Enter, "b" BkSp, "e" c/e, "C" CLR.
QList<AddingMachine::Outcome> press(AddingMachine& m, const QString& keys, QStringList* tape) {
  QList<AddingMachine::Outcome> outs;
  for (QChar c : keys) {
    Key k;
    if (c.isDigit())
      k = AddingMachine::digitKey(c.digitValue());
    else if (c == '.')
      k = Key::Decimal;
    else if (c == '+')
      k = Key::Add;
    else if (c == '-')
      k = Key::Subtract;
    else if (c == '*')
      k = Key::Multiply;
    else if (c == '/')
      k = Key::Divide;
    else if (c == '=')
      k = Key::Enter;
    else if (c == 'b')
      k = Key::BkSp;
    else if (c == 'e')
      k = Key::ClearEntry;
    else
      k = Key::Clear;
    AddingMachine::Outcome o = m.press(k);
    if (o.clearTape) tape->clear();
    *tape += o.tape;
    outs << o;
  }
  return outs;
}
QString blanks(int n) {
  return QString(n, QLatin1Char(' '));
}
}  // namespace

class TestAddingMachine : public QObject {
  Q_OBJECT
 private slots:
  void keySequences_data();
  void keySequences();
  void operatorOnEmptyDisplayReportsAndChangesNothing();
  void newEntryFlagFollowsTheKeys();
  void limits_data();
  void limits();
};

void TestAddingMachine::keySequences_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QStringList>("tape");
  QTest::addColumn<QString>("display");
  QTest::addColumn<double>("total");
  QTest::newRow("5 + 3 + Enter") << "5+3+="
                                 << QStringList{blanks(21) + "5" + blanks(5) + "+",
                                                blanks(21) + "3" + blanks(5) + "+",
                                                blanks(21) + "8.00" + blanks(2) + "="}
                                 << "3" << 8.0;
  QTest::newRow("1 . 5 +") << "1.5+" << QStringList{blanks(21) + "1.50  +"} << "1.5" << 1.5;
  QTest::newRow("divide by zero") << "5+0/"
                                  << QStringList{blanks(21) + "5     +",
                                                 blanks(7) + "Error: Div Zero   "}
                                  << "0" << 5.0;
  QTest::newRow("0 + on a zero total") << "0+" << QStringList{} << "0" << 0.0;
  QTest::newRow("0. + on a zero total") << ".+" << QStringList{} << "0." << 0.0;
  QTest::newRow("5 * alone") << "5*" << QStringList{blanks(21) + "5     *"} << "5" << 0.0;
  QTest::newRow("5 + 3 * Enter") << "5+3*="
                                 << QStringList{blanks(21) + "5     +", blanks(21) + "3     *",
                                                blanks(20) + "15.00  ="}
                                 << "3" << 15.0;
  QTest::newRow("subtract below zero")
      << "2-=" << QStringList{blanks(21) + "2     -", blanks(20) + "-2.00  ="} << "2" << -2.0;
  QTest::newRow("division rounds on the tape")
      << "2+3/="
      << QStringList{blanks(21) + "2     +", blanks(21) + "3     /", blanks(21) + "0.67  ="} << "3"
      << 2.0 / 3;
  QTest::newRow("BkSp then a digit starts anew") << "123b4" << QStringList{} << "4" << 0.0;
  QTest::newRow("BkSp shortens") << "123b" << QStringList{} << "12" << 0.0;
  QTest::newRow("nine digits keep eight") << "123456789" << QStringList{} << "12345678" << 0.0;
  QTest::newRow("eleven characters at most")
      << "12345678.999" << QStringList{} << "12345678.99" << 0.0;
  QTest::newRow("point after eight digits") << "99999999." << QStringList{} << "99999999." << 0.0;
  QTest::newRow("first point") << "." << QStringList{} << "0." << 0.0;
  QTest::newRow("second point ignored") << ".5." << QStringList{} << "0.5" << 0.0;
  QTest::newRow("leading zeros stay")
      << "007+" << QStringList{blanks(21) + "7     +"} << "007" << 7.0;
  QTest::newRow("eight digits and decimals on the tape")
      << "12345678.5+" << QStringList{blanks(14) + "12345678.50  +"} << "12345678.5" << 12345678.5;
  QTest::newRow("c/e empties the display")
      << "5+3e" << QStringList{blanks(21) + "5     +"} << "" << 5.0;
  QTest::newRow("CLR empties everything") << "5+3+C" << QStringList{} << "" << 0.0;
  QTest::newRow("Enter on a fresh machine")
      << "=" << QStringList{blanks(21) + "0.00  ="} << "" << 0.0;
}

void TestAddingMachine::keySequences() {
  QFETCH(QString, keys);
  QFETCH(QStringList, tape);
  QFETCH(QString, display);
  QFETCH(double, total);
  AddingMachine m;
  m.reset();  // as opening the page leaves it
  QStringList printed;
  for (const auto& o : press(m, keys, &printed)) QVERIFY2(o.error.isEmpty(), qPrintable(o.error));
  QCOMPARE(printed, tape);
  for (const QString& line : printed) QVERIFY(line.size() == 28 || line.size() == 25);
  QCOMPARE(m.entry(), display);
  QCOMPARE(m.total(), total);
}

void TestAddingMachine::operatorOnEmptyDisplayReportsAndChangesNothing() {
  AddingMachine m;
  QStringList tape;
  press(m, QStringLiteral("5+e"), &tape);
  const auto outs = press(m, QStringLiteral("+"), &tape);
  QCOMPARE(outs.last().error, QStringLiteral("'' is not a valid floating point value"));
  QCOMPARE(tape.size(), 1);
  QCOMPARE(m.total(), 5.0);
  QCOMPARE(m.entry(), QString());
  press(m, QStringLiteral("b-"), &tape);  // BkSp over nothing, then an operator: same report
  QCOMPARE(m.total(), 5.0);
}

void TestAddingMachine::newEntryFlagFollowsTheKeys() {
  AddingMachine m;
  m.reset();
  QStringList tape;
  press(m, QStringLiteral("12"), &tape);
  QVERIFY(!m.newEntry());
  for (const QString& key : {"+", "=", "b", "e"}) {
    press(m, key, &tape);
    QVERIFY2(m.newEntry(), qPrintable(key));
    press(m, QStringLiteral("7"), &tape);
    QVERIFY(!m.newEntry());
    QCOMPARE(m.entry(), QStringLiteral("7"));
  }
}

void TestAddingMachine::limits_data() {
  QTest::addColumn<double>("total");
  QTest::addColumn<int>("lines");
  QTest::addColumn<QString>("message");
  QTest::newRow("at both borders") << 100000000.0 << 50 << "";
  QTest::newRow("total over") << 100000000.01 << 50 << "Total too large.";
  QTest::newRow("total first") << 200000000.0 << 60 << "Total too large.";
  QTest::newRow("lines over") << 5.0 << 51 << "Number of calculations too large.";
  QTest::newRow("negative total is not limited") << -200000000.0 << 3 << "";
}

void TestAddingMachine::limits() {
  QFETCH(double, total);
  QFETCH(int, lines);
  QFETCH(QString, message);
  QCOMPARE(AddingMachine::limitMessage(total, lines), message);
}

QTEST_APPLESS_MAIN(TestAddingMachine)
#include "tst_addingmachine.moc"
