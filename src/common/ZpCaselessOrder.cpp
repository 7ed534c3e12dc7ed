#include "common/ZpCaselessOrder.h"

#include <QCollator>
#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

namespace {
struct Caseless {
  QCollator collator;
  bool fold = false;  // the collator does not ignore case itself (not every backend can)
  // Two keys of one text compare equal. Qt's Windows backend leaves part of each key
  // unwritten, so that equal texts get keys that differ; sorts then compare the texts.
  bool keysWork = true;
  QCollatorSortKey key(const QString& text) const {
    return collator.sortKey(fold ? text.toCaseFolded() : text);
  }
};

Caseless makeCaseless() {
  Caseless out;
  out.collator.setCaseSensitivity(Qt::CaseInsensitive);
  // Its keys are what counts: in the C locale they are the plain texts, whatever it says.
  const QCollatorSortKey a = out.collator.sortKey(QStringLiteral("a"));
  out.fold = a.compare(out.collator.sortKey(QStringLiteral("A"))) != 0;
  const QString sample = QStringLiteral("Doe, John=Work:  555-0100");
  out.keysWork = out.collator.sortKey(sample).compare(out.collator.sortKey(sample)) == 0;
  if (!out.keysWork) out.fold = out.collator.compare(QStringLiteral("a"), QStringLiteral("A")) != 0;
  return out;
}

const Caseless& caseless() {
  static const Caseless c = makeCaseless();
  return c;
}

}  // namespace

int ZpCaselessOrder::parts(qsizetype n) {
  return n < 20000 ? 1 : qBound(1, QThread::idealThreadCount(), 8);
}

void ZpCaselessOrder::inParts(qsizetype n,
                              const std::function<void(int, qsizetype, qsizetype)>& work) {
  const int count = parts(n);
  std::vector<std::thread> threads;
  for (int p = 1; p < count; ++p) threads.emplace_back(work, p, n * p / count, n * (p + 1) / count);
  work(0, 0, n / count);
  for (std::thread& t : threads) t.join();
}

QCollatorSortKey ZpCaselessOrder::key(const QString& text) {
  return caseless().key(text);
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
  const qsizetype n = texts.size();
  std::vector<std::optional<QCollatorSortKey>> keys(n);
  std::vector<qsizetype> order(n);
  std::iota(order.begin(), order.end(), 0);
  auto less = [&keys](qsizetype a, qsizetype b) { return keys[a]->compare(*keys[b]) < 0; };
  std::vector<qsizetype> bounds;  // where the parts sorted on their own begin
  const Caseless& shared = caseless();
  // Keyed and sorted in parts, each thread with a collator of its own.
  inParts(n, [&](int, qsizetype from, qsizetype to) {
    // The shared collator serves the main thread alone.
    const QCoreApplication* app = QCoreApplication::instance();
    const bool main = from == 0 && (!app || QThread::currentThread() == app->thread());
    const std::optional<Caseless> own =
        main ? std::nullopt : std::optional<Caseless>(makeCaseless());
    const Caseless& c = own ? *own : shared;
    for (qsizetype i = from; i < to; ++i) keys[i].emplace(c.key(texts[i]));
    std::stable_sort(order.begin() + from, order.begin() + to, less);
  });
  const int count = parts(n);
  for (int p = 0; p <= count; ++p) bounds.push_back(n * p / count);
  // Neighbouring parts merged, in order: equal texts keep their order.
  while (bounds.size() > 2) {
    std::vector<qsizetype> merged{0};
    for (size_t i = 0; i + 2 < bounds.size(); i += 2) {
      std::inplace_merge(order.begin() + bounds[i], order.begin() + bounds[i + 1],
                         order.begin() + bounds[i + 2], less);
      merged.push_back(bounds[i + 2]);
    }
    if (bounds.size() % 2 == 0) merged.push_back(bounds.back());
    bounds = std::move(merged);
  }
  QStringList sorted;
  sorted.reserve(n);
  for (qsizetype i : order) sorted << texts[i];
  texts = std::move(sorted);
}
