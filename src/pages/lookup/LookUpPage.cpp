#include "pages/lookup/LookUpPage.h"

#include <QComboBox>

#include "shell/TZPMainForm.h"

LookUpPage::LookUpPage(TZPMainForm* form, QWidget* parent)
    : ZpPage(form, QStringLiteral("LookUpPanel"), QPoint(8, 104), parent) {
  zpLookUpComboBox = new QComboBox(this);
  zpLookUpComboBox->setObjectName(QStringLiteral("zpLookUpComboBox"));
  zpLookUpComboBox->setEditable(true);
  zpLookUpComboBox->setGeometry(6, 239, 108, 22);
}

void LookUpPage::CreateResultLists() {}
void LookUpPage::ClearLookUpResults() {}
