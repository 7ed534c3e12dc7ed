#include "pages/fromto/CurrencyGroup.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "common/TaskRequest.h"
#include "common/ZpCurrencyTable.h"
#include "pages/fromto/ZpEntryFieldFilter.h"
#include "pages/fromto/ZpListPopupStyle.h"
#include "shell/ZpFormHelpers.h"
#include "shell/ZpHost.h"

CurrencyGroup::CurrencyGroup(ZpHost* form, QWidget* parent)
    : ZpGroupBox(QStringLiteral(" Currency: "), parent), m_form(form) {
  setObjectName(QStringLiteral("zpCurrencyGroupBox"));
  setGeometry(8, 0, 545, 50);
  zpInitialCurrencyValue = new QLineEdit(QStringLiteral("1"), this);
  zpInitialCurrencyValue->setObjectName(QStringLiteral("zpInitialCurrencyValue"));
  zpInitialCurrencyValue->setGeometry(8, 20, 38, 22);
  zpInitialCurrencyValue->setMaxLength(4);
  ZpEntryFieldFilter::install(zpInitialCurrencyValue);
  zpFromCurrencyComboBox = new QComboBox(this);
  zpFromCurrencyComboBox->setObjectName(QStringLiteral("zpFromCurrencyComboBox"));
  zpFromCurrencyComboBox->setGeometry(50, 20, 150, 22);
  zpToCurrencyComboBox = new QComboBox(this);
  zpToCurrencyComboBox->setObjectName(QStringLiteral("zpToCurrencyComboBox"));
  zpToCurrencyComboBox->setGeometry(204, 20, 150, 22);
  for (QComboBox* c : {zpFromCurrencyComboBox, zpToCurrencyComboBox}) {
    c->setEditable(false);
    c->setMaxVisibleItems(12);
    // Some styles open a read-only list as a menu over the whole screen; keep the 12 rows.
    c->setStyle(ZpListPopupStyle::instance());
  }
  zpCurrencyResult = new QLabel(this);
  zpCurrencyResult->setObjectName(QStringLiteral("zpCurrencyResult"));
  zpCurrencyResult->setGeometry(358, 14, 180, 20);
  zpCurrencyResult->setAlignment(Qt::AlignCenter);
  zpCurrencyResult->setTextFormat(Qt::PlainText);
  zpCurrencyResult->setFrameShape(QFrame::Box);
  zpCurrencyResult->setLineWidth(1);
  m_resultPixelSize = QFontInfo(zpCurrencyResult->font()).pixelSize();
  zpCurrencyResultDate = new QLabel(this);
  zpCurrencyResultDate->setObjectName(QStringLiteral("zpCurrencyResultDate"));
  zpCurrencyResultDate->setGeometry(358, 35, 180, 12);
  zpCurrencyResultDate->setAlignment(Qt::AlignCenter);
  zpCurrencyResultDate->setTextFormat(Qt::PlainText);
  zpCurrencyResultDate->setFont(ZpForms::arial(9));

  for (QWidget* w :
       {static_cast<QWidget*>(zpInitialCurrencyValue),
        static_cast<QWidget*>(zpFromCurrencyComboBox), static_cast<QWidget*>(zpToCurrencyComboBox)})
    w->installEventFilter(this);
}

void CurrencyGroup::BuildTable() {
  QStringList names;
  for (const QString& name : ZpCurrencyTable::names()) names << name.toUpper();
  zpFromCurrencyComboBox->clear();
  zpFromCurrencyComboBox->addItems(names);
  zpToCurrencyComboBox->clear();
  zpToCurrencyComboBox->addItems(names);
}

void CurrencyGroup::ShowCurrencyResult(const QString& line) {
  zpCurrencyResult->hide();
  QFont font = zpCurrencyResult->font();
  const int room = zpCurrencyResult->contentsRect().width() - 2;
  int size = m_resultPixelSize;
  font.setPixelSize(size);
  while (size > 8 && QFontMetrics(font).horizontalAdvance(line) > room) font.setPixelSize(--size);
  zpCurrencyResult->setFont(font);
  zpCurrencyResult->setText(line);
  zpCurrencyResult->setToolTip(line);
  zpCurrencyResult->show();
}

void CurrencyGroup::AfterOpen() {
  zpCurrencyResult->clear();
  zpCurrencyResult->setToolTip(QString());
  zpCurrencyResultDate->clear();
  zpInitialCurrencyValue->setFocus();
}

void CurrencyGroup::StartCurrencyConversion() {
  if (zpFromCurrencyComboBox->currentIndex() < 0 || zpToCurrencyComboBox->currentIndex() < 0)
    return;
  ClearTaskRequest();
  TaskRequest.Command = QStringLiteral("GetCurrency");
  m_form->ShowTaskDialog(parentWidget());  // centred over the page
}

void CurrencyGroup::AnyCurrencyControlExit() {
  if (!zpInitialCurrencyValue->text().trimmed().isEmpty()) return;
  zpInitialCurrencyValue->setText(QStringLiteral("1"));
  zpCurrencyResultDate->clear();
}

bool CurrencyGroup::eventFilter(QObject* obj, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
        !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      // An open list takes Enter itself (it closes); only a closed one starts the task.
      auto* combo = qobject_cast<QComboBox*>(obj);
      if (combo && combo->view() && combo->view()->isVisible()) return false;
      StartCurrencyConversion();
      return true;
    }
  } else if (e->type() == QEvent::FocusOut) {
    if (ZpForms::movedInside(e)) AnyCurrencyControlExit();
  }
  return QGroupBox::eventFilter(obj, e);
}
