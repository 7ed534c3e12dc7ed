#pragma once
#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;
class TZPMainForm;

// The Currency group of the From / To page.
class CurrencyGroup : public QGroupBox {
  Q_OBJECT
 public:
  CurrencyGroup(TZPMainForm* form, QWidget* parent);
  void BuildTable();
  // After the page is shown: the result and its date cleared, the amount focused.
  void AfterOpen();

  QLineEdit* zpInitialCurrencyValue;
  QComboBox* zpFromCurrencyComboBox;
  QComboBox* zpToCurrencyComboBox;
  QLabel* zpCurrencyResult;
  QLabel* zpCurrencyResultDate;

 private:
  TZPMainForm* m_form;
};
