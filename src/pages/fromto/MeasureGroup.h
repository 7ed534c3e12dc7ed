#pragma once
#include "pages/fromto/core/UnitConversion.h"
#include "ui/ZpGroupBox.h"

class QComboBox;
class QLabel;
class QLineEdit;
class ZpHost;

// The Measure group of the From / To page: distance, weight, volume and temperature.
class MeasureGroup : public ZpGroupBox {
  Q_OBJECT
 public:
  MeasureGroup(ZpHost* form, QWidget* parent);
  // Opening the page: empty fields (and a temperature field holding only "-") get "1", then
  // the four rows are recomputed.
  void PrepareOpen();

  void ConvertDistance();
  void ConvertWeight();
  void ConvertVolume();
  void ConvertTemperature();

  QLineEdit* DistanceEntryField;
  QComboBox* zpFromDistanceComboBox;
  QComboBox* zpToDistanceComboBox;
  QLabel* DistanceResultStaticText;
  QLineEdit* WeightEntryField;
  QComboBox* zpFromWeightComboBox;
  QComboBox* zpToWeightComboBox;
  QLabel* WeightResultStaticText;
  QLineEdit* VolumeEntryField;
  QComboBox* zpFromVolumeComboBox;
  QComboBox* zpToVolumeComboBox;
  QLabel* VolumeResultStaticText;
  QLineEdit* TemperatureEntryField;
  QComboBox* zpFromTemperatureComboBox;
  QComboBox* zpToTemperatureComboBox;
  QLabel* TemperatureResultStaticText;

 private:
  struct Row {
    UnitConversion::Measure measure;
    QLineEdit* field;
    QComboBox* from;
    QComboBox* to;
    QLabel* result;
  };
  void BuildRow(UnitConversion::Measure m, const QString& word, int left, int top,
                QLineEdit** field, QComboBox** from, QComboBox** to, QLabel** result);
  void Convert(const Row& row);
  Row RowOf(UnitConversion::Measure m) const;
  // The one handler of Enter in the fields and of a change in the lists: the row is picked
  // by the word in the sender's name.
  void AnyMeasureControlChanged(QObject* sender);

  ZpHost* m_form;
};
