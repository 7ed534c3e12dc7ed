#include "common/ZpCaselessOrder.h"

#include <QCollator>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {
struct Caseless {
  QCollator collator;
  bool fold = false;  // the collator does not ignore case itself (not every backend can)
  // Two keys of one text compare equal. Qt's Windows backend leaves part of each key
  // unwritten, so that equal texts get keys that differ; sorts then compare the texts.
  bool keysWork = true;
};

const Caseless& caseless() {
  static const Caseless c = [] {
    Caseless out;
    out.collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Its keys are what counts: in the C locale they are the plain texts, whatever it says.
    const QCollatorSortKey a = out.collator.sortKey(QStringLiteral("a"));
    out.fold = a.compare(out.collator.sortKey(QStringLiteral("A"))) != 0;
    const QString sample = QStringLiteral("Doe, John=Work:  555-0100");
    out.keysWork = out.collator.sortKey(sample).compare(out.collator.sortKey(sample)) == 0;
    if (!out.keysWork)
      out.fold = out.collator.compare(QStringLiteral("a"), QStringLiteral("A")) != 0;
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
  if (!caseless().keysWork) {
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString& a, const QString& b) { return compare(a, b) < 0; });
    return;
  }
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
