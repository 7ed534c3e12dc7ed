#include "storage/ZpDataFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "common/ZpClock.h"
#include "common/ZpDefaults.h"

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
  watch();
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
  for (auto it = m_files.begin(); it != m_files.end(); ++it) {
    const ZpFileStamp stamp = ZpFileStamp::of(it.key());
    if (!it->foreign && it->stamp.sameFile(stamp) && it->stamp.settled()) continue;
    QByteArray bytes;
    // A file that cannot be read now (a sync tool holding it) is looked at when it changes.
    if (!readFile(it.key(), bytes)) continue;
    it->stamp = stamp;
    const QByteArray digest = digestOf(bytes);
    if (digest == it->digest && !it->foreign) continue;
    it->digest = digest;
    it->foreign = false;
    changed << it.key();
  }
  for (const QString& fileName : changed) emit fileChanged(fileName);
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
  const QDate today = ZpClock::today();
  if (m_backupDays <= 0 || it->copyTried == today) return;
  it->copyTried = today;
  const QString name = dataNameOf(fileName);
  // No file before the first change: nothing to keep. Another instance may have made the
  // day's copy already.
  if (!exists || m_backups.hasDailyCopy(name, today)) return;
  const QString error = m_backups.write(ZpBackups::copyName(name, today), current);
  if (!error.isEmpty()) {
    emit backupFailed(QStringLiteral("Backup of %1 failed: %2").arg(name, error));
    return;
  }
  m_backups.prune(name, m_backupDays);
}

void ZpDataFolder::afterChange(const QString& fileName, const QByteArray& written) {
  auto it = m_files.find(fileName);
  if (it == m_files.end()) return;
  it->digest = digestOf(written);
  it->stamp = ZpFileStamp::of(fileName);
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
  if (!f.open(QIODevice::ReadOnly))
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
    const QString error = m_backups.write(ZpBackups::copyName(name, now.date(), time), current);
    if (!error.isEmpty())
      throw TbfIoError(QStringLiteral("Backup of %1 failed: %2").arg(name, error));
  });
}
