#include "pages/mathmoney/CalculatorGroup.h"

#include "shell/TZPMainForm.h"

CalculatorGroup::CalculatorGroup(TZPMainForm* form, QWidget* parent)
    : QGroupBox(QStringLiteral(" Calculator: "), parent), m_form(form) {
  setObjectName(QStringLiteral("zpCalculatorGroupBox"));
}

void CalculatorGroup::ResetCalculator() {}
