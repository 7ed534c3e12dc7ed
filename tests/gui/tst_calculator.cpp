#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "ZpCalculatorCases.h"
#include "ZpTestEnv.h"
#include "pages/mathmoney/CalcKey.h"
#include "pages/mathmoney/CalculatorGroup.h"
#include "pages/mathmoney/MathMoneyPage.h"
#include "shell/TZPMainForm.h"
#include "ui/ZpColors.h"
#include "ui/ZpShape.h"

using Key = AddingMachine::Key;

namespace {}  // namespace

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
  zpCalculatorCases();
}

void TestCalculator::keyboardSequences() {
  QFETCH(QString, keys);
  QFETCH(QStringList, tape);
  QFETCH(QString, display);
  QFETCH(double, total);
  type(keys);
  QCOMPARE(this->tape(), tape);
  QCOMPARE(this->display(), display);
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
  QCOMPARE(tape(), QStringList{zpBlanks(21) + "5     +"});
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
  QCOMPARE(tape(), (QStringList{zpBlanks(21) + "7     +", zpBlanks(21) + "2.50  *",
                                zpBlanks(20) + "17.50  ="}));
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
  QCOMPARE(tape(), QStringList{zpBlanks(21) + "4     +"});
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
  QCOMPARE(tape(), QStringList{zpBlanks(21) + "6     +"});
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
