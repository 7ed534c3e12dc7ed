#include "common/ZpNumberFormat.h"

#include <QLocale>
#include <cmath>

namespace ZpNumberFormat {

QString general(double value, int digits) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  if (value == 0) return QStringLiteral("0");
  // 'g' with 15 digits strips trailing zeros and turns to exponent notation exactly below
  // 1E-4 and from 1E15 on. With fewer, it would turn to it for a whole part longer than the
  // digits: one digit more than the whole part keeps it fixed.
  digits = qBound(1, digits, kMostDigits);
  const double magnitude = std::fabs(value);
  if (magnitude >= 1)
    digits = qMin(kMostDigits, qMax(digits, int(std::floor(std::log10(magnitude))) + 2));
  QString s = QString::number(value, 'g', digits);
  const int e = s.indexOf(QLatin1Char('e'));
  if (e >= 0) {
    QString mantissa = s.left(e);
    QString exponent = s.mid(e + 1);
    bool negative = exponent.startsWith(QLatin1Char('-'));
    if (exponent.startsWith(QLatin1Char('-')) || exponent.startsWith(QLatin1Char('+')))
      exponent.remove(0, 1);
    while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0'))) exponent.remove(0, 1);
    s = mantissa + QLatin1Char('E') + (negative ? QStringLiteral("-") : QString()) + exponent;
  }
  const QString point = QLocale::system().decimalPoint();
  if (point != QLatin1String(".")) s.replace(QLatin1Char('.'), point);
  return s;
}

double readGeneral(const QString& text, bool* ok) {
  QString s = text;
  const QString point = QLocale::system().decimalPoint();
  if (point != QLatin1String(".")) s.replace(point, QLatin1String("."));
  return QLocale::c().toDouble(s, ok);
}

}  // namespace ZpNumberFormat
