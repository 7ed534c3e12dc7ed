#pragma once
#include <QCollatorSortKey>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <memory>
#include <vector>

// Alphabetical order without regard to letter case, in the system's order, as the sorted
// lists of the program keep it. A sort makes one collation key per text.
class ZpCaselessOrder {
  struct Collation;
  static const Collation& shared();
  // A collator serves one thread: the shared one on the main thread, else one made into own.
  static const Collation& forThisThread(std::unique_ptr<const Collation>& own);

 public:
  static QCollatorSortKey key(const QString& text);
  static int compare(const QString& a, const QString& b);
  // Equal texts keep their order. A long list is sorted by several threads.
  static void sort(QStringList& texts);
  // How many threads a list of n takes: one unless it is long.
  static int parts(qsizetype n);
  // Runs work(part, from, to) over [0, n) in parts(n) parts, each on a thread of its own but
  // the first, which runs on the calling thread.
  static void inParts(qsizetype n, const std::function<void(int, qsizetype, qsizetype)>& work);

  // Compares texts in the order that sort() gives them, on one thread: a collator serves one
  // thread, so each thread that compares has a comparer of its own. It needs no key per
  // text; each text is first made ready for it, once.
  class Comparer {
   public:
    Comparer();
    ~Comparer();
    // Case-folds the text where the collator does not ignore case itself; the text may grow
    // up to three times.
    void prepare(QString& text) const;
    bool folds() const;
    // Both texts prepared. Where sort keys work, this orders as their keys do; elsewhere as
    // compare() does.
    int compare(QStringView a, QStringView b) const;

   private:
    std::unique_ptr<const Collation> m_own;
    const Collation* m_collation;
  };
  // Merges the sorted runs of order that begin at bounds (its last element the end of the
  // last run) into one, neighbours first, so that equal items keep their order; buffer has
  // room for as many items as order. The merges of a round run on threads of their own,
  // each comparing with a less that makeLess made on it.
  using Less = std::function<bool(qsizetype, qsizetype)>;
  static void mergeRuns(qsizetype* order, qsizetype* buffer, std::vector<qsizetype> bounds,
                        const std::function<Less()>& makeLess);
};
