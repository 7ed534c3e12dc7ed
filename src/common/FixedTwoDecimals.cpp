#include "common/FixedTwoDecimals.h"

#include <QLocale>
#include <cmath>

namespace FixedTwoDecimals {

QString format(double value, QChar point) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  const bool negative = value < 0;
  // Digits of the shortest form that reads back as the same double, without exponent.
  QString digits = QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest);
  int dot = digits.indexOf(QLatin1Char('.'));
  QString whole = dot < 0 ? digits : digits.left(dot);
  QString frac = dot < 0 ? QString() : digits.mid(dot + 1);
  const bool roundUp = frac.size() > 2 && frac.at(2) >= QLatin1Char('5');
  frac = (frac + QStringLiteral("00")).left(2);
  QString all = whole + frac;
  if (roundUp) {
    int i = all.size() - 1;
    while (i >= 0) {
      if (all.at(i) == QLatin1Char('9')) {
        all[i] = QLatin1Char('0');
        --i;
      } else {
        all[i] = QChar(all.at(i).unicode() + 1);
        break;
      }
    }
    if (i < 0) all.prepend(QLatin1Char('1'));
  }
  QString out = all.left(all.size() - 2) + point + all.right(2);
  const bool zero = all.count(QLatin1Char('0')) == all.size();
  if (negative && !zero) out.prepend(QLatin1Char('-'));
  return out;
}

}  // namespace FixedTwoDecimals
