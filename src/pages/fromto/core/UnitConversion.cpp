#include "pages/fromto/core/UnitConversion.h"

#include <QLocale>

#include "common/FixedTwoDecimals.h"
#include "common/ZpNumberFormat.h"

namespace UnitConversion {

namespace {

const double kDistance[8][8] = {
    {1, 0.1, 0.001, 0.000001, 0.03937, 0.003281, 0.001094, 0.00000062},
    {10, 1, 0.01, 0.00001, 0.3937, 0.0328, 0.01093, 0.0000062},
    {1000, 100, 1, 0.001, 39.37, 3.28, 1.093, 0.00062},
    {1000000, 100000, 1000, 1, 39370, 3280, 1093, 0.6213},
    {25.4, 2.54, 0.0254, 0.0000254, 1, 0.083, 0.027, 0.0000157},
    {304.8, 30.48, 0.3048, 0.0003048, 12, 1, 0.33, 0.000189},
    {914.4, 91.44, 0.9144, 0.0009144, 36, 3, 1, 0.000568},
    {1609344, 160934.4, 1609.344, 1.609344, 63360, 5280, 1760, 1},
};

const double kWeight[6][6] = {
    {1, 0.001, 0.000001, 0.00003527, 0.000002205, 0.0000001575},
    {1000, 1, 0.001, 0.03527, 0.002205, 0.0001575},
    {1000000, 1000, 1, 35.27, 2.205, 0.1575},
    {28350, 28.35, 0.02835, 1, 0.0625, 0.004464},
    {453600, 453.6, 0.4536, 16, 1, 0.07143},
    {6350000, 6350, 6.35, 224, 14, 1},
};

const double kVolume[6][6] = {
    {1, 0.1, 0.001, 0.03381, 0.002113, 0.0002642}, {10, 1, 0.01, 0.3381, 0.02113, 0.002642},
    {1000, 100, 1, 33.81, 2.113, 0.2642},          {29.57, 2.957, 0.02957, 1, 0.0625, 0.007813},
    {473.2, 47.32, 0.4732, 16, 1, 0.125},          {3785, 378.5, 3.785, 128, 8, 1},
};

const double kFiveNinths = 0.5555555555555555556;

}  // namespace

QStringList unitNames(Measure m) {
  switch (m) {
    case Measure::Distance:
      return {QStringLiteral("Millimeter"), QStringLiteral("Centimeter"), QStringLiteral("Meter"),
              QStringLiteral("Kilometer"),  QStringLiteral("Inch"),       QStringLiteral("Foot"),
              QStringLiteral("Yard"),       QStringLiteral("Mile")};
    case Measure::Weight:
      return {QStringLiteral("Milligram"), QStringLiteral("Gram"),  QStringLiteral("KiloGram"),
              QStringLiteral("Ounce"),     QStringLiteral("Pound"), QStringLiteral("Stone")};
    case Measure::Volume:
      return {QStringLiteral("Milliliter"), QStringLiteral("Centiliter"), QStringLiteral("Liter"),
              QStringLiteral("Ounce"),      QStringLiteral("Pint"),       QStringLiteral("Gallon")};
    case Measure::Temperature:
      return {QStringLiteral("Celsius"), QStringLiteral("Farenheit"), QStringLiteral("Kelvin")};
  }
  return {};
}

int defaultFrom(Measure m) {
  return m == Measure::Temperature ? 0 : 2;
}

int defaultTo(Measure m) {
  switch (m) {
    case Measure::Distance:
      return 4;
    case Measure::Weight:
      return 4;
    case Measure::Volume:
      return 5;
    case Measure::Temperature:
      return 1;
  }
  return 0;
}

double factor(Measure m, int from, int to) {
  const int n = unitNames(m).size();
  if (m == Measure::Temperature || from < 0 || to < 0 || from >= n || to >= n) return 0;
  switch (m) {
    case Measure::Distance:
      return kDistance[from][to];
    case Measure::Weight:
      return kWeight[from][to];
    case Measure::Volume:
      return kVolume[from][to];
    case Measure::Temperature:
      break;
  }
  return 0;
}

double convert(Measure m, int from, int to, double v) {
  if (m != Measure::Temperature) return v * factor(m, from, to);
  enum { Celsius, Farenheit, Kelvin };
  double result = 0;
  switch (from * 3 + to) {
    case Celsius * 3 + Celsius:
    case Farenheit * 3 + Farenheit:
    case Kelvin * 3 + Kelvin:
      result = v;
      break;
    case Celsius * 3 + Farenheit:
      result = v * 1.8 + 32;
      break;
    case Celsius * 3 + Kelvin:
      result = v + 273.15;
      break;
    case Farenheit * 3 + Celsius:
      result = (v - 32) * kFiveNinths;
      break;
    case Farenheit * 3 + Kelvin:
      result = (v - 32) * kFiveNinths + 273.15;
      break;
    case Kelvin * 3 + Celsius:
      result = v - 273.15;
      break;
    case Kelvin * 3 + Farenheit:
      result = (v - 273.15) * 1.8 + 32;
      break;
  }
  return result;
}

QString resultText(Measure m, double result) {
  if (m == Measure::Temperature) {
    const QString point = QLocale::system().decimalPoint();
    return FixedTwoDecimals::format(result, point.isEmpty() ? QLatin1Char('.') : point.at(0));
  }
  return ZpNumberFormat::general(result);
}

namespace {
// Where the first significant digit of a text of the number syntax stands, as a power of
// ten ("0.05" gives -2, "12e3" gives 4); 0 for zeros only. Exponents far beyond any double
// are cut off, so a text of any length gives a sound answer.
long long leadingPowerOfTen(const QString& t) {
  const qsizetype e = t.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
  const QString mantissa = e < 0 ? t : t.left(e);
  long long exponent = 0;
  if (e >= 0) {
    const QString digits = t.mid(e + 1);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    for (QChar c : digits)
      if (c.isDigit()) exponent = qMin<long long>(exponent * 10 + c.digitValue(), 1LL << 40);
    if (negative) exponent = -exponent;
  }
  long long beforePoint = 0;  // digits before the point, from the first significant one on
  bool seenPoint = false, significant = false;
  long long zerosAfterPoint = 0;
  for (QChar c : mantissa) {
    if (c == QLatin1Char('.')) {
      seenPoint = true;
    } else if (c.isDigit()) {
      if (c != QLatin1Char('0')) significant = true;
      if (!significant) {
        if (seenPoint) ++zerosAfterPoint;
      } else if (!seenPoint) {
        ++beforePoint;
      } else {
        break;
      }
    }
  }
  if (!significant) return 0;
  return exponent + (beforePoint > 0 ? beforePoint - 1 : -zerosAfterPoint - 1);
}
// [+-] digits [. digits] [e [+-] digits], or with digits after the point only; read by hand,
// so that converting a number loads no regular-expression engine.
bool isPlainNumber(QStringView t) {
  qsizetype i = 0;
  const auto sign = [&] {
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
  };
  const auto digits = [&] {
    const qsizetype from = i;
    while (i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) ++i;
    return i - from;
  };
  sign();
  qsizetype mantissa = digits();
  if (i < t.size() && t[i] == QLatin1Char('.')) {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
    ++i;
    sign();
    if (digits() == 0) return false;
  }
  return i == t.size();
}
}  // namespace

bool readNumber(const QString& text, double* value, QString* error) {
  QString t = text.trimmed();
  const QString point = QLocale::system().decimalPoint();
  if (!point.isEmpty() && point != QLatin1String(".")) t.replace(point, QStringLiteral("."));
  if (!isPlainNumber(t)) {
    if (error) *error = notANumberMessage(text);
    return false;
  }
  bool ok = false;
  double v = QLocale::c().toDouble(t, &ok);
  // QLocale may refuse a trailing point ("5."), which is still a number.
  if (!ok && t.endsWith(QLatin1Char('.'))) v = QLocale::c().toDouble(t.chopped(1), &ok);
  if (!ok) {
    // The text is a number that a double cannot hold. One too small to tell from zero reads
    // as zero, as on any calculator; one too large has no value to convert.
    if (leadingPowerOfTen(t) > 0) {
      if (error) *error = outOfRangeMessage(text);
      return false;
    }
    v = 0;
  }
  if (value) *value = v;
  return true;
}

QString notANumberMessage(const QString& text) {
  return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}

QString outOfRangeMessage(const QString& text) {
  return QStringLiteral("'%1' is too large a number: the largest is about 1.8E308").arg(text);
}

}  // namespace UnitConversion
