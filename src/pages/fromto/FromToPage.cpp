#include "pages/fromto/FromToPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "pages/fromto/CurrencyGroup.h"
#include "pages/fromto/LanguageGroup.h"
#include "pages/fromto/MeasureGroup.h"
#include "ui/TbfEdit.h"
#include "ui/ZpHost.h"
#include "ui/ZpTaskMemo.h"

FromToPage::FromToPage(ZpHost* form, QWidget* parent)
    : ZpPage(form, QStringLiteral("FromToPanel"), QPoint(8, 40), parent) {}

void FromToPage::BuildControls() {
  m_currency = new CurrencyGroup(m_form, this);
  m_language = new LanguageGroup(m_form, this);
  m_measure = new MeasureGroup(m_form, this);
  m_currency->setGeometry(8, 0, 545, 50);
  m_language->setGeometry(8, 52, 545, 139);
  m_measure->setGeometry(8, 193, 545, 70);
}

void FromToPage::ApplyKeptState() {
  if (m_tablesKept) BuildTables();
}

void FromToPage::BuildTables() {
  if (!IsBuilt()) {
    m_tablesKept = true;
    return;
  }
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

ZpTaskInput FromToPage::TaskInput() const {
  ZpTaskInput input;
  input.text = m_currency->zpInitialCurrencyValue->text();
  input.from = m_currency->zpFromCurrencyComboBox->currentIndex();
  input.to = m_currency->zpToCurrencyComboBox->currentIndex();
  input.fromName = m_currency->zpFromCurrencyComboBox->itemText(input.from);
  input.toName = m_currency->zpToCurrencyComboBox->itemText(input.to);
  return input;
}

QWidget* FromToPage::TaskDialogPlace(QWidget* reference) {
  return reference && m_language && reference == m_language->zpTranslationResult ? this : reference;
}

QList<QComboBox*> FromToPage::SavedComboBoxes() const {
  if (!m_currency || !m_language || !m_measure) return {};
  const MeasureGroup& m = *m_measure;
  return {m_currency->zpFromCurrencyComboBox,
          m_currency->zpToCurrencyComboBox,
          m_language->zpFromToLanguageComboBox,
          m.zpFromDistanceComboBox,
          m.zpToDistanceComboBox,
          m.zpFromWeightComboBox,
          m.zpToWeightComboBox,
          m.zpFromVolumeComboBox,
          m.zpToVolumeComboBox,
          m.zpFromTemperatureComboBox,
          m.zpToTemperatureComboBox};
}

void FromToPage::ShowTaskResult(const ZpTaskResult& result) {
  if (result.kind != ZpTaskResult::CurrencyResult) {
    ZpTaskMemo::Show(m_language->zpTranslationResult, result);
    return;
  }
  m_currency->ShowCurrencyResult(result.text);
  m_currency->zpCurrencyResultDate->setText(result.time);
}

QList<QWidget*> FromToPage::HelpControls() const {
  QList<QWidget*> controls;
  for (QComboBox* combo : SavedComboBoxes()) controls << combo;
  if (m_measure)
    controls << m_measure->DistanceEntryField << m_measure->WeightEntryField
             << m_measure->VolumeEntryField;
  if (m_currency) controls << m_currency->zpInitialCurrencyValue;
  if (m_language) controls << m_language->TranslateWordField << m_language->zpTranslationResult;
  return controls;
}
