#include "pages/mathmoney/core/QuoteColumns.h"

QuoteColumns::Layout QuoteColumns::of(const QStringList& lines) {
  QList<QStringList> split;
  QList<int> widest;
  for (const QString& line : lines) {
    split << line.split(QLatin1Char('\t'));
    const QStringList& fields = split.last();
    for (qsizetype i = 0; i + 1 < fields.size(); ++i) {
      if (widest.size() <= i) widest << 0;
      widest[i] = qMax(widest[i], int(fields[i].size()));
    }
  }
  Layout layout;
  int start = 0;
  for (const int w : widest) layout.starts << (start += w + 1);
  for (const QStringList& fields : split) {
    const int last = int(fields.size()) - 1;
    layout.width =
        qMax(layout.width, (last > 0 ? layout.starts[last - 1] : 0) + int(fields[last].size()));
  }
  return layout;
}
