#pragma once
#include <QByteArray>
#include <QDate>
#include <QFileDevice>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

// One copy of a record file in the backups folder.
struct ZpBackupCopy {
  QString path;
  QString dataName;  // the file it is a copy of, such as REMINDERS.FXF
  QDate date;
  QTime time;  // only the copy kept before a restore has one
  bool beforeRestore() const { return time.isValid(); }
};

// The copies of the record files in <data directory>/backups. A daily copy is named after
// its file and day, REMINDERS.2026-12-24.FXF; the copy kept before a restore also has the
// time, REMINDERS.2026-12-24.153012.FXF. Only names of exactly these forms are listed or
// removed, so a sync tool's conflict copies and temporary files there are left alone. The
// copies live in a folder of their own, where nothing takes them for the data files. Others
// may write there too (a shared folder): links in it are neither listed nor followed.
class ZpBackups {
 public:
  explicit ZpBackups(const QString& dataDir);
  QString folder() const { return m_folder; }

  static QString copyName(const QString& dataName, const QDate& date, const QTime& time = QTime());
  static std::optional<ZpBackupCopy> parse(const QString& fileName);

  // The copies of one data file (every file when empty), newest first.
  QList<ZpBackupCopy> copies(const QString& dataName = QString()) const;
  // A real file, not a link or a folder, holds the day's copy.
  bool hasDailyCopy(const QString& dataName, const QDate& day) const;
  // Writes a copy under its name, never leaving a partial one there: the bytes go to a
  // temporary file that is renamed when complete. A new copy gets `permissions` (those of
  // its file), and the folder is made no more open than the data directory. A link there,
  // or at the copy's name, is never followed. Returns why it failed, or an empty text.
  QString write(const QString& copyName, const QByteArray& bytes,
                QFileDevice::Permissions permissions = {}) const;
  // Keeps the copies of the newest `days` days that have copies of the file; removes the
  // older ones.
  void prune(const QString& dataName, int days) const;

 private:
  bool usable() const;
  QString m_folder;
};
