#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// A CSV quote answer of a public quote source (Stooq's light CSV and its like): a header row
// naming the columns (Symbol, Date, Time, Open, High, Low, Close, Volume, optionally Name and
// a change in per cent), then one row per symbol. Columns are found by their names, in any
// order and letter case.
namespace ZpQuoteCsv {
// Whether the document is such an answer: a header with Symbol, Date and Close and a row.
bool isAnswer(const QByteArray& document, QString* why = nullptr);
// The memo line of the answer's first row: Symbol, Close, Date, Time and the change in per
// cent (empty when the source gives none), joined by tabs; the no-listing line for a symbol
// the source does not know ("N/D" or "N/A" as its date or close). Empty when not an answer.
QString line(const QByteArray& document);
// One CSV row split into its fields (double-quoted fields may hold commas and doubled quotes).
QStringList splitRow(const QString& row);
}  // namespace ZpQuoteCsv
