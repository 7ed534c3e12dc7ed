#pragma once
#include <QList>
#include <QStringList>

// Columns for lines of tab-separated fields shown in a fixed-pitch font: each field starts
// one blank after the longest field of its column. A line's last field ends the line, so it
// widens no column: an error text after a symbol does not push the quotes' columns apart.
namespace QuoteColumns {
struct Layout {
  QList<int> starts;  // the character column at which field 2, 3, ... begins
  int width = 0;      // the longest line, in characters, with its fields in these columns
};
Layout of(const QStringList& lines);
}  // namespace QuoteColumns
