#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

// Reading zpContacts.csv: one contact a line, fields separated by commas. The list it builds
// holds entries "display name=numbers text", sorted without regard to letter case.
class ContactsImport {
 public:
  // The fields of one line, as many as the line has. A line whose first character is a
  // double quote is read as a CSV line (quotes protect commas, "" stands for one quote);
  // any other line is split at every comma. At most maxFields are returned.
  static QStringList fields(QStringView line, int maxFields = 11);
  // Ten characters beginning with 0: five pairs; ten others: (abc) def-ghij; any other
  // length: unchanged.
  static QString formatNumber(const QString& number);
  // The list entry of one line, or an empty text when the line lists no contact.
  static QString entryOf(QStringView line);
  // The sorted entries of a whole file's text (CR, LF or CR LF line ends).
  static QStringList entriesOf(QStringView text);
  // Reads the file (Windows-1252, or UTF-8 after a byte-order mark); a file that cannot be
  // read gives no entries.
  static QStringList readFile(const QString& path);
  // Sorts entries case-insensitively in the system's order, keeping equal entries.
  static void sortEntries(QStringList& entries);
  // The text before the "=" that begins the numbers text (the first "=" a number's label
  // follows, so that a name may hold an "=" of its own).
  static QString nameOf(const QString& entry);
  // nameOf each entry, in their order (a long list in parts, on several threads).
  static QStringList namesOf(const QStringList& entries);
  // The numbers of the first entry whose name equals name without regard to letter case,
  // one per line.
  static QStringList numbersOf(const QStringList& entries, const QString& name);
  // For each name, the index of the first name equal to it without regard to letter case,
  // so that a selection finds its entry at once in a long list.
  static QVector<qsizetype> firstOfEqualNames(const QStringList& names);
  // The numbers of entries[index], one per line.
  static QStringList numbersAt(const QStringList& entries, qsizetype index);
};
