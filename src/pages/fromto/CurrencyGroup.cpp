#include "pages/fromto/CurrencyGroup.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "shell/TZPMainForm.h"

CurrencyGroup::CurrencyGroup(TZPMainForm* form, QWidget* parent)
    : QGroupBox(QStringLiteral(" Currency: "), parent), m_form(form) {
  setObjectName(QStringLiteral("zpCurrencyGroupBox"));
  setGeometry(8, 0, 545, 50);
  zpInitialCurrencyValue = new QLineEdit(QStringLiteral("1"), this);
  zpInitialCurrencyValue->setObjectName(QStringLiteral("zpInitialCurrencyValue"));
  zpFromCurrencyComboBox = new QComboBox(this);
  zpFromCurrencyComboBox->setObjectName(QStringLiteral("zpFromCurrencyComboBox"));
  zpToCurrencyComboBox = new QComboBox(this);
  zpToCurrencyComboBox->setObjectName(QStringLiteral("zpToCurrencyComboBox"));
  zpCurrencyResult = new QLabel(this);
  zpCurrencyResult->setObjectName(QStringLiteral("zpCurrencyResult"));
  zpCurrencyResultDate = new QLabel(this);
  zpCurrencyResultDate->setObjectName(QStringLiteral("zpCurrencyResultDate"));
}

void CurrencyGroup::BuildTable() {}

void CurrencyGroup::AfterOpen() {
  zpCurrencyResult->clear();
  zpCurrencyResultDate->clear();
  zpInitialCurrencyValue->setFocus();
}
