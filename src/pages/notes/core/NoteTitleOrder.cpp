#include "pages/notes/core/NoteTitleOrder.h"

#include <algorithm>

#include "common/ZpCaselessOrder.h"

bool NoteTitleOrder::lessThan(const QString& a, const QString& b) {
  return ZpCaselessOrder::compare(a, b) < 0;
}

int NoteTitleOrder::insertPosition(const QStringList& sorted, const QString& title) {
  const auto it = std::upper_bound(sorted.begin(), sorted.end(), title, &NoteTitleOrder::lessThan);
  return int(it - sorted.begin());
}

QStringList NoteTitleOrder::sorted(QStringList titles) {
  ZpCaselessOrder::sort(titles);
  return titles;
}
