#pragma once
#include <QCollatorSortKey>
#include <QString>
#include <QStringList>

// Alphabetical order without regard to letter case, in the system's order, as the sorted
// lists of the program keep it. A sort makes one collation key per text.
class ZpCaselessOrder {
 public:
  static QCollatorSortKey key(const QString& text);
  static int compare(const QString& a, const QString& b);
  // Equal texts keep their order.
  static void sort(QStringList& texts);
};
