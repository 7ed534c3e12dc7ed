#include "pages/contacts/core/ContactsImport.h"

#include <QFile>
#include <QHash>
#include <vector>

#include "common/ZpCaselessOrder.h"
#include "common/ZpText.h"

namespace {
const QChar kQuote = QLatin1Char('"');
const QChar kComma = QLatin1Char(',');
// The labels of the numbers text, in their order.
const QLatin1String kWork("Work:  "), kHome("Home: "), kCell("Cell:    ");

QStringList plainFields(QStringView line, int maxFields) {
  QStringList out;
  qsizetype start = 0;
  while (out.size() < maxFields) {
    const qsizetype comma = line.indexOf(kComma, start);
    if (comma < 0) {
      out << line.mid(start).toString();
      break;
    }
    out << line.mid(start, comma - start).toString();
    start = comma + 1;
  }
  return out;
}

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
}  // namespace

QStringList ContactsImport::fields(QStringView line, int maxFields) {
  if (!line.isEmpty() && line.front() == kQuote) return csvFields(line, maxFields);
  return plainFields(line, maxFields);
}

QString ContactsImport::formatNumber(const QString& number) {
  if (number.size() != 10) return number;
  if (number.front() == QLatin1Char('0')) {
    QString out;
    for (int i = 0; i < 10; i += 2) {
      if (i) out += QLatin1Char(' ');
      out += number.mid(i, 2);
    }
    return out;
  }
  return QLatin1Char('(') + number.mid(0, 3) + QStringLiteral(") ") + number.mid(3, 3) +
         QLatin1Char('-') + number.mid(6, 4);
}

QString ContactsImport::entryOf(QStringView line) {
  const QStringList f = fields(line, 11);
  auto field = [&f](int i) { return i < f.size() ? f[i] : QString(); };
  QString name = field(0) + QStringLiteral(", ") + field(1);
  if (name.startsWith(QStringLiteral(", "))) name.remove(0, 2);
  const QString work = field(6), home = field(7), cell = field(10);
  if (work.isEmpty() && home.isEmpty() && cell.isEmpty()) return QString();
  QStringList numbers;
  if (!work.isEmpty()) numbers << kWork + formatNumber(work);
  if (!home.isEmpty()) numbers << kHome + formatNumber(home);
  if (!cell.isEmpty()) numbers << kCell + formatNumber(cell);
  return name + QLatin1Char('=') + numbers.join(kComma);
}

namespace {
// The entries of a text's lines, in file order.
QStringList unsortedEntries(QStringView text) {
  const qsizetype n = text.size();
  // A long file is read in parts, each from the first line that begins in it.
  auto lineStart = [&](qsizetype at) {
    while (at > 0 && at < n && text[at - 1] != QLatin1Char('\r') &&
           text[at - 1] != QLatin1Char('\n'))
      ++at;
    return qMin(at, n);
  };
  const qsizetype lines = qMax<qsizetype>(1, n / 40);  // about as many as the text holds
  std::vector<QStringList> parts(size_t(ZpCaselessOrder::parts(lines)));
  ZpCaselessOrder::inParts(lines, [&](int part, qsizetype from, qsizetype to) {
    QStringList& entries = parts[size_t(part)];
    qsizetype start = lineStart(from * n / lines);
    const qsizetype stop = lineStart(to * n / lines);
    while (start < stop) {
      qsizetype end = start;
      while (end < n && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n')) ++end;
      if (end > start) {
        const QString entry = ContactsImport::entryOf(text.mid(start, end - start));
        if (!entry.isEmpty()) entries << entry;
      }
      if (end < n && text[end] == QLatin1Char('\r') && end + 1 < n &&
          text[end + 1] == QLatin1Char('\n'))
        ++end;
      start = end + 1;
    }
  });
  QStringList entries;
  for (QStringList& p : parts) entries += std::move(p);
  return entries;
}
}  // namespace

QStringList ContactsImport::entriesOf(QStringView text) {
  QStringList entries = unsortedEntries(text);
  sortEntries(entries);
  return entries;
}

QStringList ContactsImport::readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList entries;
  {
    const QString text = ZpText::decodeFile(file.readAll());
    entries = unsortedEntries(text);
  }  // the text goes before the sort's keys come
  sortEntries(entries);
  return entries;
}

void ContactsImport::sortEntries(QStringList& entries) {
  ZpCaselessOrder::sort(entries);
}

// Where the numbers text begins: at the first "=" that a number's label follows. A name may
// hold an "=" of its own ("Smith=Jones, Ann"), and the first "=" would then cut it short and
// show the rest of the name among the numbers; -1 when there are no numbers.
static qsizetype separatorOf(QStringView entry) {
  for (qsizetype eq = entry.indexOf(QLatin1Char('=')); eq >= 0;
       eq = entry.indexOf(QLatin1Char('='), eq + 1)) {
    const QStringView rest = entry.mid(eq + 1);
    for (QLatin1String label : {kWork, kHome, kCell})
      if (rest.startsWith(label)) return eq;
  }
  return entry.indexOf(QLatin1Char('='));
}

QString ContactsImport::nameOf(const QString& entry) {
  const qsizetype eq = separatorOf(entry);
  return eq < 0 ? entry : entry.left(eq);
}

QStringList ContactsImport::namesOf(const QStringList& entries) {
  QStringList names(entries.size());
  QString* out = names.data();
  ZpCaselessOrder::inParts(entries.size(), [&](int, qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i) out[i] = nameOf(entries[i]);
  });
  return names;
}

QVector<qsizetype> ContactsImport::firstOfEqualNames(const QStringList& names) {
  const qsizetype n = names.size();
  // By the hash of the case-folded name, so that a long list keeps no folded copy of its
  // names; the hashes are taken in parts.
  std::vector<size_t> hashes(static_cast<size_t>(n));
  ZpCaselessOrder::inParts(n, [&](int, qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i) hashes[size_t(i)] = qHash(names[i].toCaseFolded());
  });
  QVector<qsizetype> first(n);
  QMultiHash<size_t, qsizetype> seen;
  seen.reserve(n);
  for (qsizetype i = 0; i < n; ++i) {
    const size_t h = hashes[size_t(i)];
    first[i] = i;
    for (auto it = seen.constFind(h); it != seen.cend() && it.key() == h; ++it)
      if (names[*it].toCaseFolded() == names[i].toCaseFolded()) first[i] = *it;
    if (first[i] == i) seen.insert(h, i);
  }
  return first;
}

QStringList ContactsImport::numbersAt(const QStringList& entries, qsizetype index) {
  if (index < 0 || index >= entries.size()) return {};
  const QString& e = entries[index];
  const qsizetype eq = separatorOf(e);
  return eq < 0 ? QStringList() : e.mid(eq + 1).split(kComma);
}

QStringList ContactsImport::numbersOf(const QStringList& entries, const QString& name) {
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const qsizetype eq = separatorOf(entries[i]);
    const QStringView entryName = QStringView(entries[i]).left(eq < 0 ? entries[i].size() : eq);
    if (entryName.compare(name, Qt::CaseInsensitive) == 0) return numbersAt(entries, i);
  }
  return {};
}
