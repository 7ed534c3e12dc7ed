#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

// Date and time texts in the program's patterns, with the system's separators: "/" in a
// pattern stands for the date separator, ":" for the time separator.
namespace ZpDates {
QChar dateSeparator();
QChar timeSeparator();
// Patterns of letters m, mm, d, dd, yy, yyyy, h, hh, n (minutes), nn, am/pm; other
// characters are copied. "mm/dd/yyyy" is the record key of a day, "m/dd/yyyy" the
// day-change text, "mm/dd/yy  h:nn am/pm" the rate time.
QString format(const QDateTime& when, const QString& pattern);
inline QString format(const QDate& date, const QString& pattern) {
  return format(QDateTime(date, QTime(0, 0)), pattern);
}
// Day key of a record: "mm/dd/yyyy".
inline QString dateKey(const QDate& date) {
  return format(date, QStringLiteral("mm/dd/yyyy"));
}
// The day-change text: "m/dd/yyyy".
inline QString dayText(const QDate& date) {
  return format(date, QStringLiteral("m/dd/yyyy"));
}
}  // namespace ZpDates
