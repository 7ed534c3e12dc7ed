#include "ui/TbfEdit.h"

#include <QKeyEvent>
#include <QMenu>

TbfEdit::TbfEdit(QWidget* parent) : QLineEdit(parent), PopupMenu(new QMenu(this)) {
  PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
}

QStringList TbfEdit::AccentedForms(QChar letter, bool upper) {
  static const struct {
    char letter;
    const char16_t* lower;
    const char16_t* upper;
  } kTable[] = {
      {'A', u"àâä", u"ÀÂÄ"},   {'C', u"ç", u"Ç"},     {'E', u"èéêë", u"ÈÉÊË"},
      {'I', u"ìíîï", u"ÌÍÎÏ"}, {'N', u"ñ", u"Ñ"},     {'O', u"òóöôœ", u"ÒÓÖÔŒ"},
      {'S', u"ß", u"ß"},       {'U', u"ùûü", u"ÙÛÜ"},
  };
  const QChar up = letter.toUpper();
  for (const auto& row : kTable) {
    if (up != QLatin1Char(row.letter)) continue;
    QStringList out;
    for (QChar c : QString::fromUtf16(upper ? row.upper : row.lower)) out << QString(c);
    return out;
  }
  return {};
}

void TbfEdit::keyPressEvent(QKeyEvent* e) {
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  const int key = e->key();
  if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z) {
    const QChar letter = QLatin1Char(char('A' + (key - Qt::Key_A)));
    const bool clipboardKey =
        letter == QLatin1Char('C') || letter == QLatin1Char('V') || letter == QLatin1Char('X');
    if (!(clipboardKey && hasSelectedText())) {
      const QStringList forms = AccentedForms(letter, e->modifiers() & Qt::ShiftModifier);
      if (!forms.isEmpty()) {
        // The letter's own shortcut (select all for A, copy for C...) would act on the
        // text the form is about to replace, so it does not run.
        OfferForms(forms);
        e->accept();
        return;
      }
    }
  }
  QLineEdit::keyPressEvent(e);
}

void TbfEdit::OfferForms(const QStringList& forms) {
  if (forms.size() == 1) {
    insert(forms.first());
    return;
  }
  PopupMenu->clear();
  for (const QString& form : forms) {
    QAction* a = PopupMenu->addAction(form);
    connect(a, &QAction::triggered, this, [this, form] { insert(form); });
  }
  PopupMenu->popup(mapToGlobal(QPoint(25, -15)));
  // As if Down had been pressed once: the first form is highlighted and Enter takes it.
  PopupMenu->setActiveAction(PopupMenu->actions().first());
}
