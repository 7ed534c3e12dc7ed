#pragma once
#include <QString>

// Numbers shown as results.
namespace ZpNumberFormat {
constexpr int kMostDigits = 15;
// The general format: at most 15 significant digits, no trailing zeros, a decimal separator
// (the locale's) only when needed, and below 0.0001 (or from 1E15 on) one digit before the
// point, "E" and the exponent without "+" or leading zeros: 6.2E-7, 1E-5, 3.527E-5.
// With fewer digits the value is rounded to them, but a whole part keeps all its digits.
QString general(double value, int digits = kMostDigits);
// A number in the general format read back; *ok is false for any other text.
double readGeneral(const QString& text, bool* ok);
}  // namespace ZpNumberFormat
