#include "pages/fromto/MeasureGroup.h"

#include "shell/TZPMainForm.h"

MeasureGroup::MeasureGroup(TZPMainForm* form, QWidget* parent)
    : QGroupBox(QStringLiteral(" Measure: "), parent), m_form(form) {
  setObjectName(QStringLiteral("zpMeasureGroupBox"));
  setGeometry(8, 193, 545, 70);
}

void MeasureGroup::PrepareOpen() {}
