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
#include "common/ZpWholeFile.h"
#include "storage/ZpFileStamp.h"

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

Read readBytes(const QString& fileName, QByteArray& bytes) {
  QFile f(fileName);
  // Read whole in one go: the device's own buffer would only copy it once more.
  if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    return f.exists() ? Read::Refused : Read::Missing;
  bytes = f.readAll();
  ++g_readCount;
  return Read::Ok;
}

// A file's bytes with where its sections lie, so that a read of one record decodes only that
// record, and the names come without a pass over the file. Only header lines are decoded to
// find them: in both encodings of the file a "[", "=", ";", a blank or a line end is the
// byte it looks like.
class Index {
 public:
  struct Part {
    QString name;
    qsizetype from = 0, to = 0;  // bytes: from its header to the next one or the end
  };
  explicit Index(QByteArray bytes) : m_bytes(std::move(bytes)) {
    m_utf8 = m_bytes.startsWith("\xEF\xBB\xBF");
    bool keys = false;  // the last section found holds a key line
    auto close = [&](qsizetype at) {
      if (m_parts.isEmpty()) return;
      Part& last = m_parts.last();
      last.to = at;
      const QString folded = last.name.toCaseFolded();
      // Only the first section of a name counts, as for every other read.
      if (m_first.contains(folded)) return;
      m_first.insert(folded, int(m_parts.size()) - 1);
      if (keys && !last.name.isEmpty()) m_names.append(last.name);
    };
    for (qsizetype from = m_utf8 ? 3 : 0; from < m_bytes.size();) {
      qsizetype nl = m_bytes.indexOf('\n', from);
      if (nl < 0) nl = m_bytes.size();
      qsizetype b = from;
      while (b < nl && (m_bytes[b] == ' ' || m_bytes[b] == '\t' || m_bytes[b] == '\r')) ++b;
      // Past a section's first key line only the next header matters.
      if (b < nl && (m_bytes[b] == '[' || (!keys && !m_parts.isEmpty()))) {
        const QString line = text(from, nl);
        const Line c = classify(line);
        if (c.kind == Kind::Section) {
          close(from);
          m_parts.append({c.name.toString(), from, m_bytes.size()});
          keys = false;
        } else if (c.kind == Kind::Key) {
          keys = true;
        }
      }
      from = nl + 1;
    }
    close(m_bytes.size());
  }
  const QByteArray& bytes() const { return m_bytes; }
  // The names of the records, in file order.
  const QStringList& names() const { return m_names; }
  // The text of the first section named `record`, empty when there is none.
  QString recordText(const QString& record) const {
    const auto it = m_first.constFind(trimBlanks(record).toString().toCaseFolded());
    if (it == m_first.constEnd()) return QString();
    const Part& part = m_parts[*it];
    return text(part.from, part.to);
  }

 private:
  QString text(qsizetype from, qsizetype to) const {
    const QByteArray part = m_bytes.mid(from, to - from);
    return m_utf8 ? QString::fromUtf8(part) : decode(part);
  }
  QByteArray m_bytes;
  bool m_utf8 = false;
  QVector<Part> m_parts;
  QHash<QString, int> m_first;  // case-folded name -> its first section
  QStringList m_names;
};

// The last reading of each record file, kept while the file stays as it was. A reading is
// trusted by the file's stamp once that is settled; before, a read checks the bytes, except
// within the action (ReadScope) that made or checked the reading.
struct Reading {
  std::shared_ptr<const Index> index;
  ZpFileStamp stamp;
  int scope = 0;  // the action that last made or checked it; 0: none
};

int g_scopeRun = 0;  // the action under way, counted from 1

std::map<QString, Reading>& readings() {
  static std::map<QString, Reading> r;
  return r;
}

int currentScope() {
  return g_scopeDepth > 0 ? g_scopeRun : 0;
}

// Reads never fail: a file that cannot be read holds no records, as for the profile service.
std::shared_ptr<const Index> load(const QString& fileName) {
  Reading& r = readings()[fileName];
  const ZpFileStamp stamp = ZpFileStamp::of(fileName);
  const bool trusted = r.index && r.stamp.sameFile(stamp) &&
                       (r.stamp.settled() || (r.scope != 0 && r.scope == currentScope()));
  if (!trusted) {
    QByteArray bytes;
    readBytes(fileName, bytes);
    if (!r.index || r.index->bytes() != bytes) r.index = std::make_shared<const Index>(bytes);
    r.stamp = stamp;
  }
  r.scope = currentScope();
  return r.index;
}

// What this process last wrote, by file name: a file that still has it is settled.
QHash<QString, ZpFileStamp>& ownStamps() {
  static QHash<QString, ZpFileStamp> s;
  return s;
}

void save(const QString& fileName, const QByteArray& bytes) {
  if (!ZpWholeFile::write(fileName, bytes)) throw TbfWriteError(fileName);
  ownStamps().insert(fileName, ZpFileStamp::of(fileName));
}

// The bytes a change may build on. A file another hand wrote a moment ago that ends inside a
// record is still being written: it is read again for a fraction of a second at most, and
// `cut` tells that it still ended there.
Read readSettled(const QString& fileName, QByteArray& bytes, bool& cut) {
  constexpr int kMaxWaitMs = 800;
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    const ZpFileStamp stamp = ZpFileStamp::of(fileName);
    const Read r = readBytes(fileName, bytes);
    cut = false;
    if (r != Read::Ok || ownStamps().value(fileName).sameFile(stamp)) return r;
    const qint64 age = QDateTime::currentMSecsSinceEpoch() - stamp.modified;
    cut = TbfFlatFile::EndsInsideRecord(bytes) && age >= 0 && age < TbfFlatFile::kUnfinishedMs;
    if (!cut || waited.hasExpired(kMaxWaitMs)) return r;
    QThread::msleep(25);
  }
}

// Held from the read of a change to its rename. It guards against a rare race and must never
// stop a save, nor hold up the window for more than a moment: a lock left by a process of this
// computer that ended is taken over at once, and so is one that names no holder (left empty
// by a kill) or is older than any change takes (left on a network drive by a computer that
// went away, or brought by a sync tool, which keeps the file's time). A holder that keeps it
// longer than a change takes is waited for a moment, then the change goes on without the
// lock. A folder or a link at the lock's name cannot be a lock: the lock beside it is used,
// and the observer is told once.
class ChangeLock {
 public:
  static constexpr int kWaitMs = 250;
  static constexpr int kEmptyLockMs = 1000;
  static constexpr int kYieldMs = 20;

  ~ChangeLock() {
    if (!m_lock.isLocked()) return;
    m_lock.unlock();
    lastReleases()[m_path].start();
  }

  ChangeLock(const QString& fileName, TbfChangeObserver* observer)
      : m_lock(lockPath(fileName, observer)) {
    m_lock.setStaleLockTime(10000);
    // Just released by this process: another may be waiting for it, and asks again only
    // every few milliseconds (on Windows a sleep lasts a clock tick of about 16 ms). Without
    // a pause here, saves in quick succession would keep it out until it gave up waiting.
    const auto released = lastReleases().find(m_path);
    if (released != lastReleases().end() && !released->hasExpired(kYieldMs))
      QThread::msleep(kYieldMs - released->elapsed());
    QElapsedTimer waited;
    waited.start();
    // Asked again every few milliseconds, not after the lock's own growing pauses, so that
    // a process saving again at once cannot keep a waiting one out.
    while (!m_lock.tryLock(0)) {
      if (m_lock.error() != QLockFile::LockFailedError || waited.hasExpired(kWaitMs)) return;
      qint64 pid = 0;
      QString host, app;
      // The holder writes its name as it makes the file: one without it is gone.
      if (!m_lock.getLockInfo(&pid, &host, &app) &&
          QFileInfo(m_path).lastModified().msecsTo(QDateTime::currentDateTime()) > kEmptyLockMs) {
        m_lock.removeStaleLockFile();
        continue;
      }
      QThread::msleep(QRandomGenerator::global()->bounded(1, 6));
    }
  }

 private:
  static bool inTheWay(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() || (info.exists() && !info.isFile());
  }

  QString lockPath(const QString& fileName, TbfChangeObserver* observer) {
    m_path = TbfFlatFile::lockFileName(fileName);
    if (!inTheWay(m_path)) return m_path;
    const QString beside = m_path + QLatin1Char('2');
    static QSet<QString> told;
    if (!told.contains(m_path)) {
      told.insert(m_path);
      if (observer)
        observer->lockInTheWay(
            fileName, QStringLiteral("%1 is a folder or link; locking with %2.")
                          .arg(QFileInfo(m_path).fileName(), QFileInfo(beside).fileName()));
    }
    m_path = beside;
    return inTheWay(m_path) ? QString() : m_path;
  }

  static QHash<QString, QElapsedTimer>& lastReleases() {
    thread_local QHash<QString, QElapsedTimer> released;
    return released;
  }

  QString m_path;
  QLockFile m_lock;
};

// Read and replace, under the lock: `next` makes the new bytes of the file's bytes, or none
// when nothing changes. A change that builds on the records read waits for a file still
// being written.
void replace(
    const QString& fileName, TbfChangeObserver* observer,
    const std::function<std::optional<QByteArray>(const QByteArray& current, bool exists)>& next,
    bool buildsOnRecords = true) {
  ChangeLock lock(fileName, observer);
  QByteArray current;
  bool cut = false;
  const Read read =
      buildsOnRecords ? readSettled(fileName, current, cut) : readBytes(fileName, current);
  // Rewriting a file that exists but cannot be read, or is still being written, would throw
  // its records away.
  if (read == Read::Refused || cut) throw TbfWriteError(fileName);
  const std::optional<QByteArray> bytes = next(current, read == Read::Ok);
  if (!bytes) return;
  if (observer) observer->beforeChange(fileName, current, read == Read::Ok);
  save(fileName, *bytes);
  if (observer) observer->afterChange(fileName, *bytes);
}

// The lines of a record as ReadLines gives them; none when there is no such record.
QStringList linesOf(const Profile& p, const QString& record) {
  QStringList out;
  const Section* s = p.find(record);
  if (!s) return out;
  const QHash<QString, int> index = p.keyIndex(*s);
  for (int i = 0; i < s->keys.size(); ++i) {
    const int at = index.value(TbfFlatFile::lineKey(i), -1);
    out << (at < 0 ? QString() : readValue(p.info[at].value));
  }
  return out;
}

bool eraseAndWrite(Profile& p, const QStringList& erase, const QString& record,
                   const QStringList& lines) {
  bool changed = false;
  for (const QString& name : erase) changed = p.eraseAll(name) || changed;
  return p.write(record, lines) || changed;
}

// A change of records: `edit` says whether it changed anything. What it read or wrote is the
// file's reading afterwards.
void change(const QString& fileName, TbfChangeObserver* observer,
            const std::function<bool(Profile&)>& edit) {
  readings().erase(fileName);
  QByteArray kept;
  replace(fileName, observer,
          [&](const QByteArray& current, bool exists) -> std::optional<QByteArray> {
            kept = current;
            Profile p;
            if (exists) p.setText(decode(current));
            if (!edit(p)) return std::nullopt;
            kept = encode(p.text());
            return kept;
          });
  // Stamped after the bytes: a change in between is too recent to leave the stamp settled.
  readings()[fileName] = {std::make_shared<const Index>(kept), ZpFileStamp::of(fileName),
                          currentScope()};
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

// The key lines of a record in file order, with the text their views point into.
struct RecordKeys {
  QString text;
  QVector<Line> keys;
};

RecordKeys recordKeys(const QString& fileName, const QString& record) {
  RecordKeys r;
  r.text = load(fileName)->recordText(record);
  scanRecord(r.text, record, r.keys);
  return r;
}

}  // namespace

TbfFlatFile::TbfFlatFile(const QString& name)
    : m_fileName(ZpFileNames::matchingFile(fxfName(name))) {}

TbfFlatFile::ReadScope::ReadScope() {
  if (g_scopeDepth++ == 0) ++g_scopeRun;
}

TbfFlatFile::ReadScope::~ReadScope() {
  --g_scopeDepth;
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
  names = load(m_fileName)->names();
}

void TbfFlatFile::ReplaceRecords(const QStringList& erase, const QString& record,
                                 const QStringList& lines) {
  change(m_fileName, m_observer,
         [&](Profile& p) { return eraseAndWrite(p, erase, record, lines); });
}

bool TbfFlatFile::ReplaceRecordsIfUnchanged(const QString& checked, const QStringList& expected,
                                            const QStringList& erase, const QString& record,
                                            const QStringList& lines) {
  bool unchanged = true;
  change(m_fileName, m_observer, [&](Profile& p) {
    unchanged = linesOf(p, checked) == expected;
    return unchanged && eraseAndWrite(p, erase, record, lines);
  });
  return unchanged;
}

QStringList TbfFlatFile::AsRead(const QStringList& lines) {
  QStringList out;
  out.reserve(lines.size());
  for (const QString& l : lines) out << readValue(trimBlanks(l));
  return out;
}

bool TbfFlatFile::EndsInsideRecord(const QByteArray& bytes) {
  return !bytes.isEmpty() && !bytes.endsWith('\n');
}

void TbfFlatFile::ReplaceWhole(
    const QByteArray& bytes,
    const std::function<void(const QByteArray& current, bool exists)>& first) {
  readings().erase(m_fileName);
  replace(
      m_fileName, m_observer,
      [&](const QByteArray& current, bool exists) -> std::optional<QByteArray> {
        if (first) first(current, exists);
        return bytes;
      },
      false);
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
