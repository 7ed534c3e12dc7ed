#pragma once
#include "ui/ZpGroupBox.h"

class QComboBox;
class QLabel;
class QLineEdit;
class ZpHost;

// The Currency group of the From / To page: an amount converted between two currencies at
// the rate of the CurrencyConvertor service.
class CurrencyGroup : public ZpGroupBox {
  Q_OBJECT
 public:
  CurrencyGroup(ZpHost* form, QWidget* parent);
  // Start-up: the 151 currencies into both lists.
  void BuildTable();
  // After the page is shown: the result and its date cleared, the amount focused.
  void AfterOpen();
  // Hands the "GetCurrency" task to the wait dialog; a list without a selection starts none.
  void StartCurrencyConversion();
  // Shows a result line whole: in a smaller font when it is too wide for the result field,
  // on two lines (the converted amount on the second) when one would be too small to read,
  // and with fewer digits of the converted amount when two lines are still too wide. Only a
  // line that does not fit even so gets the whole line as its tool tip.
  void ShowCurrencyResult(const QString& line);

  QLineEdit* zpInitialCurrencyValue;
  QComboBox* zpFromCurrencyComboBox;
  QComboBox* zpToCurrencyComboBox;
  QLabel* zpCurrencyResult;
  QLabel* zpCurrencyResultDate;

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  void AnyCurrencyControlExit();
  ZpHost* m_form;
  int m_resultPixelSize = 0;
};
