#pragma once
#include "shell/ZpPage.h"

class CurrencyGroup;
class LanguageGroup;
class MeasureGroup;

// The From / To page: the Currency, Language and Measure groups.
class FromToPage : public ZpPage {
  Q_OBJECT
 public:
  FromToPage(TZPMainForm* form, QWidget* parent);

  // Start-up: the currency and language tables into their lists.
  void BuildTables();
  // Opening the page, before it is shown (the measure rows) and after (currency fields,
  // focus).
  void PrepareOpen();
  void AfterOpen();

  CurrencyGroup* currency() const { return m_currency; }
  LanguageGroup* language() const { return m_language; }
  MeasureGroup* measure() const { return m_measure; }

 private:
  CurrencyGroup* m_currency;
  LanguageGroup* m_language;
  MeasureGroup* m_measure;
};
