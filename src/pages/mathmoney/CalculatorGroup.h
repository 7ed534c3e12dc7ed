#pragma once
#include <QGroupBox>

class QPlainTextEdit;
class TZPMainForm;

// The adding-machine calculator with its paper tape (the page's shared memo).
class CalculatorGroup : public QGroupBox {
  Q_OBJECT
 public:
  CalculatorGroup(TZPMainForm* form, QWidget* parent);
  void ResetCalculator();

 private:
  TZPMainForm* m_form;
};
