#include "common/ZpTagValue.h"

namespace {
// 1-based position of needle in haystack, from the 0-based index from on, comparing both in
// upper case letter by letter; 0 when absent. No copy of the text is made, so reading a long
// answer record by record stays linear.
int pos(const QString& needle, const QString& haystack, int from = 0) {
  const int n = int(needle.size()), h = int(haystack.size());
  if (n == 0) return from + 1;
  QString upperNeedle(n, Qt::Uninitialized);
  for (int i = 0; i < n; ++i) upperNeedle[i] = needle[i].toUpper();
  const QChar first = upperNeedle[0];
  for (int i = from; i + n <= h; ++i) {
    if (haystack[i].toUpper() != first) continue;
    int k = 1;
    while (k < n && haystack[i + k].toUpper() == upperNeedle[k]) ++k;
    if (k == n) return i + 1;
  }
  return 0;
}
}  // namespace

void ExtractTagValue(const QString& open, const QString& close, const QString& name,
                     QString& source, QString& value) {
  const QString tag = open + name + close;
  const int p = pos(tag, source);
  // rest starts here; with the tag absent p is 0, and the first length - 1 characters go.
  const int restStart = qMin(int(source.size()), qMax(0, p + int(tag.size()) - 1));
  QString closing = tag;
  closing.insert(qMin(1, int(closing.size())), QLatin1Char('/'));
  const int found = pos(closing, source, restStart);
  const int q = found == 0 ? 0 : found - restStart;  // its position within rest
  value = q > 1 ? source.mid(restStart, q - 1) : QString();
  source.remove(0, qMin(int(source.size()), restStart + qMax(0, q + int(closing.size()) - 1)));
}
