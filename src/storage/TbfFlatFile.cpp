#include "storage/TbfFlatFile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <QVarLengthArray>
#include <QVector>
#include <list>
#include <map>
#include <memory>
#include <optional>

#include "common/ZpFileNames.h"
#include "common/ZpText.h"
#include "storage/ZpWholeFile.h"

TbfWriteError::TbfWriteError(const QString& fileName)
    : std::runtime_error(QStringLiteral("Unable to write to %1")
                             .arg(QDir::toNativeSeparators(fileName))
                             .toStdString()) {}

QString TbfWriteError::message() const {
  return QString::fromStdString(what());
}

TbfIoError::TbfIoError(const QString& text) : std::runtime_error(text.toStdString()) {}

QString TbfIoError::message() const {
  return QString::fromStdString(what());
}

namespace {

bool isBlank(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

QStringView trimBlanks(QStringView s) {
  qsizetype b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.mid(b, e - b);
}

// A value as the profile service hands it back: trimmed, one pair of enclosing quotes off.
QString readValue(QStringView v) {
  if (v.size() >= 2 && (v[0] == QLatin1Char('"') || v[0] == QLatin1Char('\'')) &&
      v[v.size() - 1] == v[0])
    v = v.mid(1, v.size() - 2);
  return v.toString();
}

enum class Kind { Other, Section, Key };

struct Line {
  Kind kind = Kind::Other;
  QStringView name;   // section or key name, trimmed
  QStringView value;  // key value, trimmed, quotes still on
};

Line classify(QStringView raw) {
  Line out;
  const QStringView s = trimBlanks(raw);
  if (s.isEmpty() || s[0] == QLatin1Char(';')) return out;
  if (s[0] == QLatin1Char('[')) {
    const qsizetype close = s.lastIndexOf(QLatin1Char(']'));
    if (close > 0) {
      out.kind = Kind::Section;
      out.name = trimBlanks(s.mid(1, close - 1));
      return out;
    }
  }
  const qsizetype eq = s.indexOf(QLatin1Char('='));
  if (eq < 0) {
    // A line without "=" is a key without a value, as the profile service sees it.
    out.kind = Kind::Key;
    out.name = s;
    return out;
  }
  out.name = trimBlanks(s.left(eq));
  if (out.name.isEmpty()) return out;
  out.kind = Kind::Key;
  out.value = trimBlanks(s.mid(eq + 1));
  return out;
}

// Windows-1252 unless the file starts with a UTF-8 byte-order mark; the common case of
// plain ASCII takes the fast Latin-1 path.
QString decode(const QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return ZpText::decodeFile(bytes);
  QString text = QString::fromLatin1(bytes);
  bool high = false;
  for (char b : bytes) high |= (b & 0x80) != 0;
  if (!high) return text;
  for (QChar& c : text)
    if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
      c = ZpText::fromCp1252(QByteArray(1, char(c.unicode())))[0];
  return text;
}

QByteArray encode(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x80) return ZpText::encodeFile(text);
  return text.toLatin1();
}

struct Section {
  QStringView name;
  int header = 0;
  int end = 0;  // exclusive: the next header or the end of the file
  QVarLengthArray<int, 8> keys;
};

// The file's text as lines, with its sections found. Lines are views into the text read
// or into the lines added since; lines before the first section belong to no record and
// are kept as they are.
class Profile {
 public:
  QVector<QStringView> lines;
  QVector<Line> info;  // each line classified once; its views point into stable storage
  QVector<Section> sections;

  void setText(QString text) {
    m_text = std::move(text);
    const QStringView all(m_text);
    lines.clear();
    info.clear();
    lines.reserve(all.size() / 24 + 1);
    info.reserve(all.size() / 24 + 1);
    qsizetype from = 0;
    while (from < all.size()) {
      qsizetype nl = all.indexOf(QLatin1Char('\n'), from);
      if (nl < 0) nl = all.size();
      QStringView l = all.mid(from, nl - from);
      if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
      lines.append(l);
      info.append(classify(l));
      from = nl + 1;
    }
    scan();
  }

  QString text() const {
    qsizetype n = 0;
    for (QStringView l : lines) n += l.size() + 2;
    QString out;
    out.reserve(n);
    for (QStringView l : lines) {
      out += l;
      out += QLatin1String("\r\n");
    }
    return out;
  }

  void scan() {
    sections.clear();
    for (int i = 0; i < lines.size(); ++i) {
      const Line& l = info[i];
      if (l.kind == Kind::Section) {
        if (!sections.isEmpty()) sections.last().end = i;
        Section s;
        s.name = l.name;
        s.header = i;
        sections.append(s);
      } else if (l.kind == Kind::Key && !sections.isEmpty()) {
        sections.last().keys.append(i);
      }
    }
    if (!sections.isEmpty()) sections.last().end = int(lines.size());
  }

  // The profile service reads the first section of a name.
  const Section* find(const QString& name) const {
    const QStringView n = trimBlanks(name);
    for (const Section& s : sections)
      if (n.compare(s.name, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
  }

  // Key name (case-folded) -> line of its first occurrence.
  QHash<QString, int> keyIndex(const Section& s) const {
    QHash<QString, int> out;
    out.reserve(s.keys.size());
    for (int i : s.keys) {
      const QString k = info[i].name.toString().toCaseFolded();
      if (!out.contains(k)) out.insert(k, i);
    }
    return out;
  }

  bool eraseAll(const QString& name) {
    const QStringView n = trimBlanks(name);
    bool changed = false;
    for (int i = int(sections.size()) - 1; i >= 0; --i) {
      const Section& s = sections[i];
      if (n.compare(s.name, Qt::CaseInsensitive) != 0) continue;
      lines.erase(lines.begin() + s.header, lines.begin() + s.end);
      info.erase(info.begin() + s.header, info.begin() + s.end);
      changed = true;
    }
    if (changed) scan();
    return changed;
  }

  bool write(const QString& name, const QStringList& values) {
    if (values.isEmpty()) return false;
    const Section* s = find(name);
    if (!s) {
      append(own(QLatin1Char('[') + name + QLatin1Char(']')));
      for (int i = 0; i < values.size(); ++i)
        append(own(TbfFlatFile::lineKey(i) + QLatin1Char('=') + values[i]));
      scan();
      return true;
    }
    const QHash<QString, int> index = keyIndex(*s);
    QVector<QStringView> added;
    for (int i = 0; i < values.size(); ++i) {
      const QString key = TbfFlatFile::lineKey(i);
      const int at = index.value(key, -1);
      if (at < 0) {
        added.append(own(key + QLatin1Char('=') + values[i]));
      } else {
        lines[at] = own(info[at].name.toString() + QLatin1Char('=') + values[i]);
        info[at] = classify(lines[at]);
      }
    }
    const int at = (s->keys.isEmpty() ? s->header : s->keys.last()) + 1;
    lines.insert(at, added.size(), QStringView());
    info.insert(at, added.size(), Line());
    for (int i = 0; i < added.size(); ++i) {
      lines[at + i] = added[i];
      info[at + i] = classify(added[i]);
    }
    scan();
    return true;
  }

 private:
  void append(QStringView l) {
    lines.append(l);
    info.append(classify(l));
  }
  QStringView own(QString line) {
    m_added.push_back(std::move(line));
    return m_added.back();
  }

  QString m_text;
  std::list<QString> m_added;  // stable storage for the views of new lines
};

enum class Read { Missing, Ok, Refused };

int g_readCount = 0;
int g_scopeDepth = 0;

// What a reading was read from: a file changed on disk since (by another program) is read
// again, also within one action.
struct Stamp {
  qint64 size = -1;
  qint64 modified = 0;
  bool operator==(const Stamp& o) const { return size == o.size && modified == o.modified; }
};

Stamp stampOf(const QString& fileName) {
  const QFileInfo info(fileName);
  if (!info.exists()) return {};
  return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

struct Reading {
  std::shared_ptr<const Profile> profile;
  Stamp stamp;
};

// The readings of the action under way (a ReadScope), by file name.
std::map<QString, Reading>& readings() {
  static std::map<QString, Reading> r;
  return r;
}

Read readBytes(const QString& fileName, QByteArray& bytes) {
  QFile f(fileName);
  // Read whole in one go: the device's own buffer would only copy it once more.
  if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    return f.exists() ? Read::Refused : Read::Missing;
  bytes = f.readAll();
  ++g_readCount;
  return Read::Ok;
}

Read readText(const QString& fileName, QString& text) {
  QByteArray bytes;
  const Read r = readBytes(fileName, bytes);
  if (r == Read::Ok) text = decode(bytes);
  return r;
}

Read readFile(const QString& fileName, Profile& p) {
  QString text;
  const Read r = readText(fileName, text);
  if (r == Read::Ok) p.setText(std::move(text));
  return r;
}

// Reads never fail: a file that cannot be read holds no records, as for the profile service.
std::shared_ptr<const Profile> load(const QString& fileName) {
  if (g_scopeDepth == 0) {
    auto p = std::make_shared<Profile>();
    readFile(fileName, *p);
    return p;
  }
  const Stamp stamp = stampOf(fileName);
  Reading& r = readings()[fileName];
  if (!r.profile || !(r.stamp == stamp)) {
    auto p = std::make_shared<Profile>();
    readFile(fileName, *p);
    r = {std::move(p), stamp};
  }
  return r.profile;
}

void save(const QString& fileName, const QByteArray& bytes) {
  if (!ZpWholeFile::write(fileName, bytes)) throw TbfWriteError(fileName);
}

// Held from the read of a change to its rename. A lock left by a process of this computer
// that ended is taken over at once, and so is one older than any change takes (left on a
// network drive by a computer that went away, or brought by a sync tool, which keeps the
// file's time). A holder that keeps it longer than a change takes is waited for a moment,
// then the change goes on without the lock: it guards against a rare race and must never
// stop a save.
class ChangeLock {
 public:
  explicit ChangeLock(const QString& fileName) : m_lock(TbfFlatFile::lockFileName(fileName)) {
    m_lock.setStaleLockTime(10000);
    QElapsedTimer waited;
    waited.start();
    // Asked again every few milliseconds, not after the lock's own growing pauses, so that
    // a process saving again at once cannot keep a waiting one out.
    while (!m_lock.tryLock(0)) {
      if (m_lock.error() != QLockFile::LockFailedError || waited.hasExpired(3000)) return;
      QThread::msleep(QRandomGenerator::global()->bounded(1, 6));
    }
  }

 private:
  QLockFile m_lock;  // unlocks when destroyed
};

// Read and replace, under the lock: `next` makes the new bytes of the file's bytes, or none
// when nothing changes.
void replace(
    const QString& fileName, TbfChangeObserver* observer,
    const std::function<std::optional<QByteArray>(const QByteArray& current, bool exists)>& next) {
  ChangeLock lock(fileName);
  QByteArray current;
  const Read read = readBytes(fileName, current);
  // Rewriting a file that exists but cannot be read would throw its records away.
  if (read == Read::Refused) throw TbfWriteError(fileName);
  const std::optional<QByteArray> bytes = next(current, read == Read::Ok);
  if (!bytes) return;
  if (observer) observer->beforeChange(fileName, current, read == Read::Ok);
  save(fileName, *bytes);
  if (observer) observer->afterChange(fileName, *bytes);
}

// After a change, the file holds what the change left in p.
void keep(const QString& fileName, std::shared_ptr<const Profile> p) {
  if (g_scopeDepth > 0) readings()[fileName] = {std::move(p), stampOf(fileName)};
}

// A change of records: `edit` says whether it changed anything.
void change(const QString& fileName, TbfChangeObserver* observer,
            const std::function<bool(Profile&)>& edit) {
  readings().erase(fileName);
  auto p = std::make_shared<Profile>();
  replace(fileName, observer,
          [&](const QByteArray& current, bool exists) -> std::optional<QByteArray> {
            if (exists) p->setText(decode(current));
            if (!edit(*p)) return std::nullopt;
            return encode(p->text());
          });
  keep(fileName, std::move(p));
}

// The key lines of the first section named `record`, found in one pass over the text: the
// read of one record, at every step through the notes or the days, lists no other section.
void scanRecord(QStringView all, const QString& record, QVector<Line>& keys) {
  const QStringView name = trimBlanks(record);
  bool inside = false;
  qsizetype from = 0;
  while (from < all.size()) {
    qsizetype nl = all.indexOf(QLatin1Char('\n'), from);
    if (nl < 0) nl = all.size();
    QStringView l = all.mid(from, nl - from);
    from = nl + 1;
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (!inside) {
      // Outside the record only a section header matters, and it begins with "[".
      qsizetype b = 0;
      while (b < l.size() && isBlank(l[b])) ++b;
      if (b == l.size() || l[b] != QLatin1Char('[')) continue;
    }
    const Line c = classify(l);
    if (c.kind == Kind::Section) {
      if (inside) return;
      inside = name.compare(c.name, Qt::CaseInsensitive) == 0;
    } else if (inside && c.kind == Kind::Key) {
      keys.append(c);
    }
  }
}

// The part of the file from the header of the first section named `record` to the next
// section, decoded; empty when there is no such section. Only header lines are decoded on
// the way: in both encodings of the file a "[" or a line end is the byte it looks like.
QString recordText(const QByteArray& bytes, const QString& record) {
  const bool utf8 = bytes.startsWith("\xEF\xBB\xBF");
  auto text = [&](qsizetype from, qsizetype to) {
    const QByteArray part = bytes.mid(from, to - from);
    return utf8 ? QString::fromUtf8(part) : decode(part);
  };
  const QStringView name = trimBlanks(record);
  qsizetype start = -1;
  for (qsizetype from = utf8 ? 3 : 0; from < bytes.size();) {
    qsizetype nl = bytes.indexOf('\n', from);
    if (nl < 0) nl = bytes.size();
    qsizetype b = from;
    while (b < nl && (bytes[b] == ' ' || bytes[b] == '\t' || bytes[b] == '\r')) ++b;
    if (b < nl && bytes[b] == '[') {
      const QString line = text(from, nl);
      const Line c = classify(line);
      if (c.kind == Kind::Section) {
        if (start >= 0) return text(start, from);
        if (name.compare(c.name, Qt::CaseInsensitive) == 0) start = from;
      }
    }
    from = nl + 1;
  }
  return start >= 0 ? text(start, bytes.size()) : QString();
}

// The key lines of a record in file order, with what their views point into.
struct RecordKeys {
  std::shared_ptr<const Profile> profile;
  QString text;
  QVector<Line> keys;
};

RecordKeys recordKeys(const QString& fileName, const QString& record) {
  RecordKeys r;
  if (g_scopeDepth > 0) {
    r.profile = load(fileName);
    if (const Section* s = r.profile->find(record))
      for (int i : s->keys) r.keys.append(r.profile->info[i]);
  } else {
    QByteArray bytes;
    if (readBytes(fileName, bytes) != Read::Ok) return r;
    r.text = recordText(bytes, record);
    scanRecord(r.text, record, r.keys);
  }
  return r;
}

}  // namespace

TbfFlatFile::TbfFlatFile(const QString& name)
    : m_fileName(ZpFileNames::matchingFile(fxfName(name))) {}

TbfFlatFile::ReadScope::ReadScope() {
  ++g_scopeDepth;
}

TbfFlatFile::ReadScope::~ReadScope() {
  if (--g_scopeDepth == 0) readings().clear();
}

int TbfFlatFile::ReadCount() {
  return g_readCount;
}

QString TbfFlatFile::fxfName(const QString& name) {
  const qsizetype sep =
      qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  QString base = name;
  if (dot > sep) {
    // The extension's text is cut at its first place in the file's own name, never in
    // the directory part, so the file stays in the directory it was given.
    const QString ext = name.mid(dot);
    base = name.left(name.indexOf(ext, sep + 1));
  }
  return base + QStringLiteral(".FXF");
}

QString TbfFlatFile::lineKey(int index) {
  return QString::asprintf("%2.2d", index);
}

QString TbfFlatFile::fileName() const {
  return m_fileName;
}

bool TbfFlatFile::RecordExists(const QString& record) const {
  return LineCount(record) > 0;
}

int TbfFlatFile::LineCount(const QString& record) const {
  return int(recordKeys(m_fileName, record).keys.size());
}

void TbfFlatFile::WriteLines(const QString& record, const QStringList& lines) {
  change(m_fileName, m_observer, [&](Profile& p) { return p.write(record, lines); });
}

void TbfFlatFile::ReadLines(const QString& record, QStringList& lines) const {
  const RecordKeys r = recordKeys(m_fileName, record);
  if (r.keys.isEmpty()) return;
  // Key name (case-folded) -> its first line.
  QHash<QString, qsizetype> index;
  index.reserve(r.keys.size());
  for (qsizetype i = 0; i < r.keys.size(); ++i) {
    const QString k = r.keys[i].name.toString().toCaseFolded();
    if (!index.contains(k)) index.insert(k, i);
  }
  lines.clear();
  for (int i = 0; i < r.keys.size(); ++i) {
    const qsizetype at = index.value(lineKey(i), -1);
    lines.append(at < 0 ? QString() : readValue(r.keys[at].value));
  }
}

void TbfFlatFile::EraseRecord(const QString& record) {
  change(m_fileName, m_observer, [&](Profile& p) { return p.eraseAll(record); });
}

void TbfFlatFile::ReadRecordNames(QStringList& names) const {
  names.clear();
  const std::shared_ptr<const Profile> p = load(m_fileName);
  QSet<QString> seen;
  for (const Section& s : p->sections) {
    // Only the first section of a name counts, as for every other read.
    if (s.name.isEmpty()) continue;
    const QString folded = s.name.toString().toCaseFolded();
    if (seen.contains(folded)) continue;
    seen.insert(folded);
    if (!s.keys.isEmpty()) names.append(s.name.toString());
  }
}

void TbfFlatFile::ReplaceRecords(const QStringList& erase, const QString& record,
                                 const QStringList& lines) {
  change(m_fileName, m_observer, [&](Profile& p) {
    bool changed = false;
    for (const QString& name : erase) changed = p.eraseAll(name) || changed;
    return p.write(record, lines) || changed;
  });
}

void TbfFlatFile::ReplaceWhole(
    const QByteArray& bytes,
    const std::function<void(const QByteArray& current, bool exists)>& first) {
  readings().erase(m_fileName);
  replace(m_fileName, m_observer,
          [&](const QByteArray& current, bool exists) -> std::optional<QByteArray> {
            if (first) first(current, exists);
            return bytes;
          });
}

QString TbfFlatFile::lockFileName(const QString& fileName) {
  return fileName + QStringLiteral(".lock");
}

int TbfFlatFile::FileSizeK(const QString& fileName) {
  QFile f(fileName);
  if (!f.exists()) return 0;
  if (!f.open(QIODevice::ReadOnly))
    throw TbfIoError(QStringLiteral("Cannot open %1: %2").arg(fileName, f.errorString()));
  return int(f.size() / 1000);
}
