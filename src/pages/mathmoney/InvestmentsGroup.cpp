#include "pages/mathmoney/InvestmentsGroup.h"

#include <QLineEdit>
#include <QListWidget>

#include "shell/TZPMainForm.h"

InvestmentsGroup::InvestmentsGroup(TZPMainForm* form, QWidget* parent)
    : QGroupBox(QStringLiteral(" Investments: "), parent), m_form(form) {
  setObjectName(QStringLiteral("zpInvestmentsGroupBox"));
  zpInvestmentEdit = new QLineEdit(this);
  zpInvestmentEdit->setObjectName(QStringLiteral("zpInvestmentEdit"));
  zpInvestmentsListBox = new QListWidget(this);
  zpInvestmentsListBox->setObjectName(QStringLiteral("zpInvestmentsListBox"));
}
