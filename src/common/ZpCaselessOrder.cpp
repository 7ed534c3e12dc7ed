#include "common/ZpCaselessOrder.h"

#include <QCollator>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {
struct Caseless {
  QCollator collator;
  bool fold = false;  // the collator does not ignore case itself (not every backend can)
};

const Caseless& caseless() {
  static const Caseless c = [] {
    Caseless out;
    out.collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Its keys are what counts: in the C locale they are the plain texts, whatever it says.
    const QCollatorSortKey a = out.collator.sortKey(QStringLiteral("a"));
    out.fold = a.compare(out.collator.sortKey(QStringLiteral("A"))) != 0;
    return out;
  }();
  return c;
}
}  // namespace

QCollatorSortKey ZpCaselessOrder::key(const QString& text) {
  const Caseless& c = caseless();
  return c.collator.sortKey(c.fold ? text.toCaseFolded() : text);
}

int ZpCaselessOrder::compare(const QString& a, const QString& b) {
  const Caseless& c = caseless();
  return c.fold ? c.collator.compare(a.toCaseFolded(), b.toCaseFolded()) : c.collator.compare(a, b);
}

void ZpCaselessOrder::sort(QStringList& texts) {
  std::vector<QCollatorSortKey> keys;
  keys.reserve(texts.size());
  for (const QString& t : texts) keys.push_back(key(t));
  std::vector<qsizetype> order(texts.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&keys](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });
  QStringList sorted;
  sorted.reserve(texts.size());
  for (qsizetype i : order) sorted << texts[i];
  texts = std::move(sorted);
}
