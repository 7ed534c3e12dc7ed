#include "common/ZpTagValue.h"

namespace {
// Upper case letter by letter, so positions in the result are positions in the text.
QString upper(const QString& s) {
  QString out(s.size(), Qt::Uninitialized);
  for (int i = 0; i < s.size(); ++i) out[i] = s[i].toUpper();
  return out;
}

// 1-based position of needle in haystack, 0 when absent.
int pos(const QString& needle, const QString& haystack) {
  return int(upper(haystack).indexOf(upper(needle))) + 1;
}
}  // namespace

void ExtractTagValue(const QString& open, const QString& close, const QString& name,
                     QString& source, QString& value) {
  const QString tag = open + name + close;
  const int p = pos(tag, source);
  // With the tag absent p is 0, and the first length - 1 characters still go.
  const QString rest = source.mid(qMax(0, p + int(tag.size()) - 1));
  QString closing = tag;
  closing.insert(qMin(1, int(closing.size())), QLatin1Char('/'));
  const int q = pos(closing, rest);
  value = q > 1 ? rest.left(q - 1) : QString();
  source = rest.mid(qMax(0, q + int(closing.size()) - 1));
}
