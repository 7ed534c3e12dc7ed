#include "pages/fromto/MeasureGroup.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "pages/fromto/ZpEntryFieldFilter.h"
#include "pages/fromto/ZpFitText.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpHost.h"

using UnitConversion::Measure;

MeasureGroup::MeasureGroup(ZpHost* form, QWidget* parent)
    : ZpGroupBox(QStringLiteral(" Measure: "), parent), m_form(form) {
  setObjectName(QStringLiteral("zpMeasureGroupBox"));
  setGeometry(8, 193, 545, 70);
  // Two rows of two: distance and weight above, volume and temperature below.
  BuildRow(Measure::Distance, QStringLiteral("Distance"), 8, 17, &DistanceEntryField,
           &zpFromDistanceComboBox, &zpToDistanceComboBox, &DistanceResultStaticText);
  BuildRow(Measure::Weight, QStringLiteral("Weight"), 276, 17, &WeightEntryField,
           &zpFromWeightComboBox, &zpToWeightComboBox, &WeightResultStaticText);
  BuildRow(Measure::Volume, QStringLiteral("Volume"), 8, 43, &VolumeEntryField,
           &zpFromVolumeComboBox, &zpToVolumeComboBox, &VolumeResultStaticText);
  BuildRow(Measure::Temperature, QStringLiteral("Temperature"), 276, 43, &TemperatureEntryField,
           &zpFromTemperatureComboBox, &zpToTemperatureComboBox, &TemperatureResultStaticText);
}

void MeasureGroup::BuildRow(Measure m, const QString& word, int left, int top, QLineEdit** field,
                            QComboBox** from, QComboBox** to, QLabel** result) {
  *field = new QLineEdit(QStringLiteral("1"), this);
  (*field)->setObjectName(word + QStringLiteral("EntryField"));
  (*field)->setMaxLength(3);
  (*field)->setGeometry(left, top, 30, 21);
  ZpEntryFieldFilter::install(*field, m == Measure::Temperature
                                          ? ZpEntryFieldFilter::Minus::WhileEmpty
                                          : ZpEntryFieldFilter::Minus::Refused);
  connect(*field, &QLineEdit::returnPressed, this,
          [this, f = *field] { AnyMeasureControlChanged(f); });

  const QStringList units = UnitConversion::unitNames(m);
  *from = new QComboBox(this);
  (*from)->setObjectName(QStringLiteral("zpFrom") + word + QStringLiteral("ComboBox"));
  (*from)->setGeometry(left + 34, top, 80, 21);
  (*to) = new QComboBox(this);
  (*to)->setObjectName(QStringLiteral("zpTo") + word + QStringLiteral("ComboBox"));
  (*to)->setGeometry(left + 118, top, 80, 21);
  for (QComboBox* list : {*from, *to}) {
    ZpForms::setFixedItems(list, units);
    list->setMaxVisibleItems(units.size());
  }
  (*from)->setCurrentIndex(UnitConversion::defaultFrom(m));
  (*to)->setCurrentIndex(UnitConversion::defaultTo(m));
  for (QComboBox* list : {*from, *to})
    connect(list, &QComboBox::currentIndexChanged, this,
            [this, list] { AnyMeasureControlChanged(list); });

  *result = new QLabel(QStringLiteral("1"), this);
  (*result)->setObjectName(word + QStringLiteral("ResultStaticText"));
  (*result)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  (*result)->setGeometry(left + 200, top, 62, 21);
}

MeasureGroup::Row MeasureGroup::RowOf(Measure m) const {
  switch (m) {
    case Measure::Distance:
      return {m, DistanceEntryField, zpFromDistanceComboBox, zpToDistanceComboBox,
              DistanceResultStaticText};
    case Measure::Weight:
      return {m, WeightEntryField, zpFromWeightComboBox, zpToWeightComboBox,
              WeightResultStaticText};
    case Measure::Volume:
      return {m, VolumeEntryField, zpFromVolumeComboBox, zpToVolumeComboBox,
              VolumeResultStaticText};
    case Measure::Temperature:
      break;
  }
  return {Measure::Temperature, TemperatureEntryField, zpFromTemperatureComboBox,
          zpToTemperatureComboBox, TemperatureResultStaticText};
}

void MeasureGroup::AnyMeasureControlChanged(QObject* sender) {
  const QString name = sender->objectName();
  if (name.contains(QLatin1String("Distance")))
    ConvertDistance();
  else if (name.contains(QLatin1String("Volume")))
    ConvertVolume();
  else if (name.contains(QLatin1String("Weight")))
    ConvertWeight();
  else if (name.contains(QLatin1String("Temperature")))
    ConvertTemperature();
}

void MeasureGroup::ConvertDistance() {
  Convert(RowOf(Measure::Distance));
}
void MeasureGroup::ConvertWeight() {
  Convert(RowOf(Measure::Weight));
}
void MeasureGroup::ConvertVolume() {
  Convert(RowOf(Measure::Volume));
}
void MeasureGroup::ConvertTemperature() {
  Convert(RowOf(Measure::Temperature));
}

void MeasureGroup::Convert(const Row& row) {
  double value = 0;
  QString error;
  if (!UnitConversion::readNumber(row.field->text(), &value, &error)) {
    m_form->ShowErrorMessage(error);
    return;
  }
  // A saved selection outside the list leaves it without an item: nothing to convert to.
  const int from = row.from->currentIndex();
  const int to = row.to->currentIndex();
  if (from < 0 || to < 0) return;
  const QString text = UnitConversion::resultText(
      row.measure, UnitConversion::convert(row.measure, from, to, value));
  // A long result shows in a smaller font rather than lose its leading digits.
  row.result->setFont(ZpFitText::fitting(font(), {text}, row.result->contentsRect().size()));
  row.result->setText(text);
}

void MeasureGroup::PrepareOpen() {
  for (QLineEdit* field :
       {DistanceEntryField, WeightEntryField, VolumeEntryField, TemperatureEntryField}) {
    const QString text = field->text().trimmed();
    if (text.isEmpty() || (field == TemperatureEntryField && text == QLatin1String("-")))
      field->setText(QStringLiteral("1"));
  }
  ConvertDistance();
  ConvertWeight();
  ConvertVolume();
  ConvertTemperature();
}
