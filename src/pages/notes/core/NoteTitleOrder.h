#pragma once
#include <QString>
#include <QStringList>

// The order of the notes list: alphabetical in the system's order, without regard to letter
// case, with the placeholder of a note not yet saved.
class NoteTitleOrder {
 public:
  static QString placeholder() { return QStringLiteral("[NEW ITEM]"); }
  static bool lessThan(const QString& a, const QString& b);
  // Where title goes in an already sorted list: after every entry that does not sort after it.
  static int insertPosition(const QStringList& sorted, const QString& title);
  static QStringList sorted(QStringList titles);
};
