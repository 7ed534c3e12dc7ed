#include "common/ZpCaselessOrder.h"

#include <QCollator>
#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <numeric>
#include <optional>
#include <thread>

struct ZpCaselessOrder::Collation {
  QCollator collator;
  bool fold = false;  // the collator does not ignore case itself (not every backend can)
  // Two keys of one text compare equal. Qt's Windows backend leaves part of each key
  // unwritten, so that equal texts get keys that differ; sorts then compare the texts.
  bool keysWork = true;
  // The keys are the texts themselves (the C locale): as UTF-8 (ICU), which orders by code
  // points, or as UTF-16 (Windows), which puts those above U+FFFF before U+E000.
  bool plainKeys = false, utf16Keys = false;

  Collation() {
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Its keys are what counts: in the C locale they are the plain texts, whatever it says.
    const QCollatorSortKey a = collator.sortKey(QStringLiteral("a"));
    fold = a.compare(collator.sortKey(QStringLiteral("A"))) != 0;
    const QString sample = QStringLiteral("Doe, John=Work:  555-0100");
    keysWork = collator.sortKey(sample).compare(collator.sortKey(sample)) == 0;
    if (!keysWork) fold = collator.compare(QStringLiteral("a"), QStringLiteral("A")) != 0;
    plainKeys = keysWork && collator.locale().language() == QLocale::C;
    utf16Keys =
        plainKeys && collator.sortKey(QString(QChar(0xE000)))
                             .compare(collator.sortKey(QString::fromUcs4(U"\U00010000"))) > 0;
  }
  QCollatorSortKey key(const QString& text) const {
    return collator.sortKey(fold ? text.toCaseFolded() : text);
  }
};

const ZpCaselessOrder::Collation& ZpCaselessOrder::shared() {
  static const Collation c;
  return c;
}

const ZpCaselessOrder::Collation& ZpCaselessOrder::forThisThread(
    std::unique_ptr<const Collation>& own) {
  const QCoreApplication* app = QCoreApplication::instance();
  if (app && QThread::currentThread() == app->thread()) return shared();
  own = std::make_unique<const Collation>();
  return *own;
}

namespace {
// UTF-16 in the order of its code points: a surrogate stands for one above U+FFFF.
int compareCodePoints(QStringView a, QStringView b) {
  const qsizetype n = qMin(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t x = a[i].unicode(), y = b[i].unicode();
    if (x == y) continue;
    auto rank = [](char16_t c) { return c < 0xD800 ? c : c < 0xE000 ? c + 0x2000 : c - 0x800; };
    return rank(x) < rank(y) ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}
}  // namespace

ZpCaselessOrder::Comparer::Comparer() : m_collation(&forThisThread(m_own)) {}

ZpCaselessOrder::Comparer::~Comparer() = default;

void ZpCaselessOrder::Comparer::prepare(QString& text) const {
  if (m_collation->fold) text = std::move(text).toCaseFolded();
}

bool ZpCaselessOrder::Comparer::folds() const {
  return m_collation->fold;
}

int ZpCaselessOrder::Comparer::compare(QStringView a, QStringView b) const {
  // A collator compares as its keys order (ICU promises it); the C locale's keys are the
  // texts.
  if (m_collation->plainKeys)
    return m_collation->utf16Keys ? a.compare(b, Qt::CaseSensitive) : compareCodePoints(a, b);
  return m_collation->collator.compare(a, b);
}

namespace {
// The first piece on this thread, each other on a thread of its own; back when all are done.
void runSideBySide(const std::vector<std::function<void()>>& pieces) {
  std::vector<std::thread> running;
  for (size_t i = 1; i < pieces.size(); ++i) running.emplace_back(pieces[i]);
  if (!pieces.empty()) pieces.front()();
  for (std::thread& t : running) t.join();
}
}  // namespace

int ZpCaselessOrder::parts(qsizetype n) {
  return n < 20000 ? 1 : qBound(1, QThread::idealThreadCount(), 8);
}

void ZpCaselessOrder::inParts(qsizetype n,
                              const std::function<void(int, qsizetype, qsizetype)>& work) {
  const int count = parts(n);
  std::vector<std::function<void()>> pieces;
  for (int p = 0; p < count; ++p)
    pieces.push_back([&work, p, n, count] { work(p, n * p / count, n * (p + 1) / count); });
  runSideBySide(pieces);
}

QCollatorSortKey ZpCaselessOrder::key(const QString& text) {
  return shared().key(text);
}

int ZpCaselessOrder::compare(const QString& a, const QString& b) {
  const Collation& c = shared();
  return c.fold ? c.collator.compare(a.toCaseFolded(), b.toCaseFolded()) : c.collator.compare(a, b);
}

namespace {
// How many items of the run a (of na) come first among the first k items of the stable
// merge of a and b (of nb): equal items take a's first.
qsizetype takenFromFirst(const qsizetype* a, qsizetype na, const qsizetype* b, qsizetype nb,
                         qsizetype k, const ZpCaselessOrder::Less& less) {
  qsizetype lo = qMax<qsizetype>(0, k - nb), hi = qMin(k, na);
  while (lo < hi) {
    const qsizetype i = (lo + hi) / 2, j = k - i;
    if (!less(b[j - 1], a[i]))  // a[i] comes before b's last one taken: take more of a
      lo = i + 1;
    else
      hi = i;
  }
  return lo;
}
}  // namespace

void ZpCaselessOrder::mergeRuns(qsizetype* order, qsizetype* buffer, std::vector<qsizetype> bounds,
                                const std::function<Less()>& makeLess) {
  // Each round merges neighbouring runs, from a copy into order; each merge is cut into
  // pieces of its output that threads merge side by side, about one thread's share each.
  const qsizetype n = bounds.back() - bounds.front();
  const int threads = parts(n);
  while (bounds.size() > 2) {
    std::copy(order + bounds.front(), order + bounds.back(), buffer + bounds.front());
    std::vector<std::function<void()>> pieces;
    std::vector<qsizetype> merged{bounds.front()};
    for (size_t r = 0; r + 2 < bounds.size(); r += 2) {
      const qsizetype from = bounds[r], mid = bounds[r + 1], to = bounds[r + 2];
      merged.push_back(to);
      const qsizetype count = qMax<qsizetype>(1, threads * (to - from) / qMax<qsizetype>(1, n));
      for (qsizetype piece = 0; piece < count; ++piece) {
        pieces.push_back([=, &makeLess] {
          const Less less = makeLess();
          const qsizetype *a = buffer + from, *b = buffer + mid;
          const qsizetype na = mid - from, nb = to - mid;
          const qsizetype k0 = (to - from) * piece / count, k1 = (to - from) * (piece + 1) / count;
          const qsizetype i0 = takenFromFirst(a, na, b, nb, k0, less);
          const qsizetype i1 = takenFromFirst(a, na, b, nb, k1, less);
          const qsizetype *left = a + i0, *leftEnd = a + i1;
          const qsizetype *right = b + (k0 - i0), *rightEnd = b + (k1 - i1);
          qsizetype* out = order + from + k0;
          while (left < leftEnd && right < rightEnd)
            *out++ = less(*right, *left) ? *right++ : *left++;
          out = std::copy(left, leftEnd, out);
          std::copy(right, rightEnd, out);
        });
      }
    }
    if (bounds.size() % 2 == 0) merged.push_back(bounds.back());  // the odd run stays as it is
    runSideBySide(pieces);
    bounds = std::move(merged);
  }
}

void ZpCaselessOrder::sort(QStringList& texts) {
  const qsizetype n = texts.size();
  if (!shared().keysWork) {
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString& a, const QString& b) { return compare(a, b) < 0; });
    return;
  }
  // Read only, by every thread: a list shared with another copy must not detach meanwhile.
  const QStringList& in = texts;
  std::vector<std::optional<QCollatorSortKey>> keys(n);
  std::vector<qsizetype> order(n);
  std::iota(order.begin(), order.end(), 0);
  auto less = [&keys](qsizetype a, qsizetype b) { return keys[a]->compare(*keys[b]) < 0; };
  // Keyed and sorted in parts, each thread with a collator of its own.
  inParts(n, [&](int, qsizetype from, qsizetype to) {
    std::unique_ptr<const Collation> own;
    const Collation& c = forThisThread(own);
    for (qsizetype i = from; i < to; ++i) keys[i].emplace(c.key(in[i]));
    std::stable_sort(order.begin() + from, order.begin() + to, less);
  });
  const int count = parts(n);
  std::vector<qsizetype> bounds;
  for (int p = 0; p <= count; ++p) bounds.push_back(n * p / count);
  std::vector<qsizetype> buffer(n);
  mergeRuns(order.data(), buffer.data(), bounds, [&less]() -> Less { return less; });
  QStringList sorted;
  sorted.reserve(n);
  for (qsizetype i : order) sorted << in[i];
  texts = std::move(sorted);
}
