#include "pages/mathmoney/InvestmentsGroup.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "common/TaskRequest.h"
#include "pages/mathmoney/core/InvestmentListText.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpHost.h"
#include "ui/ZpListBoxMouse.h"

InvestmentsGroup::InvestmentsGroup(ZpHost* form, QPlainTextEdit* quotes, QWidget* parent)
    : ZpGroupBox(QStringLiteral(" Investments: "), parent), m_form(form), m_quotes(quotes) {
  setObjectName(QStringLiteral("zpInvestmentsGroupBox"));
  setGeometry(5, 0, 135, 263);
  zpInvestmentEdit = new QLineEdit(this);
  zpInvestmentEdit->setObjectName(QStringLiteral("zpInvestmentEdit"));
  zpInvestmentEdit->setGeometry(8, 18, 119, 22);
  zpInvestmentsListBox = new QListWidget(this);
  zpInvestmentsListBox->setObjectName(QStringLiteral("zpInvestmentsListBox"));
  zpInvestmentsListBox->setGeometry(8, 44, 119, 211);
  zpInvestmentsListBox->setSelectionMode(QAbstractItemView::SingleSelection);
  zpInvestmentsListBox->setSortingEnabled(false);
  ZpListBoxMouse::keepSelectionOffItems(zpInvestmentsListBox);

  // Every typed letter becomes a capital.
  connect(zpInvestmentEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QString upper = text.toUpper();
    if (upper == text) return;
    const int pos = zpInvestmentEdit->cursorPosition();
    zpInvestmentEdit->setText(upper);
    zpInvestmentEdit->setCursorPosition(pos);
  });
  connect(zpInvestmentsListBox, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { zpInvestmentEdit->setText(item->text()); });
  zpInvestmentEdit->installEventFilter(this);
  zpInvestmentsListBox->installEventFilter(this);
}

void InvestmentsGroup::RequestQuotes() {
  QStringList items;
  for (int i = 0; i < zpInvestmentsListBox->count(); ++i)
    items << zpInvestmentsListBox->item(i)->text();
  QPlainTextEdit* memo = m_quotes;
  ClearTaskRequest();
  TaskRequest.Command = QStringLiteral("StockQuote");
  TaskRequest.Argument = InvestmentListText::join(items);
  TaskRequest.Target = memo;
  m_form->ShowTaskDialog(memo);
}

bool InvestmentsGroup::zpInvestmentEditKeyDown(QKeyEvent* k) {
  if (!ZpForms::isEnter(k->key())) return false;
  if (k->modifiers() & Qt::ControlModifier) {
    if (zpInvestmentsListBox->count() > 0) RequestQuotes();
    return true;
  }
  const QString text = zpInvestmentEdit->text();
  if (text.size() < 3) return true;
  if (zpInvestmentsListBox->findItems(text, Qt::MatchExactly).isEmpty()) {
    zpInvestmentsListBox->addItem(text);
    zpInvestmentsListBox->setCurrentRow(zpInvestmentsListBox->count() - 1);
  }
  zpInvestmentEdit->clear();
  return true;
}

bool InvestmentsGroup::zpInvestmentsListBoxKeyDown(QKeyEvent* k) {
  if (k->key() != Qt::Key_Delete || !(k->modifiers() & Qt::ControlModifier)) return false;
  QListWidget* list = zpInvestmentsListBox;
  const int row = list->currentRow();
  if (list->count() == 0 || row < 0) return true;
  delete list->takeItem(row);
  if (list->count() > 0) {
    const int select = qMax(0, row - 1);
    list->setCurrentRow(select);
    zpInvestmentEdit->setText(list->item(select)->text());
  } else {
    zpInvestmentEdit->clear();
    zpInvestmentEdit->setFocus();
  }
  return true;
}

void InvestmentsGroup::zpInvestmentsListBoxEnter() {
  if (zpInvestmentsListBox->count() == 0) {
    // Nothing to choose: the focus goes straight on.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!zpInvestmentsListBox->hasFocus()) return;
          for (QWidget* w = zpInvestmentsListBox->nextInFocusChain(); w != zpInvestmentsListBox;
               w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()) {
              w->setFocus(Qt::TabFocusReason);
              return;
            }
        },
        Qt::QueuedConnection);
    return;
  }
  m_form->ShowStatus(QStringLiteral("Ctrl-DELETE = delete item."));
  if (zpInvestmentsListBox->selectedItems().isEmpty()) zpInvestmentsListBox->setCurrentRow(0);
}

bool InvestmentsGroup::eventFilter(QObject* obj, QEvent* e) {
  if (obj == zpInvestmentEdit) {
    if (e->type() == QEvent::KeyPress) return zpInvestmentEditKeyDown(static_cast<QKeyEvent*>(e));
    // Coming back from the task dialog is no entry: its message stays on the status line.
    if (e->type() == QEvent::FocusIn && ZpForms::movedInside(e))
      m_form->ShowStatus(QStringLiteral("ENTER = Add Item  Ctrl-ENTER = UpDate."));
    if (e->type() == QEvent::FocusOut && ZpForms::movedInside(e)) {
      m_form->ShowStatus(QString());
      emit investmentEditLeft();
    }
  } else if (obj == zpInvestmentsListBox) {
    if (e->type() == QEvent::KeyPress)
      return zpInvestmentsListBoxKeyDown(static_cast<QKeyEvent*>(e));
    if (e->type() == QEvent::FocusIn && ZpForms::movedInside(e)) zpInvestmentsListBoxEnter();
    if (e->type() == QEvent::FocusOut && ZpForms::movedInside(e)) {
      m_form->ShowStatus(QString());
      zpInvestmentsListBox->clearSelection();
      zpInvestmentsListBox->setCurrentRow(-1);
    }
  }
  return QGroupBox::eventFilter(obj, e);
}
