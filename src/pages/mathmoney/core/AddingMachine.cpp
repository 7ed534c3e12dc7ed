#include "pages/mathmoney/core/AddingMachine.h"

#include <QLocale>
#include <QRegularExpression>

#include "common/FixedTwoDecimals.h"

namespace {
const int kMaxWholeDigits = 8;
const int kMaxEntryLength = 11;
const double kMaxTotal = 100000000;
const int kMaxTapeLines = 50;

QString rightAligned(const QString& s, int width) {
  return s.rightJustified(width, QLatin1Char(' '));
}
}  // namespace

QChar AddingMachine::keyCharacter(Key k) {
  if (k <= Key::Digit9) return QChar('0' + static_cast<int>(k));
  switch (k) {
    case Key::Decimal:
      return QLatin1Char('.');
    case Key::Add:
      return QLatin1Char('+');
    case Key::Subtract:
      return QLatin1Char('-');
    case Key::Multiply:
      return QLatin1Char('*');
    case Key::Divide:
      return QLatin1Char('/');
    default:
      return QChar();
  }
}

AddingMachine::Outcome AddingMachine::press(Key key) {
  Outcome out;
  switch (key) {
    case Key::BkSp:
      if (!m_entry.isEmpty()) m_entry.chop(1);
      break;
    case Key::ClearEntry:
      m_entry.clear();
      break;
    case Key::Clear:
      reset();
      out.clearTape = true;
      break;
    case Key::Enter:
      out.tape << totalLine(m_total);
      break;
    default:
      break;
  }
  if (isDigitOrDecimal(key)) {
    addCharacter(keyCharacter(key));
    return out;
  }
  // Every other key leaves the display highlighted, so the next digit starts a new entry.
  m_newEntry = true;
  if (isOperator(key)) {
    Outcome op = applyOperator(keyCharacter(key));
    out.tape += op.tape;
    out.error = op.error;
  }
  return out;
}

void AddingMachine::reset() {
  m_total = 0;
  m_entry.clear();
}

void AddingMachine::addCharacter(QChar c) {
  if (m_newEntry) m_entry.clear();
  const bool point = c == QLatin1Char('.');
  if (!m_entry.contains(QLatin1Char('.'))) {
    if (m_entry.isEmpty())
      m_entry = point ? QStringLiteral("0.") : QString(c);
    else if (point ? m_entry.size() <= kMaxWholeDigits : m_entry.size() < kMaxWholeDigits)
      m_entry += c;
  } else if (!point && m_entry.size() < kMaxEntryLength) {
    m_entry += c;
  }
  m_newEntry = false;
}

AddingMachine::Outcome AddingMachine::applyOperator(QChar op) {
  Outcome out;
  double e = 0;
  if (!readEntry(m_entry, &e)) {
    out.error = QStringLiteral("'%1' is not a valid floating point value").arg(m_entry);
    return out;
  }
  if (e == 0 && m_total == 0) return out;
  if (op == QLatin1Char('/') && e == 0) {
    out.tape << divideByZeroLine();
    return out;
  }
  switch (op.toLatin1()) {
    case '+':
      m_total = e + m_total;
      break;
    case '-':
      m_total = m_total - e;
      break;
    case '*':
      m_total = e * m_total;
      break;
    case '/':
      m_total = m_total / e;
      break;
  }
  out.tape << entryLine(m_entry, op);
  return out;
}

QString AddingMachine::limitMessage(double total, int tapeLines) {
  if (total > kMaxTotal) return QStringLiteral("Total too large.");
  if (tapeLines > kMaxTapeLines) return QStringLiteral("Number of calculations too large.");
  return QString();
}

QString AddingMachine::totalLine(double total) {
  return rightAligned(FixedTwoDecimals::format(total), 25) + QStringLiteral("  =");
}

QString AddingMachine::entryLine(const QString& entry, QChar op) {
  double e = 0;
  readEntry(entry, &e);
  QString number;
  if (entry.contains(QLatin1Char('.')))
    number = rightAligned(FixedTwoDecimals::format(e), 25);
  else
    number = rightAligned(QString::number(static_cast<qlonglong>(e)), 22) + QStringLiteral("   ");
  return number + QStringLiteral("  ") + op;
}

QString AddingMachine::divideByZeroLine() {
  return rightAligned(QStringLiteral("Error: Div Zero   "), 25);
}

bool AddingMachine::readEntry(const QString& entry, double* value) {
  static const QRegularExpression number(QStringLiteral("^\\d+(\\.\\d*)?$"));
  if (!number.match(entry).hasMatch()) return false;
  QString t = entry;
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  bool ok = false;
  const double v = QLocale::c().toDouble(t, &ok);
  if (ok && value) *value = v;
  return ok;
}
