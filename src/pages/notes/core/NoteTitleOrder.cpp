#include "pages/notes/core/NoteTitleOrder.h"

#include <QCollator>
#include <algorithm>

namespace {
const QCollator& collator() {
  static const QCollator c;
  return c;
}
}  // namespace

bool NoteTitleOrder::lessThan(const QString& a, const QString& b) {
  // Case is folded first: not every collator backend ignores case itself.
  return collator().compare(a.toCaseFolded(), b.toCaseFolded()) < 0;
}

int NoteTitleOrder::insertPosition(const QStringList& sorted, const QString& title) {
  const auto it = std::upper_bound(sorted.begin(), sorted.end(), title, &NoteTitleOrder::lessThan);
  return int(it - sorted.begin());
}

QStringList NoteTitleOrder::sorted(QStringList titles) {
  std::stable_sort(titles.begin(), titles.end(), &NoteTitleOrder::lessThan);
  return titles;
}
