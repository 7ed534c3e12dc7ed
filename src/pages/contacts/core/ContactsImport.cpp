#include "pages/contacts/core/ContactsImport.h"

namespace {
const QChar kQuote = QLatin1Char('"');
const QChar kComma = QLatin1Char(',');
// The labels of the numbers text, in their order, and the fields of their numbers.
const QLatin1String kLabels[] = {QLatin1String("Work:  "), QLatin1String("Home: "),
                                 QLatin1String("Cell:    ")};
const int kNumberFields[] = {6, 7, 10};

QStringList csvFields(QStringView line, int maxFields) {
  QStringList out;
  qsizetype i = 0;
  const qsizetype n = line.size();
  while (out.size() < maxFields) {
    QString field;
    if (i < n && line[i] == kQuote) {
      ++i;
      while (i < n) {
        if (line[i] == kQuote) {
          if (i + 1 < n && line[i + 1] == kQuote) {
            field += kQuote;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        const qsizetype next = line.indexOf(kQuote, i);
        const qsizetype end = next < 0 ? n : next;
        field += line.mid(i, end - i);
        i = end;
      }
    }
    // Text after a closing quote (or an unquoted field) runs to the next comma.
    const qsizetype comma = line.indexOf(kComma, i);
    const qsizetype end = comma < 0 ? n : comma;
    field += line.mid(i, end - i);
    out << field;
    if (comma < 0) break;
    i = comma + 1;
  }
  return out;
}

// Splits a plain line at its commas into at most max fields, each given to add.
template <typename Add>
void splitPlain(QStringView line, int max, Add add) {
  qsizetype start = 0;
  for (int count = 0; count < max; ++count) {
    const qsizetype comma = line.indexOf(kComma, start);
    if (comma < 0) {
      add(line.mid(start));
      break;
    }
    add(line.mid(start, comma - start));
    start = comma + 1;
  }
}

void appendNumber(QStringView number, QString& out) {
  if (number.size() != 10) {
    out += number;
  } else if (number.front() == QLatin1Char('0')) {
    for (int i = 0; i < 10; i += 2) {
      if (i) out += QLatin1Char(' ');
      out += number.mid(i, 2);
    }
  } else {
    out += QLatin1Char('(');
    out += number.mid(0, 3);
    out += QLatin1String(") ");
    out += number.mid(3, 3);
    out += QLatin1Char('-');
    out += number.mid(6, 4);
  }
}
}  // namespace

QStringList ContactsImport::fields(QStringView line, int maxFields) {
  if (!line.isEmpty() && line.front() == kQuote) return csvFields(line, maxFields);
  QStringList out;
  splitPlain(line, maxFields, [&out](QStringView f) { out << f.toString(); });
  return out;
}

QString ContactsImport::formatNumber(const QString& number) {
  QString out;
  appendNumber(number, out);
  return out;
}

ContactsImport::Line::Line(QStringView line) {
  if (!line.isEmpty() && line.front() == kQuote) {
    m_unquoted = csvFields(line, 11);
    for (const QString& f : std::as_const(m_unquoted)) m_fields[m_count++] = f;
  } else {
    splitPlain(line, 11, [this](QStringView f) { m_fields[m_count++] = f; });
  }
}

void ContactsImport::Line::appendName(QString& out) const {
  // Field 0 + ", " + field 1, less a leading ", " (which only an empty field 0 leaves, or a
  // quoted one that begins with it).
  const QStringView first = field(0);
  if (first.isEmpty()) {
    out += field(1);
  } else if (first.startsWith(QLatin1String(", "))) {
    out += first.mid(2);
    out += QLatin1String(", ");
    out += field(1);
  } else {
    out += first;
    out += QLatin1String(", ");
    out += field(1);
  }
}

bool ContactsImport::Line::appendEntry(QString& out, qsizetype* nameLength) const {
  bool any = false;
  for (int f : kNumberFields) any = any || !field(f).isEmpty();
  if (!any) return false;
  const qsizetype before = out.size();
  appendName(out);
  if (nameLength) *nameLength = out.size() - before;
  QChar separator = QLatin1Char('=');
  for (int i = 0; i < 3; ++i) {
    const QStringView number = field(kNumberFields[i]);
    if (number.isEmpty()) continue;
    out += separator;
    out += kLabels[i];
    appendNumber(number, out);
    separator = kComma;
  }
  return true;
}

QStringList ContactsImport::Line::numbers() const {
  // The numbers text split at its commas: a quoted number's own comma too.
  QString entry;
  qsizetype nameLength = 0;
  if (!appendEntry(entry, &nameLength)) return {};
  return entry.mid(nameLength + 1).split(kComma);
}

QString ContactsImport::entryOf(QStringView line) {
  QString out;
  Line(line).appendEntry(out);
  return out;
}
