#pragma once
#include <QStringList>

#include "ui/ZpPage.h"
#include "ui/ZpTaskClient.h"

class CalculatorGroup;
class InvestmentsGroup;
class QPlainTextEdit;

// The Math & Money page: the calculator, the investments list and the memo they share.
class MathMoneyPage : public ZpPage, public ZpTaskClient {
  Q_OBJECT
 public:
  MathMoneyPage(ZpHost* form, QWidget* parent);
  int HelpContext() const override { return 105; }
  QList<QWidget*> HelpControls() const override;
  QList<QAbstractItemView*> ListBoxes() const override;

  void ResetCalculator();
  QString InvestmentListText() const;
  void SetInvestmentListText(const QString& saved);
  QWidget* zpInvestmentEdit() const;
  // The quote lines, into the memo.
  void ShowTaskResult(const ZpTaskResult& result) override;

  CalculatorGroup* calculator() const { return m_calculator; }
  InvestmentsGroup* investments() const { return m_investments; }
  QPlainTextEdit* zpMiscellaneousMemo = nullptr;

 protected:
  void BuildControls() override;
  bool eventFilter(QObject* obj, QEvent* e) override;
  void ApplyKeptState() override;

 private:
  static constexpr int kTapePixelSize = 12;
  static constexpr int kSmallestQuotePixelSize = 9;
  void FitQuoteColumns();

  CalculatorGroup* m_calculator = nullptr;
  InvestmentsGroup* m_investments = nullptr;
  // The saved list's items, until the page is built.
  QStringList m_keptInvestments;
};
