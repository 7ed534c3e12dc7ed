#include "storage/ZpDataFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "common/ZpClock.h"
#include "common/ZpDefaults.h"
#include "storage/ZpConflictCopies.h"

namespace {
QByteArray digestOf(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

// The bytes of a file, empty when there is none; false when it exists but cannot be read.
bool readFile(const QString& fileName, QByteArray& bytes) {
  bytes.clear();
  QFile f(fileName);
  if (!f.exists()) return true;
  if (!f.open(QIODevice::ReadOnly)) return false;
  bytes = f.readAll();
  return true;
}

QString dataNameOf(const QString& fileName) {
  return QFileInfo(fileName).fileName();
}
}  // namespace

ZpDataFolder::ZpDataFolder(const QString& dataDir, QObject* parent)
    : QObject(parent),
      m_backups(dataDir),
      m_backupDays(ZpDefaults::value(QStringLiteral("BackupDays")).toInt()) {
  m_clock.start();
  m_settle.setSingleShot(true);
  m_settle.setInterval(kSettleMs);
  connect(&m_settle, &QTimer::timeout, this, &ZpDataFolder::look);
  // A file replaced by a rename is a new file: its directory tells of it, and the watch of
  // the file itself (for writes in place) is set again.
  connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_settle.start(); });
  connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { m_settle.start(); });
}

void ZpDataFolder::attach(TbfFlatFile* store) {
  if (!store) return;
  store->setObserver(this);
  // Only looked at, so that start-up reads no large file: the digest waits for a change. A
  // file changed a moment ago has a stamp that cannot tell of a change in the same tick.
  Watched& w = m_files[store->fileName()];
  w.stamp = ZpFileStamp::of(store->fileName());
  QByteArray bytes;
  if (!w.stamp.settled() && readFile(store->fileName(), bytes)) w.digest = digestOf(bytes);
  noteStamp(w, store->fileName());
  w.stillSince -= kSettleMs;
  watch();
  // Told once the window is there to tell it.
  QTimer::singleShot(0, this, &ZpDataFolder::lookForConflictCopies);
}

void ZpDataFolder::watch() {
  for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
    const QString dir = QFileInfo(it.key()).absolutePath();
    if (!m_watcher.directories().contains(dir) && QFileInfo(dir).isDir()) m_watcher.addPath(dir);
    if (!m_watcher.files().contains(it.key()) && QFileInfo(it.key()).isFile())
      m_watcher.addPath(it.key());
  }
}

void ZpDataFolder::look() {
  watch();
  QStringList changed;
  bool unsettled = false;
  for (auto it = m_files.begin(); it != m_files.end(); ++it) {
    noteStamp(*it, it.key());
    const qint64 still = m_clock.elapsed() - it->stillSince;
    if (still < kSettleMs) {
      unsettled = true;
      continue;
    }
    const ZpFileStamp stamp = ZpFileStamp::of(it.key());
    if (!it->foreign && it->stamp.sameFile(stamp) && it->stamp.settled()) continue;
    QByteArray bytes;
    // A file that cannot be read now (a sync tool holding it) is looked at when it changes.
    if (!readFile(it.key(), bytes)) continue;
    const QByteArray digest = digestOf(bytes);
    if (digest == it->digest && !it->foreign) {
      it->stamp = stamp;
      continue;
    }
    // Not taken as seen while it may still be written: the next look reads it again.
    if (TbfFlatFile::EndsInsideRecord(bytes) && still < TbfFlatFile::kUnfinishedMs) {
      unsettled = true;
      continue;
    }
    it->stamp = stamp;
    it->digest = digest;
    it->foreign = false;
    changed << it.key();
  }
  if (unsettled) m_settle.start();
  for (const QString& fileName : changed) emit fileChanged(fileName);
  lookForConflictCopies();
}

void ZpDataFolder::lookForConflictCopies() {
  for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
    for (const ZpConflictCopy& copy : ZpConflictCopies::of(it.key())) {
      if (m_toldCopies.contains(copy.path)) continue;
      m_toldCopies.insert(copy.path);
      const ZpConflictCopies::Difference d = ZpConflictCopies::compare(copy.path, it.key());
      if (d.isEmpty()) continue;
      QStringList parts;
      if (!d.missing.isEmpty())
        parts << QStringLiteral("Only there: %1.").arg(d.missing.join(QStringLiteral(", ")));
      if (!d.other.isEmpty())
        parts << QStringLiteral("Different there: %1.").arg(d.other.join(QStringLiteral(", ")));
      emit conflictCopyFound(
          QStringLiteral("A sync tool kept a conflict copy of %1:\r\n%2\r\n%3\r\n"
                         "Restore... offers it.")
              .arg(dataNameOf(it.key()), QFileInfo(copy.path).fileName(),
                   parts.join(QStringLiteral("\r\n"))));
    }
  }
}

void ZpDataFolder::beforeChange(const QString& fileName, const QByteArray& current, bool exists) {
  auto it = m_files.find(fileName);
  if (it == m_files.end()) return;
  // The change re-read the file: what another hand wrote since it was last seen is kept in
  // it, and the pages still have to be told of it.
  if (!seenAsIs(*it, fileName, current)) {
    it->foreign = true;
    m_settle.start();
  }
  // A copy still waiting here waited for a save that failed: the next one tries again.
  if (it->pendingCopy) {
    it->pendingCopy.reset();
    it->copyTried = QDate();
  }
  const QDate today = ZpClock::today();
  if (m_backupDays <= 0 || it->copyTried == today) return;
  it->copyTried = today;
  // No file before the first change: nothing to keep. Another instance may have made the
  // day's copy already.
  if (!exists || m_backups.hasDailyCopy(dataNameOf(fileName), today)) return;
  // Kept until the save is done: on a nearly full disk the save comes first.
  it->pendingCopy = current;
}

void ZpDataFolder::afterChange(const QString& fileName, const QByteArray& written) {
  auto it = m_files.find(fileName);
  if (it == m_files.end()) return;
  it->digest = digestOf(written);
  // The program's own write needs no settling.
  noteStamp(*it, fileName);
  it->stillSince -= kSettleMs;
  it->stamp = ZpFileStamp::of(fileName);
  if (!it->pendingCopy) return;
  const QByteArray copy = *it->pendingCopy;
  it->pendingCopy.reset();
  const QDate today = ZpClock::today();
  const QString name = dataNameOf(fileName);
  const QString error =
      m_backups.write(ZpBackups::copyName(name, today), copy, QFileInfo(fileName).permissions());
  if (!error.isEmpty()) {
    emit backupFailed(QStringLiteral("Backup of %1 failed: %2").arg(name, error));
    return;
  }
  m_backups.prune(name, m_backupDays);
}

void ZpDataFolder::lockInTheWay(const QString&, const QString& message) {
  emit lockProblem(message);
}

void ZpDataFolder::noteStamp(Watched& w, const QString& fileName) const {
  const QFileInfo info(fileName);
  const qint64 size = info.exists() ? info.size() : -1;
  const qint64 modified = info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0;
  if (size == w.size && modified == w.modified) return;
  w.size = size;
  w.modified = modified;
  w.stillSince = m_clock.elapsed();
}

bool ZpDataFolder::seenAsIs(Watched& w, const QString& fileName, const QByteArray& current) {
  const QByteArray digest = digestOf(current);
  // Not read since start-up: its stamp, settled then, tells.
  if (w.digest.isEmpty()) {
    if (!w.stamp.sameFile(ZpFileStamp::of(fileName))) return false;
    w.digest = digest;
  }
  return digest == w.digest;
}

void ZpDataFolder::restore(TbfFlatFile* store, const ZpBackupCopy& copy) {
  QByteArray bytes;
  QFile f(copy.path);
  // A link put among the copies would bring in a file from anywhere.
  if (QFileInfo(copy.path).isSymLink() || !f.open(QIODevice::ReadOnly))
    throw TbfIoError(QStringLiteral("Cannot read %1").arg(copy.path));
  bytes = f.readAll();
  const QString name = dataNameOf(store->fileName());
  store->ReplaceWhole(bytes, [&](const QByteArray& current, bool exists) {
    if (!exists) return;
    const QDateTime now = ZpClock::now();
    QTime time = now.time();
    // Two restores within a second each keep what they replaced.
    while (QFile::exists(m_backups.folder() + QLatin1Char('/') +
                         ZpBackups::copyName(name, now.date(), time)))
      time = time.addSecs(1);
    const QString error = m_backups.write(ZpBackups::copyName(name, now.date(), time), current,
                                          QFileInfo(store->fileName()).permissions());
    if (!error.isEmpty())
      throw TbfIoError(QStringLiteral("Backup of %1 failed: %2").arg(name, error));
  });
}
