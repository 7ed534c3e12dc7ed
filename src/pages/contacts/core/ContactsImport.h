#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>

// The lines of zpContacts.csv: one contact a line, fields separated by commas. A listed line
// gives the entry "display name=numbers text"; ContactsStore keeps the list, sorted by those
// entries.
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
  // The parts of one line that the list shows.
  class Line {
   public:
    explicit Line(QStringView line);
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    // Appends the display name: field 0, ", ", field 1 (field 1 alone when field 0 is
    // empty).
    void appendName(QString& out) const;
    // Appends the entry; false (and nothing appended) when the line has no number. The
    // entry's name is its first nameLength characters.
    bool appendEntry(QString& out, qsizetype* nameLength = nullptr) const;
    // The numbers text split at its commas ("Work:  " and the number shown, ...).
    QStringList numbers() const;

   private:
    QStringView field(int i) const { return i < m_count ? m_fields[i] : QStringView(); }
    QStringList m_unquoted;  // a CSV line's fields, which the views then point into
    QStringView m_fields[11];
    int m_count = 0;
  };
};
