#include "common/ZpNumberFormat.h"

#include <QLocale>
#include <cmath>

namespace ZpNumberFormat {

QString general(double value) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  if (value == 0) return QStringLiteral("0");
  // 'g' with 15 digits strips trailing zeros and turns to exponent notation exactly below
  // 1E-4 and from 1E15 on.
  QString s = QString::number(value, 'g', 15);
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

}  // namespace ZpNumberFormat
