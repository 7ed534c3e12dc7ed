#include "pages/fromto/ZpEntryFieldFilter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

ZpEntryFieldFilter::ZpEntryFieldFilter(QLineEdit* field, Minus minus)
    : QObject(field), m_field(field), m_minus(minus) {}

ZpEntryFieldFilter* ZpEntryFieldFilter::install(QLineEdit* field, Minus minus) {
  auto* filter = new ZpEntryFieldFilter(field, minus);
  field->installEventFilter(filter);
  // A pasted or dropped text obeys the same rule as typed keys.
  const QString pattern =
      minus == Minus::WhileEmpty ? QStringLiteral("-?[0-9]*") : QStringLiteral("[0-9]*");
  field->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), field));
  if (minus == Minus::Refused) {
    QObject::connect(field, &QLineEdit::textChanged, filter, [field](const QString& text) {
      if (!text.startsWith(QLatin1Char('0'))) return;
      const int cursor = field->cursorPosition();
      const QString stripped = withoutLeadingZeros(text);
      field->setText(stripped);
      field->setCursorPosition(qMax(0, cursor - int(text.size() - stripped.size())));
    });
  }
  return filter;
}

bool ZpEntryFieldFilter::accepts(QChar c, const QString& text, Minus minus) {
  if (c == QLatin1Char('\b') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))) return true;
  return c == QLatin1Char('-') && minus == Minus::WhileEmpty && text.isEmpty();
}

QString ZpEntryFieldFilter::withoutLeadingZeros(const QString& text) {
  int i = 0;
  while (i < text.size() && text.at(i) == QLatin1Char('0')) ++i;
  return text.mid(i);
}

bool ZpEntryFieldFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_field || event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Backspace) return false;
  const QString typed = key->text();
  // Only keys that type a printable character are filtered; control keys keep working.
  if (typed.isEmpty() || !typed.at(0).isPrint()) return false;
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  for (QChar c : typed)
    if (!accepts(c, m_field->text(), m_minus)) return true;
  return false;
}
