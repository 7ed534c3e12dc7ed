#include "pages/fromto/ZpDigitsField.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

ZpDigitsField::ZpDigitsField(QLineEdit* field) : QObject(field), m_field(field) {
  field->installEventFilter(this);
  // A pasted text obeys the same rule as typed keys.
  field->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
  connect(field, &QLineEdit::textChanged, this, &ZpDigitsField::dropLeadingZeros);
}

void ZpDigitsField::dropLeadingZeros() {
  QString text = m_field->text();
  if (!text.startsWith(QLatin1Char('0'))) return;
  while (text.startsWith(QLatin1Char('0'))) text.remove(0, 1);
  m_field->setText(text);
}

bool ZpDigitsField::eventFilter(QObject* obj, QEvent* e) {
  if (obj == m_field && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const QString typed = k->text();
    if (k->key() == Qt::Key_Backspace || typed.isEmpty()) return false;
    if (typed.size() == 1 && typed[0] >= QLatin1Char('0') && typed[0] <= QLatin1Char('9'))
      return false;
    if (k->modifiers() & Qt::ControlModifier) return false;  // copy, paste, select all
    if (typed[0].unicode() < 0x20) return false;             // Enter, Tab, Escape
    return true;
  }
  return false;
}
