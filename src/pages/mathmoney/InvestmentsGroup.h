#pragma once
#include <QGroupBox>

class QLineEdit;
class QListWidget;
class TZPMainForm;

// The investments list: share symbols quoted by the StockQuote service into the page's memo.
class InvestmentsGroup : public QGroupBox {
  Q_OBJECT
 public:
  InvestmentsGroup(TZPMainForm* form, QWidget* parent);

  // The list as the "StockQuote" task's argument: each symbol followed by ", ".
  void RequestQuotes();

  QLineEdit* zpInvestmentEdit;
  QListWidget* zpInvestmentsListBox;

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  bool zpInvestmentEditKeyDown(QKeyEvent* k);
  bool zpInvestmentsListBoxKeyDown(QKeyEvent* k);
  void zpInvestmentsListBoxEnter();
  TZPMainForm* m_form;
};
