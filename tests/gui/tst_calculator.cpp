#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "ZpTestEnv.h"
#include "pages/mathmoney/CalcKey.h"
#include "pages/mathmoney/CalculatorGroup.h"
#include "pages/mathmoney/MathMoneyPage.h"
#include "shell/TZPMainForm.h"
#include "ui/ZpColors.h"
#include "ui/ZpShape.h"

using Key = AddingMachine::Key;

namespace {
QString blanks(int n) {
  return QString(n, QLatin1Char(' '));
}
}  // namespace

class TestCalculator : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void init();
  void keyboardSequences_data();
  void keyboardSequences();
  void mainKeyboardOperatorsAndOtherCharactersDoNothing();
  void mouseKeysPressAndRelease();
  void typedKeyShowsItsPressedLookDuringThePause();
  void focusHighlightsTheDisplayAndShowsTheKeys();
  void anotherWindowDoesNotEndTheEntry();
  void operatorOnAnEmptyDisplayIsReported();
  void totalTooLarge();
  void fiftyTapeLinesAllowedNotFiftyOne();
  void openingThePageResetsTheCalculator();

 private:
  // Keys as on the keyboard: digits and "." typed, + - * / on the keypad, "=" Enter,
  // "b" Backspace, "e" Ctrl+Enter, "C" Ctrl+Shift+Enter.
  void type(const QString& keys) {
    QLineEdit* edit = m_calc->CalcEdit;
    for (QChar c : keys) {
      if (c == '+')
        QTest::keyClick(edit, Qt::Key_Plus, Qt::KeypadModifier);
      else if (c == '-')
        QTest::keyClick(edit, Qt::Key_Minus, Qt::KeypadModifier);
      else if (c == '*')
        QTest::keyClick(edit, Qt::Key_Asterisk, Qt::KeypadModifier);
      else if (c == '/')
        QTest::keyClick(edit, Qt::Key_Slash, Qt::KeypadModifier);
      else if (c == '=')
        QTest::keyClick(edit, Qt::Key_Return);
      else if (c == 'b')
        QTest::keyClick(edit, Qt::Key_Backspace);
      else if (c == 'e')
        QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
      else if (c == 'C')
        QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
      else
        QTest::keyClick(edit, c.toLatin1());
    }
  }
  void click(Key key) {
    ZpShape* shape = m_calc->keyButton(key)->shape();
    QTest::mousePress(shape, Qt::LeftButton);
    QTest::mouseRelease(shape, Qt::LeftButton);
  }
  QStringList tape() const {
    const QString text = m_page->zpMiscellaneousMemo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
  }
  QString display() const { return m_calc->zpCalcDisplay->text(); }

  ZpTestEnv* m_env = nullptr;
  TZPMainForm* m_form = nullptr;
  MathMoneyPage* m_page = nullptr;
  CalculatorGroup* m_calc = nullptr;
};

void TestCalculator::initTestCase() {
  m_env = new ZpTestEnv;
  m_form = new TZPMainForm(TZPMainForm::Options{{}, false});
  m_form->show();
  QVERIFY(QTest::qWaitForWindowActive(m_form));
  m_page = m_form->mathMoneyPage();
  m_calc = m_page->calculator();
}

void TestCalculator::cleanupTestCase() {
  delete m_form;
  delete m_env;
}

void TestCalculator::init() {
  m_form->MiscellaneousItemClick();
  m_calc->CalcEdit->setFocus();
  QVERIFY(m_calc->CalcEdit->hasFocus());
  ZpModalStandIn::clear();
}

void TestCalculator::keyboardSequences_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<double>("total");
  QTest::newRow("5 + 3 + Enter") << "5+3+="
                                 << QStringList{blanks(21) + "5" + blanks(5) + "+",
                                                blanks(21) + "3" + blanks(5) + "+",
                                                blanks(21) + "8.00" + blanks(2) + "="}
                                 << "3" << 8.0;
  QTest::newRow("1 . 5 +") << "1.5+" << QStringList{blanks(21) + "1.50  +"} << "1.5" << 1.5;
  QTest::newRow("0 / with total 5")
      << "5+0/" << QStringList{blanks(21) + "5     +", blanks(7) + "Error: Div Zero   "} << "0"
      << 5.0;
  QTest::newRow("0 + on a zero total") << "0+" << QStringList{} << "0" << 0.0;
  QTest::newRow("5 + 3 * Enter") << "5+3*="
                                 << QStringList{blanks(21) + "5     +", blanks(21) + "3     *",
                                                blanks(20) + "15.00  ="}
                                 << "3" << 15.0;
  QTest::newRow("minus and divide")
      << "9+3-2/"
      << QStringList{blanks(21) + "9     +", blanks(21) + "3     -", blanks(21) + "2     /"} << "2"
      << 3.0;
  QTest::newRow("1 2 3 BkSp 4") << "123b4" << QStringList{} << "4" << 0.0;
  QTest::newRow("nine digits") << "987654321" << QStringList{} << "98765432" << 0.0;
  QTest::newRow("eight digits, point, three digits")
      << "98765432.123" << QStringList{} << "98765432.12" << 0.0;
  QTest::newRow("first point") << ".." << QStringList{} << "0." << 0.0;
  QTest::newRow("Ctrl+Enter empties the display")
      << "5+7e" << QStringList{blanks(21) + "5     +"} << "" << 5.0;
  QTest::newRow("Ctrl+Shift+Enter clears all") << "5+7C" << QStringList{} << "" << 0.0;
}

void TestCalculator::keyboardSequences() {
  QFETCH(QString, keys);
  QFETCH(QStringList, lines);
  QFETCH(QString, shown);
  QFETCH(double, total);
  type(keys);
  QCOMPARE(tape(), lines);
  QCOMPARE(display(), shown);
  QCOMPARE(m_calc->total(), total);
  QVERIFY(ZpModalStandIn::recorded().isEmpty());
  QVERIFY(m_calc->CalcEdit->text().isEmpty());
}

void TestCalculator::mainKeyboardOperatorsAndOtherCharactersDoNothing() {
  type(QStringLiteral("5"));
  for (char c : {'+', '-', '*', '/', 'a', ','}) QTest::keyClick(m_calc->CalcEdit, c);
  QCOMPARE(display(), QStringLiteral("5"));
  QVERIFY(tape().isEmpty());
  QVERIFY(m_calc->CalcEdit->text().isEmpty());
  type(QStringLiteral("+"));
  QCOMPARE(tape(), QStringList{blanks(21) + "5     +"});
}

void TestCalculator::mouseKeysPressAndRelease() {
  CalcKey* seven = m_calc->keyButton(Key::Digit7);
  QCOMPARE(seven->objectName(), QStringLiteral("SevenButton"));
  QTest::mousePress(seven->shape(), Qt::LeftButton);
  QVERIFY(seven->pressedLook());
  QCOMPARE(seven->panelColor(), ZpColors::highlight());
  QCOMPARE(seven->captionColor(), ZpColors::highlightText());
  QCOMPARE(display(), QString());  // nothing happens until the release
  QTest::mouseRelease(seven->shape(), Qt::LeftButton);
  QVERIFY(!seven->pressedLook());
  QCOMPARE(seven->panelColor(), m_form->CurrentBackground());
  QCOMPARE(seven->captionColor(), ZpColors::windowText());
  QCOMPARE(display(), QStringLiteral("7"));
  QVERIFY(m_calc->CalcEdit->hasFocus());

  click(Key::Add);
  click(Key::Digit2);
  click(Key::Decimal);
  click(Key::Digit5);
  click(Key::Multiply);
  click(Key::Enter);
  QCOMPARE(tape(),
           (QStringList{blanks(21) + "7     +", blanks(21) + "2.50  *", blanks(20) + "17.50  ="}));
  click(Key::BkSp);
  QCOMPARE(display(), QStringLiteral("2."));
  click(Key::ClearEntry);
  QCOMPARE(display(), QString());
  click(Key::Clear);
  QVERIFY(tape().isEmpty());
  QCOMPARE(m_calc->total(), 0.0);
}

void TestCalculator::typedKeyShowsItsPressedLookDuringThePause() {
  CalcKey* add = m_calc->keyButton(Key::Add);
  bool pressedMeanwhile = false;
  bool timerServed = false;
  type(QStringLiteral("4"));
  QTimer::singleShot(20, this, [&] {
    timerServed = true;
    pressedMeanwhile = add->pressedLook();
  });
  type(QStringLiteral("+"));
  QVERIFY(timerServed);  // the pause keeps the event loop running
  QVERIFY(pressedMeanwhile);
  QVERIFY(!add->pressedLook());
  QCOMPARE(tape(), QStringList{blanks(21) + "4     +"});
}

void TestCalculator::focusHighlightsTheDisplayAndShowsTheKeys() {
  type(QStringLiteral("42"));
  QVERIFY(!m_calc->newEntry());
  // Leaving the investment field would reset the calculator, so focus the tape instead.
  m_page->zpMiscellaneousMemo->setFocus();
  QVERIFY(!m_calc->newEntry());
  QCOMPARE(m_calc->zpCalcDisplay->palette().color(QPalette::Window), ZpColors::window());
  m_form->ShowStatus(QString());

  QTest::mouseClick(m_calc->zpCalcDisplay, Qt::LeftButton);
  QVERIFY(m_calc->CalcEdit->hasFocus());
  QVERIFY(m_calc->newEntry());
  QCOMPARE(m_calc->zpCalcDisplay->palette().color(QPalette::Window), ZpColors::highlight());
  QCOMPARE(m_calc->zpCalcDisplay->palette().color(QPalette::WindowText), ZpColors::highlightText());
  QCOMPARE(m_form->StatusText(),
           QStringLiteral("Ctrl-Enter = Clear Entry      Shift-Ctrl-Enter = Clear Calculator"));
  // Highlighted, the next digit starts a new entry.
  QCOMPARE(display(), QStringLiteral("42"));
  type(QStringLiteral("7"));
  QCOMPARE(display(), QStringLiteral("7"));
}

void TestCalculator::anotherWindowDoesNotEndTheEntry() {
  type(QStringLiteral("12"));
  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  QCOMPARE(display(), QStringLiteral("12"));
  m_form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(m_form));
  QVERIFY(m_calc->CalcEdit->hasFocus());
  type(QStringLiteral("3"));
  QCOMPARE(display(), QStringLiteral("123"));
  // Nor does it count as an entry when the window is inactive and a key is clicked.
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  click(Key::Digit4);
  QCOMPARE(display(), QStringLiteral("1234"));
  m_form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void TestCalculator::operatorOnAnEmptyDisplayIsReported() {
  QCOMPARE(display(), QString());
  type(QStringLiteral("+"));
  QCOMPARE(ZpModalStandIn::recorded(),
           QStringList{QStringLiteral("'' is not a valid floating point value")});
  QVERIFY(tape().isEmpty());
  QCOMPARE(m_calc->total(), 0.0);

  ZpModalStandIn::clear();
  type(QStringLiteral("6+1b"));
  click(Key::Divide);
  QCOMPARE(ZpModalStandIn::recorded(),
           QStringList{QStringLiteral("'' is not a valid floating point value")});
  QCOMPARE(tape(), QStringList{blanks(21) + "6     +"});
  QCOMPARE(m_calc->total(), 6.0);
}

void TestCalculator::totalTooLarge() {
  type(QStringLiteral("99999999+"));
  QVERIFY(ZpModalStandIn::recorded().isEmpty());
  QCOMPARE(m_calc->total(), 99999999.0);
  type(QStringLiteral("2+"));
  QCOMPARE(ZpModalStandIn::recorded(), QStringList{QStringLiteral("Total too large.")});
  QVERIFY(tape().isEmpty());
  QCOMPARE(display(), QString());
  QCOMPARE(m_calc->total(), 0.0);
}

void TestCalculator::fiftyTapeLinesAllowedNotFiftyOne() {
  // 49 lines by mouse, then one more from the keyboard: 50 lines stand.
  for (int i = 0; i < 49; ++i) {
    click(Key::Digit1);
    click(Key::Add);
  }
  type(QStringLiteral("1+"));
  QCOMPARE(tape().size(), 50);
  QVERIFY(ZpModalStandIn::recorded().isEmpty());
  QCOMPARE(m_calc->total(), 50.0);
  type(QStringLiteral("="));
  QCOMPARE(ZpModalStandIn::recorded(),
           QStringList{QStringLiteral("Number of calculations too large.")});
  QVERIFY(tape().isEmpty());
  QCOMPARE(m_calc->total(), 0.0);

  // Lines already on the tape (quotes) count as well, and a clicked key is tested too.
  ZpModalStandIn::clear();
  for (int i = 0; i < 50; ++i) m_page->zpMiscellaneousMemo->appendPlainText(QStringLiteral("IBM"));
  click(Key::Digit3);
  QVERIFY(ZpModalStandIn::recorded().isEmpty());
  click(Key::Add);
  QCOMPARE(ZpModalStandIn::recorded(),
           QStringList{QStringLiteral("Number of calculations too large.")});
  QVERIFY(tape().isEmpty());
}

void TestCalculator::openingThePageResetsTheCalculator() {
  type(QStringLiteral("5+3"));
  m_form->MiscellaneousItemClick();
  QVERIFY(tape().isEmpty());
  QCOMPARE(display(), QString());
  QCOMPARE(m_calc->total(), 0.0);
  QCOMPARE(m_page->zpInvestmentEdit(), QApplication::focusWidget());
}

QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
