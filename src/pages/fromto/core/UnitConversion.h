#pragma once
#include <QString>
#include <QStringList>

// The four measure rows: unit names, factor tables and the temperature formulas.
namespace UnitConversion {

enum class Measure { Distance, Weight, Volume, Temperature };

QStringList unitNames(Measure m);
// The default From and To item indices of a row.
int defaultFrom(Measure m);
int defaultTo(Measure m);

// The factor at (from, to) of a distance, weight or volume table, exactly as listed (a pair
// and its reverse are not always reciprocals). 0 for an index outside the table.
double factor(Measure m, int from, int to);
// value converted from one unit to the other (indices as in unitNames).
double convert(Measure m, int from, int to, double value);

// A result as the row shows it: the general number format for distance, weight and
// volume; "0.00" (locale's decimal separator) for temperature.
QString resultText(Measure m, double result);

// Reads a field's text as a floating point number: optional blanks around, an optional
// sign, digits with at most one decimal point ("." or the locale's separator) and an
// optional exponent. A number too small for a double reads as 0. False for anything else,
// the empty text included, and for a number too large for a double; error then gets the
// report to show.
bool readNumber(const QString& text, double* value, QString* error = nullptr);
// The error reports for a text that is not a number, and for one too large.
QString notANumberMessage(const QString& text);
QString outOfRangeMessage(const QString& text);

}  // namespace UnitConversion
