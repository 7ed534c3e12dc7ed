#pragma once
#include "ui/ZpGroupBox.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class ZpHost;

// The investments list: share symbols quoted by the StockQuote service into the page's memo.
class InvestmentsGroup : public ZpGroupBox {
  Q_OBJECT
 public:
  // quotes: the memo the quote lines go to.
  InvestmentsGroup(ZpHost* form, QPlainTextEdit* quotes, QWidget* parent);

  // The list as the "StockQuote" task's argument: each symbol followed by ", ".
  void RequestQuotes();

  QLineEdit* zpInvestmentEdit;
  QListWidget* zpInvestmentsListBox;

 signals:
  // The entry field lost the focus: the calculator resets, which clears the quotes too.
  void investmentEditLeft();

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  bool zpInvestmentEditKeyDown(QKeyEvent* k);
  bool zpInvestmentsListBoxKeyDown(QKeyEvent* k);
  void zpInvestmentsListBoxEnter();
  ZpHost* m_form;
  QPlainTextEdit* m_quotes;
};
