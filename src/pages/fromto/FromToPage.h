#pragma once
#include "shell/ZpPage.h"
#include "shell/tasks/ZpTaskClient.h"

class CurrencyGroup;
class LanguageGroup;
class MeasureGroup;

// The From / To page: the Currency, Language and Measure groups.
class FromToPage : public ZpPage, public ZpTaskClient {
  Q_OBJECT
 public:
  FromToPage(ZpHost* form, QWidget* parent);

  // Start-up: the currency and language tables into their lists.
  void BuildTables();
  // Opening the page, before it is shown (the measure rows) and after (currency fields,
  // focus).
  void PrepareOpen();
  void AfterOpen();

  // The currency task reads the amount and the two lists; its result goes into the Currency
  // group, a translation's answer into the Language group's memo.
  ZpTaskInput TaskInput() const override;
  void ShowTaskResult(const ZpTaskResult& result) override;

  CurrencyGroup* currency() const { return m_currency; }
  LanguageGroup* language() const { return m_language; }
  MeasureGroup* measure() const { return m_measure; }

 private:
  CurrencyGroup* m_currency;
  LanguageGroup* m_language;
  MeasureGroup* m_measure;
};
