#pragma once
#include <QString>

// Fixed notation with exactly two decimals, rounded half away from zero on the number's
// shortest decimal form (1.125 gives 1.13, as a person rounding on paper would), a leading
// "-" for negative values that do not round to zero, no thousands separators.
namespace FixedTwoDecimals {
QString format(double value, QChar point = QLatin1Char('.'));
}
