#include "pages/fromto/FromToPage.h"

#include "pages/fromto/CurrencyGroup.h"
#include "pages/fromto/LanguageGroup.h"
#include "pages/fromto/MeasureGroup.h"
#include "shell/TZPMainForm.h"

FromToPage::FromToPage(TZPMainForm* form, QWidget* parent)
    : ZpPage(form, QStringLiteral("FromToPanel"), QPoint(8, 40), parent) {
  m_currency = new CurrencyGroup(form, this);
  m_language = new LanguageGroup(form, this);
  m_measure = new MeasureGroup(form, this);
  m_currency->setGeometry(8, 0, 545, 50);
  m_language->setGeometry(8, 52, 545, 139);
  m_measure->setGeometry(8, 193, 545, 70);
}

void FromToPage::BuildTables() {
  m_currency->BuildTable();
  m_language->BuildTable();
}

void FromToPage::PrepareOpen() {
  m_measure->PrepareOpen();
  m_language->PrepareOpen();
}

void FromToPage::AfterOpen() {
  m_currency->AfterOpen();
}
