#pragma once
#include <QGroupBox>

class TZPMainForm;

// The Measure group of the From / To page: distance, weight, volume and temperature.
class MeasureGroup : public QGroupBox {
  Q_OBJECT
 public:
  MeasureGroup(TZPMainForm* form, QWidget* parent);
  // Opening the page: empty fields get "1", then the four rows are recomputed.
  void PrepareOpen();

 private:
  TZPMainForm* m_form;
};
