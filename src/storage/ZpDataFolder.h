#pragma once
#include <QDate>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QTimer>

#include "storage/TbfFlatFile.h"
#include "storage/ZpBackups.h"
#include "storage/ZpFileStamp.h"

// The data directory as the record files share it with other processes: it keeps each
// file's daily copy, made before the first change of a day, and tells when a file was
// changed by someone else (another instance, a sync tool). The program's own changes are
// told apart by the bytes they wrote; files beside the data files (a sync tool's conflict
// copies and temporary files, the lock files) are never read.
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
  static constexpr int kSettleMs = 200;

 signals:
  // The file changed on disk by another hand than this program's.
  void fileChanged(const QString& fileName);
  // A daily copy could not be made (once a day and file); the change went on.
  void backupFailed(const QString& message);

 private:
  void beforeChange(const QString& fileName, const QByteArray& current, bool exists) override;
  void afterChange(const QString& fileName, const QByteArray& written) override;
  void watch();
  void look();

  struct Watched {
    ZpFileStamp stamp;  // of the file as last looked at
    QByteArray digest;  // of the bytes last seen or written by this program; empty: not read
    QDate copyTried;    // the day of the last daily copy tried
    bool foreign = false;
  };
  // Whether the bytes a change read are those this program last saw of the file.
  static bool seenAsIs(Watched& w, const QString& fileName, const QByteArray& current);
  ZpBackups m_backups;
  int m_backupDays;
  QHash<QString, Watched> m_files;
  QFileSystemWatcher m_watcher;
  QTimer m_settle;
};
