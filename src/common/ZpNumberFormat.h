#pragma once
#include <QString>

// Numbers shown as results.
namespace ZpNumberFormat {
// The general format: at most 15 significant digits, no trailing zeros, a decimal separator
// (the locale's) only when needed, and below 0.0001 (or from 1E15 on) one digit before the
// point, "E" and the exponent without "+" or leading zeros: 6.2E-7, 1E-5, 3.527E-5.
QString general(double value);
}  // namespace ZpNumberFormat
