#include "pages/contacts/core/ContactsStore.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <numeric>

#include "common/ZpCaselessOrder.h"
#include "common/ZpText.h"
#include "pages/contacts/core/ContactsImport.h"

namespace {
bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// Windows-1252 to UTF-16 byte by byte, as ZpText reads the code page.
const std::array<char16_t, 256>& cp1252Table() {
  static const std::array<char16_t, 256> table = [] {
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i) all[i] = char(i);
    const QString text = ZpText::fromCp1252(all);
    std::array<char16_t, 256> t{};
    for (int i = 0; i < 256; ++i) t[size_t(i)] = text[i].unicode();
    return t;
  }();
  return table;
}

// Into out, whose room is used again.
void decode(const char* d, qsizetype n, bool utf8, QString& out) {
  if (utf8) {
    out = ZpText::fromUtf8(QByteArrayView(d, n));
    return;
  }
  const std::array<char16_t, 256>& table = cp1252Table();
  out.resize(n);
  QChar* o = out.data();
  for (qsizetype i = 0; i < n; ++i) o[i] = QChar(table[uchar(d[i])]);
}
}  // namespace

ContactsStore ContactsStore::fromBytes(QByteArray bytes) {
  ContactsStore store;
  const qsizetype begin = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  store.m_utf8 = begin > 0;
  store.m_bytes = std::move(bytes);
  store.index(begin);
  return store;
}

ContactsStore ContactsStore::fromFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Read into an array of the file's size: the store keeps it, and readAll() would make it
  // up to twice as large.
  const qint64 size = file.size();
  QByteArray bytes(qsizetype(size), Qt::Uninitialized);
  const qint64 got = file.read(bytes.data(), size);
  bytes.resize(qsizetype(qMax<qint64>(got, 0)));
  if (got == size) bytes += file.readAll();  // what a file that grew meanwhile holds beyond
  return fromBytes(std::move(bytes));
}

ContactsStore ContactsStore::fromText(QStringView text) {
  ContactsStore store;
  store.m_utf8 = true;
  store.m_bytes = text.toUtf8();
  store.index(0);
  return store;
}

void ContactsStore::index(qsizetype begin) {
  const char* d = m_bytes.constData();
  const qsizetype n = m_bytes.size();
  // A long file is read in parts, each from the first line that begins in it. The lines are
  // counted first, so that the arrays for the whole file are made once, here: the threads
  // that fill them keep nothing of their own afterwards.
  const qsizetype lines = qMax<qsizetype>(1, (n - begin) / 40);  // about as many as it holds
  auto lineStart = [&](qsizetype part) {
    qsizetype at = begin + part * (n - begin) / lines;
    while (at > begin && at < n && !isLineEnd(d[at - 1])) ++at;
    return qMin(at, n);
  };
  // Calls visit(start, end) for each line of a part that is not empty.
  auto eachLine = [&](qsizetype from, qsizetype to, const auto& visit) {
    const qsizetype stop = lineStart(to);
    for (qsizetype start = lineStart(from); start < stop;) {
      qsizetype end = start;
      while (end < n && !isLineEnd(d[end])) ++end;
      if (end > start) visit(start, end);
      start = end + 1;  // the LF of a CR LF then begins an empty line
    }
  };
  const bool folds = ZpCaselessOrder::Comparer().folds();
  // An entry is at most its line, a comma made ", ", an "=" and three labels with their
  // separators and the regrouping's four characters; case folding can triple it.
  const qsizetype perLine = 45, growth = folds ? 3 : 1;
  const int parts = ZpCaselessOrder::parts(lines);
  std::vector<qsizetype> base(size_t(parts) + 1, 0), room(size_t(parts) + 1, 0);
  ZpCaselessOrder::inParts(lines, [&](int p, qsizetype from, qsizetype to) {
    qsizetype count = 0, size = 0;
    eachLine(from, to, [&](qsizetype start, qsizetype end) {
      ++count;
      size += (end - start + perLine) * growth;
    });
    base[size_t(p) + 1] = count;
    room[size_t(p) + 1] = size;
  });
  std::partial_sum(base.begin(), base.end(), base.begin());
  std::partial_sum(room.begin(), room.end(), room.begin());
  const qsizetype total = base.back();

  // For each part's listed lines, from its base on: where the line begins, the hash of its
  // name without regard to case, and its entry as the comparer takes it, in one text. All
  // of it is one block, which goes back to the system whole when it is freed (a thread's
  // heap would keep what it held), and whose room past what the entries take is never
  // touched.
  struct Pair {
    qint64 first, second;  // an entry's place and size in the text; after the sort a hash and a row
  };
  const size_t cells = size_t(total);
  const std::unique_ptr<std::byte[]> block(
      new std::byte[cells * (4 * sizeof(qint64) + sizeof(Pair)) +
                    size_t(room.back()) * sizeof(char16_t)]);
  qsizetype* const order = reinterpret_cast<qsizetype*>(block.get());
  qsizetype* const buffer = order + cells;  // for the merges
  qint64* const starts = reinterpret_cast<qint64*>(buffer + cells);
  size_t* const hashes = reinterpret_cast<size_t*>(starts + cells);
  Pair* const pairs = reinterpret_cast<Pair*>(hashes + cells);
  char16_t* const text = reinterpret_cast<char16_t*>(pairs + cells);
  std::vector<qsizetype> listed(static_cast<size_t>(parts));
  auto entryAt = [&](qsizetype i) { return QStringView(text + pairs[i].first, pairs[i].second); };
  // Equal entries in file order: no sort needs room of its own.
  auto lessWith = [&entryAt](const ZpCaselessOrder::Comparer& comparer) {
    return [&comparer, &entryAt](qsizetype a, qsizetype b) {
      const int c = comparer.compare(entryAt(a), entryAt(b));
      return c < 0 || (c == 0 && a < b);
    };
  };
  ZpCaselessOrder::inParts(lines, [&](int p, qsizetype from, qsizetype to) {
    const ZpCaselessOrder::Comparer comparer;
    QString line, entry;
    const qsizetype first = base[size_t(p)];
    qsizetype i = first, at = room[size_t(p)];
    eachLine(from, to, [&](qsizetype start, qsizetype end) {
      decode(d + start, end - start, m_utf8, line);
      qsizetype nameLength = 0;
      entry.resize(0);
      if (!ContactsImport::Line(line).appendEntry(entry, &nameLength)) return;
      starts[i] = start;
      hashes[i] = qHash(QStringView(entry).left(nameLength).toString().toCaseFolded());
      comparer.prepare(entry);
      std::copy(entry.utf16(), entry.utf16() + entry.size(), text + at);
      pairs[i] = {at, entry.size()};
      at += entry.size();
      order[i] = i;
      ++i;
    });
    listed[size_t(p)] = i - first;
    std::sort(order + first, order + i, lessWith(comparer));
  });
  // The parts' sorted runs side by side, then merged.
  std::vector<qsizetype> bounds{0};
  qsizetype count = 0;
  for (int p = 0; p < parts; ++p) {
    std::move(order + base[size_t(p)], order + base[size_t(p)] + listed[size_t(p)], order + count);
    count += listed[size_t(p)];
    bounds.push_back(count);
  }
  ZpCaselessOrder::mergeRuns(order, buffer, bounds, [&lessWith]() -> ZpCaselessOrder::Less {
    auto comparer = std::make_shared<const ZpCaselessOrder::Comparer>();
    return [comparer, less = lessWith(*comparer)](qsizetype a, qsizetype b) { return less(a, b); };
  });

  m_lines.resize(size_t(count));
  for (qsizetype row = 0; row < count; ++row) {
    const qsizetype i = order[row];
    m_lines[size_t(row)] = starts[i];
    pairs[row] = {qint64(hashes[i]), row};
  }

  // The rows by the upper half of their names' hashes, in four passes of a byte each that
  // keep the rows in order, through the text's room. Rows of one half-hash whose names are
  // equal without regard to case then point to the first of them. (Passes of two bytes
  // would count in half a megabyte, which a short list would keep resident for nothing.)
  auto half = [](const Pair& p) { return quint64(p.first) >> 32; };
  auto pass = [count, &half](const Pair* from, Pair* to, int shift) {
    std::array<qsizetype, 257> at{};
    auto digit = [&](const Pair& p) { return size_t((half(p) >> shift) & 0xff); };
    for (qsizetype i = 0; i < count; ++i) ++at[digit(from[i]) + 1];
    std::partial_sum(at.begin(), at.end(), at.begin());
    for (qsizetype i = 0; i < count; ++i) to[at[digit(from[i])]++] = from[i];
  };
  Pair* const spare = reinterpret_cast<Pair*>(text);
  pass(pairs, spare, 0);
  pass(spare, pairs, 8);
  pass(pairs, spare, 16);
  pass(spare, pairs, 24);
  for (qsizetype a = 0; a < count;) {
    qsizetype b = a + 1;
    while (b < count && half(pairs[b]) == half(pairs[a])) ++b;
    if (b - a > 1) {
      std::vector<std::pair<QString, qsizetype>> names;
      for (qsizetype i = a; i < b; ++i)
        names.emplace_back(name(pairs[i].second).toCaseFolded(), pairs[i].second);
      std::sort(names.begin(), names.end());
      qsizetype first = names.front().second;
      for (size_t i = 1; i < names.size(); ++i) {
        if (names[i].first == names[i - 1].first)
          m_laterOfName.emplace_back(names[i].second, first);
        else
          first = names[i].second;
      }
    }
    a = b;
  }
  std::sort(m_laterOfName.begin(), m_laterOfName.end());
}

QString ContactsStore::lineText(qsizetype row, qsizetype maxBytes) const {
  const char* d = m_bytes.constData();
  const qsizetype start = m_lines[size_t(row)];
  const qsizetype limit = maxBytes < 0 ? m_bytes.size() : qMin(m_bytes.size(), start + maxBytes);
  qsizetype end = start;
  while (end < limit && !isLineEnd(d[end])) ++end;
  QString text;
  decode(d + start, end - start, m_utf8, text);
  return text;
}

QString ContactsStore::name(qsizetype row) const {
  return namePrefix(row, std::numeric_limits<qsizetype>::max());
}

QString ContactsStore::namePrefix(qsizetype row, qsizetype maxChars) const {
  if (row < 0 || row >= size()) return {};
  // A plain line's name takes no more bytes than the line's comma and four for each of its
  // characters (one in Windows-1252); a quoted line is read whole.
  const bool whole = m_bytes[m_lines[size_t(row)]] == '"' || maxChars >= m_bytes.size() / 4;
  QString out;
  ContactsImport::Line(lineText(row, whole ? -1 : 4 * (maxChars + 2))).appendName(out);
  out.truncate(maxChars);
  return out;
}

bool ContactsStore::nameStartsWith(qsizetype row, QStringView prefix) const {
  if (row < 0 || row >= size()) return false;
  if (prefix.isEmpty()) return true;
  // A plain line's name begins with its first byte, or after its comma when field 0 is empty.
  const char* line = m_bytes.constData() + m_lines[size_t(row)];
  const char* first = *line == ',' ? line + 1 : line;
  const char16_t wanted = prefix.front().unicode();
  if (*line != '"' && first < m_bytes.constData() + m_bytes.size() && !isLineEnd(*first) &&
      *first != ',' && !QChar::isSurrogate(wanted) && (!m_utf8 || uchar(*first) < 0x80)) {
    const QChar c(cp1252Table()[uchar(*first)]);
    if (c.toCaseFolded() != QChar(wanted).toCaseFolded()) return false;
  }
  return namePrefix(row, prefix.size() + 1).startsWith(prefix, Qt::CaseInsensitive);
}

QString ContactsStore::entry(qsizetype row) const {
  if (row < 0 || row >= size()) return {};
  QString out;
  ContactsImport::Line(lineText(row)).appendEntry(out);
  return out;
}

QStringList ContactsStore::entries() const {
  QStringList out;
  out.reserve(size());
  for (qsizetype row = 0; row < size(); ++row) out << entry(row);
  return out;
}

qsizetype ContactsStore::firstOfName(qsizetype row) const {
  const auto it = std::lower_bound(m_laterOfName.begin(), m_laterOfName.end(),
                                   std::pair<qsizetype, qsizetype>(row, -1));
  return it != m_laterOfName.end() && it->first == row ? it->second : row;
}

QStringList ContactsStore::numbersShown(qsizetype row) const {
  if (row < 0 || row >= size()) return {};
  return ContactsImport::Line(lineText(firstOfName(row))).numbers();
}
