#pragma once
#include <QCollatorSortKey>
#include <QString>
#include <QStringList>
#include <functional>

// Alphabetical order without regard to letter case, in the system's order, as the sorted
// lists of the program keep it. A sort makes one collation key per text.
class ZpCaselessOrder {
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
};
