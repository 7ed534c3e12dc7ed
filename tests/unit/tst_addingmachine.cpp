#include <QtTest>

#include "ZpCalculatorCases.h"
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
  zpCalculatorCases();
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
