#include "ui/TbfInputDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "ui/ZpAccessibility.h"
#include "ui/ZpFormHelpers.h"

TbfInputDialog::TbfInputDialog(QWidget* owner) : QDialog(owner, Qt::FramelessWindowHint) {
  ZpForms::setUpDialog(this, QStringLiteral("bfInputDialog"), QStringLiteral("Enter Note Title"),
                       QSize(342, 99));

  Panel1 = ZpForms::infoPanel(this, QStringLiteral("Panel1"), QRect(3, 3, 336, 92));
  Image1 = ZpForms::dialogImage(Panel1);

  Label1 = ZpForms::boldLabel(Panel1, QStringLiteral("Label1"), QStringLiteral("Enter Note Title:"),
                              96, 8);

  zpInputEdit = new QLineEdit(Panel1);
  zpInputEdit->setObjectName(QStringLiteral("zpInputEdit"));
  zpInputEdit->setGeometry(96, 29, 229, 19);
  zpInputEdit->setMaxLength(35);

  OKButton = ZpForms::speedButton(Panel1, QStringLiteral("OKButton"), QStringLiteral("OK"),
                                  QRect(135, 54, 71, 22));
  OKButton->setEnabled(false);
  CANCELButton = ZpForms::speedButton(Panel1, QStringLiteral("CANCELButton"),
                                      QStringLiteral("Cancel"), QRect(213, 54, 71, 22));
  connect(OKButton, &QToolButton::clicked, this, &TbfInputDialog::OKButtonClick);
  connect(CANCELButton, &QToolButton::clicked, this, &TbfInputDialog::CANCELButtonClick);
  connect(zpInputEdit, &QLineEdit::textChanged, this, &TbfInputDialog::zpInputEditChange);
  zpInputEdit->installEventFilter(this);
  setFocusProxy(zpInputEdit);
  ZpAccessibility::nameControls(this);
}

QString TbfInputDialog::text() const {
  return zpInputEdit->text();
}
void TbfInputDialog::setText(const QString& t) {
  zpInputEdit->setText(t);
}

QString TbfInputDialog::cleanTitleText(const QString& t) {
  QString out;
  out.reserve(t.size());
  for (QChar c : t)
    if (c != QLatin1Char('[') && c != QLatin1Char(']') && c != QLatin1Char('\t') &&
        c != QLatin1Char('\r') && c != QLatin1Char('\n'))
      out += c;
  return out;
}

void TbfInputDialog::zpInputEditChange() {
  const QString t = zpInputEdit->text();
  const QString clean = cleanTitleText(t);
  if (clean != t) {
    const int cursor = zpInputEdit->cursorPosition() - (t.size() - clean.size());
    zpInputEdit->setText(clean);  // runs this handler again with the clean text
    zpInputEdit->setCursorPosition(qMax(0, cursor));
    return;
  }
  OKButton->setEnabled(!t.isEmpty());
}

void TbfInputDialog::OKButtonClick() {
  done(OK);
}
void TbfInputDialog::CANCELButtonClick() {
  done(Cancel);
}

void TbfInputDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  ZpForms::centreOn(this, parentWidget());
  OKButton->setEnabled(!zpInputEdit->text().isEmpty());
  zpInputEdit->setFocus();
}

bool TbfInputDialog::eventFilter(QObject* obj, QEvent* e) {
  if (obj == zpInputEdit && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Enter and Escape click their buttons whatever the buttons' enabled state.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      OKButtonClick();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      CANCELButtonClick();
      return true;
    }
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return true;
    const QString t = k->text();
    if (t == QLatin1String("[") || t == QLatin1String("]") || t == QLatin1String("\t")) return true;
  }
  return QDialog::eventFilter(obj, e);
}
