#pragma once
#include <QGroupBox>

class QLineEdit;
class QListWidget;
class TZPMainForm;

// The investments list: share symbols quoted by the StockQuote service.
class InvestmentsGroup : public QGroupBox {
  Q_OBJECT
 public:
  InvestmentsGroup(TZPMainForm* form, QWidget* parent);

  QLineEdit* zpInvestmentEdit;
  QListWidget* zpInvestmentsListBox;

 private:
  TZPMainForm* m_form;
};
