#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <utility>
#include <vector>

// The contacts of one file, kept small for a long list: the file's bytes once, and for each
// listed contact where its line begins, in the list's order (the entries "display
// name=numbers text" sorted without regard to letter case, equal ones in file order). A
// row's name and numbers are read from its line when they are asked for.
class ContactsStore {
 public:
  ContactsStore() = default;
  // The contacts of a file's bytes: Windows-1252, or UTF-8 after a byte-order mark. A long
  // file is read and sorted in parts, on several threads.
  static ContactsStore fromBytes(QByteArray bytes);
  // A file that cannot be read gives none.
  static ContactsStore fromFile(const QString& path);
  static ContactsStore fromText(QStringView text);

  qsizetype size() const { return qsizetype(m_lines.size()); }
  bool isEmpty() const { return m_lines.empty(); }
  QString name(qsizetype row) const;
  // The name's first maxChars characters (all of a shorter one), read from no more of the
  // line than they take.
  QString namePrefix(qsizetype row, qsizetype maxChars) const;
  // Whether the name begins with prefix without regard to case (as QString::startsWith
  // has it); most rows tell by their line's first character.
  bool nameStartsWith(qsizetype row, QStringView prefix) const;
  QString entry(qsizetype row) const;
  QStringList entries() const;
  // The first row whose name equals row's without regard to letter case.
  qsizetype firstOfName(qsizetype row) const;
  // What a selection of row shows: the numbers of the first entry of its name, one a line.
  QStringList numbersShown(qsizetype row) const;

 private:
  // Finds and sorts the listed lines of m_bytes from begin on.
  void index(qsizetype begin);
  QString lineText(qsizetype row, qsizetype maxBytes = -1) const;

  QByteArray m_bytes;
  bool m_utf8 = false;
  std::vector<qint64> m_lines;  // per row, where its line begins in m_bytes
  // (row, first row of its name), sorted, for the rows that are not the first of their name.
  std::vector<std::pair<qsizetype, qsizetype>> m_laterOfName;
};
