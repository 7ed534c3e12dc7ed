#pragma once
#include <QDate>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <optional>

#include "storage/TbfFlatFile.h"
#include "storage/ZpBackups.h"
#include "storage/ZpFileStamp.h"

// The data directory as the record files share it with other processes: it keeps each
// file's daily copy, made before the first change of a day, and tells when a file was
// changed by someone else (another instance, a sync tool), once the change has settled: a
// file written in place is looked at when it has stood still, and one that ends inside a
// record only after a longer pause. The program's own changes are told apart by the bytes
// they wrote. Of the files beside the data files only a sync tool's conflict copies are
// read, to tell the user once which records are only there.
class ZpDataFolder : public QObject, public TbfChangeObserver {
  Q_OBJECT
 public:
  explicit ZpDataFolder(const QString& dataDir, QObject* parent = nullptr);

  // 0 turns the daily copies off.
  void setBackupDays(int days) { m_backupDays = days; }
  int backupDays() const { return m_backupDays; }
  const ZpBackups& backups() const { return m_backups; }

  // Watches the store's file and keeps its copies; the store tells this object its changes,
  // so it makes none after this object is gone.
  void attach(TbfFlatFile* store);
  // Brings back a copy as the store's whole file, after keeping the current file as a copy
  // of its own. Throws TbfIoError when that copy or the chosen one cannot be made or read,
  // TbfWriteError when the file is refused; nothing is changed then.
  void restore(TbfFlatFile* store, const ZpBackupCopy& copy);

  // How long changes on disk are gathered before they are looked at.
  static constexpr int kSettleMs = TbfFlatFile::kSettleMs;

 signals:
  // The file changed on disk by another hand than this program's.
  void fileChanged(const QString& fileName);
  // A daily copy could not be made (once a day and file); the change went on.
  void backupFailed(const QString& message);
  // Something at a lock file's name is in the way of the lock (once per name).
  void lockProblem(const QString& message);
  // A sync tool left a conflict copy that holds records the file lacks or holds otherwise
  // (once a copy).
  void conflictCopyFound(const QString& message);

 private:
  void beforeChange(const QString& fileName, const QByteArray& current, bool exists) override;
  void afterChange(const QString& fileName, const QByteArray& written) override;
  void lockInTheWay(const QString& fileName, const QString& message) override;
  void watch();
  void look();
  void lookForConflictCopies();

  struct Watched {
    ZpFileStamp stamp;  // of the file as last looked at
    QByteArray digest;  // of the bytes last seen or written by this program; empty: not read
    QDate copyTried;    // the day of the last daily copy tried
    std::optional<QByteArray> pendingCopy;  // the day's copy, made once the save is done
    bool foreign = false;
    qint64 size = -1, modified = 0;  // as last seen on disk
    qint64 stillSince = 0;           // on m_clock
  };
  // Whether the bytes a change read are those this program last saw of the file.
  static bool seenAsIs(Watched& w, const QString& fileName, const QByteArray& current);
  ZpBackups m_backups;
  int m_backupDays;
  void noteStamp(Watched& w, const QString& fileName) const;
  QHash<QString, Watched> m_files;
  QFileSystemWatcher m_watcher;
  QTimer m_settle;
  QElapsedTimer m_clock;
  QSet<QString> m_toldCopies;
};
