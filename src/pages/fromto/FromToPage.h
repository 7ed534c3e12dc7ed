#pragma once
#include "ui/ZpPage.h"
#include "ui/ZpTaskClient.h"

class QComboBox;
class CurrencyGroup;
class LanguageGroup;
class MeasureGroup;

// The From / To page: the Currency, Language and Measure groups.
class FromToPage : public ZpPage, public ZpTaskClient {
  Q_OBJECT
 public:
  FromToPage(ZpHost* form, QWidget* parent);
  int HelpContext() const override { return 102; }
  QList<QWidget*> HelpControls() const override;

  // Start-up: the currency and language tables into their lists (when the page is built).
  void BuildTables();
  // Opening the page, before it is shown (the measure rows) and after (currency fields,
  // focus).
  void PrepareOpen();
  void AfterOpen();

  // The currency task reads the amount and the two lists; its result goes into the Currency
  // group, a translation's answer into the Language group's memo.
  ZpTaskInput TaskInput() const override;
  void ShowTaskResult(const ZpTaskResult& result) override;
  QWidget* TaskDialogPlace(QWidget* reference) override;
  // The lists whose choice the settings keep, in the settings' order: the currencies, the
  // language pair and the eight unit lists; empty while the page is not built.
  QList<QComboBox*> SavedComboBoxes() const;

  CurrencyGroup* currency() const { return m_currency; }
  LanguageGroup* language() const { return m_language; }
  MeasureGroup* measure() const { return m_measure; }

 protected:
  void BuildControls() override;
  void ApplyKeptState() override;

 private:
  CurrencyGroup* m_currency = nullptr;
  LanguageGroup* m_language = nullptr;
  MeasureGroup* m_measure = nullptr;
  bool m_tablesKept = false;
};
