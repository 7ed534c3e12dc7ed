#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// The U.S. cities the program carries (resources/data/us-cities.txt, made from an open
// ZIP-code data set by scripts/cities/): lines "CODE<tab>City", sorted by state and city,
// after comment lines starting with "#", one of which may say "as of YYYY-MM-DD".
namespace ZpCityList {
QString carriedPath();  // the compiled-in copy
QByteArray carried();
// The cities of a state, by its two-letter code, in the file's order; each once.
QStringList citiesOf(const QByteArray& rows, const QString& stateCode);
// The date the comment lines give, or an invalid one.
QDate asOf(const QByteArray& rows);
}  // namespace ZpCityList
