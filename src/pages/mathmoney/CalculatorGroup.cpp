#include "pages/mathmoney/CalculatorGroup.h"

#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include "pages/mathmoney/CalcKey.h"
#include "ui/ZpColors.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpHost.h"

namespace {
const int kKeyLeft = 6, kKeyTop = 46, kKeyWidth = 32, kKeyHeight = 32, kKeyGap = 3;
const int kKeyPause = 50;
}  // namespace

CalculatorGroup::CalculatorGroup(ZpHost* form, QPlainTextEdit* tape, QWidget* parent)
    : ZpGroupBox(QStringLiteral(" Calculator: "), parent), m_form(form), m_tape(tape) {
  setObjectName(QStringLiteral("zpCalculatorGroupBox"));

  CalcEdit = new QLineEdit(this);
  CalcEdit->setObjectName(QStringLiteral("CalcEdit"));
  CalcEdit->setFrame(false);
  CalcEdit->setGeometry(2, 2, 1, 1);
  CalcEdit->setContextMenuPolicy(Qt::NoContextMenu);
  CalcEdit->installEventFilter(this);

  DisplayPanel = new QFrame(this);
  DisplayPanel->setObjectName(QStringLiteral("DisplayPanel"));
  DisplayPanel->setFrameShape(QFrame::Panel);
  DisplayPanel->setFrameShadow(QFrame::Sunken);
  DisplayPanel->setGeometry(kKeyLeft, 16, 4 * kKeyWidth + 3 * kKeyGap, 26);
  ZpForms::setBackground(DisplayPanel, ZpColors::window());
  DisplayPanel->installEventFilter(this);
  zpCalcDisplay = new QLabel(QStringLiteral("0"), DisplayPanel);
  zpCalcDisplay->setObjectName(QStringLiteral("zpCalcDisplay"));
  zpCalcDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  zpCalcDisplay->setFont(ZpForms::arial(16, true));
  zpCalcDisplay->setAutoFillBackground(true);
  zpCalcDisplay->setGeometry(DisplayPanel->rect().adjusted(2, 2, -2, -2));
  zpCalcDisplay->installEventFilter(this);
  BuildKeys();
  ShowDisplay();
}

void CalculatorGroup::BuildKeys() {
  AddKey(Key::Clear, QStringLiteral("ClearCalculatorButton"), QStringLiteral("CLR"), 0, 0, 2);
  AddKey(Key::BkSp, QStringLiteral("BkSpButton"), QStringLiteral("BkSp"), 2, 0, 2);
  AddKey(Key::ClearEntry, QStringLiteral("ClearEntryButton"), QStringLiteral("c/e"), 0, 1);
  AddKey(Key::Divide, QStringLiteral("DivideButton"), QStringLiteral("/"), 1, 1);
  AddKey(Key::Multiply, QStringLiteral("MultiplyButton"), QStringLiteral("*"), 2, 1);
  AddKey(Key::Subtract, QStringLiteral("SubtractButton"), QStringLiteral("-"), 3, 1);
  static const char* const digitNames[] = {"ZeroButton",  "OneButton",  "TwoButton", "ThreeButton",
                                           "FourButton",  "FiveButton", "SixButton", "SevenButton",
                                           "EightButton", "NineButton"};
  for (int d = 1; d <= 9; ++d)
    AddKey(AddingMachine::digitKey(d), QLatin1String(digitNames[d]), QString::number(d),
           (d - 1) % 3, 4 - (d - 1) / 3);
  AddKey(Key::Add, QStringLiteral("AddButton"), QStringLiteral("+"), 3, 2, 1, 2);
  AddKey(Key::Enter, QStringLiteral("EnterButton"), QString(), 3, 4, 1, 2);
  AddKey(Key::Digit0, QLatin1String(digitNames[0]), QStringLiteral("0"), 0, 5, 2);
  AddKey(Key::Decimal, QStringLiteral("DecimalButton"), QStringLiteral("."), 2, 5);
}

void CalculatorGroup::AddKey(Key key, const QString& name, const QString& caption, int column,
                             int row, int columns, int rows) {
  auto* k = new CalcKey(name, caption, this);
  k->setGeometry(kKeyLeft + column * (kKeyWidth + kKeyGap), kKeyTop + row * (kKeyHeight + kKeyGap),
                 columns * kKeyWidth + (columns - 1) * kKeyGap,
                 rows * kKeyHeight + (rows - 1) * kKeyGap);
  k->setPressedLook(false);
  connect(k, &CalcKey::mousePressed, this, [k] { k->setPressedLook(true); });
  connect(k, &CalcKey::mouseReleased, this, [this, k, key] {
    const QString error = PerformCalcKey(key);
    k->setPressedLook(false);
    ReportError(error);
    // A clicked key is held to the same limits as a typed one.
    TestLimits();
  });
  m_keys.insert(int(key), k);
}

void CalculatorGroup::ResetCalculator() {
  m_tape->clear();
  CalcEdit->clear();
  m_machine.reset();
  ShowDisplay();
}

QString CalculatorGroup::PerformCalcKey(Key key) {
  // The window's focus field stays CalcEdit while the window is inactive.
  const bool hadFocus = CalcEdit->hasFocus() || CalcEdit->window()->focusWidget() == CalcEdit;
  CalcEdit->setFocus();
  // Without an active window no focus event arrives; the field still counts as entered.
  if (!hadFocus) CalcEditEnter();
  CalcEdit->clear();
  m_machine.setEntry(zpCalcDisplay->text());
  const AddingMachine::Outcome out = m_machine.press(key);
  if (out.clearTape) ResetCalculator();
  for (const QString& line : out.tape) m_tape->appendPlainText(line);
  if (!out.tape.isEmpty())
    m_tape->verticalScrollBar()->setValue(m_tape->verticalScrollBar()->maximum());
  ShowDisplay();
  return out.error;
}

void CalculatorGroup::PressCalcKey(Key key) {
  ReportError(PerformCalcKey(key));
}

void CalculatorGroup::ReportError(const QString& error) {
  if (!error.isEmpty()) m_form->ShowErrorMessage(error);
}

void CalculatorGroup::SimulateCalcKey(Key key) {
  QPointer<CalcKey> k = keyButton(key);
  if (!k) return;
  k->setPressedLook(true);
  k->repaint();
  Pause(kKeyPause);
  if (!k) return;
  const QString error = PerformCalcKey(key);
  k->setPressedLook(false);
  k->repaint();
  // Reported once the key is up again, so it does not stay pressed under the message.
  ReportError(error);
  Pause(kKeyPause);
}

void CalculatorGroup::Pause(int ms) {
  // The timer and the tray are still served; typed keys wait their turn.
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void CalculatorGroup::RunKeyboardKey(Key key) {
  if (m_simulating) {
    m_pendingKeys.enqueue(key);
    return;
  }
  QPointer<CalculatorGroup> self(this);
  m_simulating = true;
  m_pendingKeys.enqueue(key);
  while (self && !m_pendingKeys.isEmpty()) {
    SimulateCalcKey(m_pendingKeys.dequeue());
    if (self) TestLimits();
  }
  if (self) m_simulating = false;
}

void CalculatorGroup::TestLimits() {
  const QString message = AddingMachine::limitMessage(m_machine.total(), TapeLineCount());
  if (message.isEmpty()) return;
  m_form->ShowErrorMessage(message);
  ResetCalculator();
}

int CalculatorGroup::TapeLineCount() const {
  QStringList lines = m_tape->toPlainText().split(QLatin1Char('\n'));
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines.size();
}

bool CalculatorGroup::CalcEditKeyDown(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods = e->modifiers();
  const int key = e->key();
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    if (!m_simulating) TestLimits();
    return false;  // the focus moves on
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if ((mods & Qt::ControlModifier) && (mods & Qt::ShiftModifier))
      RunKeyboardKey(Key::Clear);
    else if (mods & Qt::ControlModifier)
      RunKeyboardKey(Key::ClearEntry);
    else
      RunKeyboardKey(Key::Enter);
    return true;
  }
  if (mods & Qt::KeypadModifier) {
    switch (key) {
      case Qt::Key_Asterisk:
        RunKeyboardKey(Key::Multiply);
        return true;
      case Qt::Key_Plus:
        RunKeyboardKey(Key::Add);
        return true;
      case Qt::Key_Minus:
        RunKeyboardKey(Key::Subtract);
        return true;
      case Qt::Key_Slash:
        RunKeyboardKey(Key::Divide);
        return true;
      default:
        break;
    }
  }
  const QString text = e->text();
  if (key == Qt::Key_Backspace) {
    RunKeyboardKey(Key::BkSp);
  } else if (text.size() == 1 && text.at(0) == QLatin1Char('.')) {
    RunKeyboardKey(Key::Decimal);
  } else if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9')) {
    RunKeyboardKey(AddingMachine::digitKey(text.at(0).unicode() - '0'));
  } else if (!m_simulating) {
    TestLimits();
  }
  return true;
}

bool CalculatorGroup::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CalcEdit) {
    switch (event->type()) {
      case QEvent::KeyPress:
        return CalcEditKeyDown(static_cast<QKeyEvent*>(event));
      // A switch of windows (a message box, another program) neither leaves nor enters
      // the field: the entry in progress goes on afterwards.
      case QEvent::FocusIn:
        if (ZpForms::movedInside(event)) CalcEditEnter();
        break;
      case QEvent::FocusOut:
        if (ZpForms::movedInside(event)) CalcEditExit();
        break;
      default:
        break;
    }
    return false;
  }
  if ((watched == DisplayPanel || watched == zpCalcDisplay) &&
      event->type() == QEvent::MouseButtonPress) {
    const bool had = CalcEdit->window()->focusWidget() == CalcEdit;
    CalcEdit->setFocus(Qt::MouseFocusReason);
    if (!had && !CalcEdit->hasFocus()) CalcEditEnter();
    return true;
  }
  return false;
}

void CalculatorGroup::CalcEditEnter() {
  SetNewEntry(true);
  m_form->ShowStatus(
      QStringLiteral("Ctrl-Enter = Clear Entry      Shift-Ctrl-Enter = Clear Calculator"));
}

void CalculatorGroup::CalcEditExit() {
  SetNewEntry(false);
}

void CalculatorGroup::SetNewEntry(bool on) {
  m_machine.setNewEntry(on);
  ShowDisplay();
}

void CalculatorGroup::ShowDisplay() {
  zpCalcDisplay->setText(m_machine.entry());
  const bool lit = m_machine.newEntry();
  QPalette pal = zpCalcDisplay->palette();
  pal.setColor(QPalette::Window, lit ? ZpColors::highlight() : ZpColors::window());
  pal.setColor(QPalette::WindowText, lit ? ZpColors::highlightText() : ZpColors::windowText());
  zpCalcDisplay->setPalette(pal);
}
