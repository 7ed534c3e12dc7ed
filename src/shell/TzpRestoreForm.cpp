#include "shell/TzpRestoreForm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include "ui/ZpAccessibility.h"
#include "ui/ZpFormHelpers.h"

TzpRestoreForm::TzpRestoreForm(QWidget* owner) : QDialog(owner, Qt::FramelessWindowHint) {
  ZpForms::setUpDialog(this, QStringLiteral("zpRestoreForm"), QStringLiteral("Restore"),
                       QSize(420, 190));

  Panel1 = ZpForms::infoPanel(this, QStringLiteral("Panel1"), QRect(3, 3, 414, 184));
  Image1 = ZpForms::dialogImage(Panel1);

  Label1 = ZpForms::boldLabel(Panel1, QStringLiteral("Label1"),
                              QStringLiteral("Bring back a copy:"), 96, 8);

  zpCopiesListBox = new QListWidget(Panel1);
  zpCopiesListBox->setObjectName(QStringLiteral("zpCopiesListBox"));
  zpCopiesListBox->setGeometry(96, 26, 307, 124);
  zpCopiesListBox->setSelectionMode(QAbstractItemView::SingleSelection);
  zpCopiesListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  zpCopiesListBox->installEventFilter(this);
  connect(zpCopiesListBox, &QListWidget::itemDoubleClicked, this, [this] { done(OK); });

  OKButton = ZpForms::speedButton(Panel1, QStringLiteral("OKButton"), QStringLiteral("OK"),
                                  QRect(253, 156, 71, 22));
  CANCELButton = ZpForms::speedButton(Panel1, QStringLiteral("CANCELButton"),
                                      QStringLiteral("Cancel"), QRect(332, 156, 71, 22));
  connect(OKButton, &QToolButton::clicked, this, [this] { done(OK); });
  connect(CANCELButton, &QToolButton::clicked, this, [this] { done(Cancel); });
  setFocusProxy(zpCopiesListBox);
  ZpAccessibility::nameControls(this);
}

void TzpRestoreForm::setCopies(const QStringList& copies) {
  zpCopiesListBox->clear();
  zpCopiesListBox->addItems(copies);
  if (!copies.isEmpty()) zpCopiesListBox->setCurrentRow(0);
}

int TzpRestoreForm::chosen() const {
  return zpCopiesListBox->currentRow();
}

void TzpRestoreForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  ZpForms::centreOn(this, parentWidget());
  zpCopiesListBox->setFocus();
}

bool TzpRestoreForm::eventFilter(QObject* obj, QEvent* e) {
  if (obj == zpCopiesListBox && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (ZpForms::isEnter(key)) {
      done(OK);
      return true;
    }
    if (key == Qt::Key_Escape) {
      done(Cancel);
      return true;
    }
  }
  return QDialog::eventFilter(obj, e);
}
