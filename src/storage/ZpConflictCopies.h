#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// A copy of a record file that a sync tool kept beside it when two machines changed the file
// at once: the version that lost, under a name of the tool's own.
struct ZpConflictCopy {
  QString path;
  QDateTime modified;
};

// The conflict copies of a record file, by the name patterns of the common sync tools:
// Syncthing (NOTES.sync-conflict-20270102-130501-ABCDEF7.FXF), Dropbox, Nextcloud, ownCloud
// and Seafile (NOTES (… conflicted copy …).FXF, NOTES (conflict …).FXF,
// NOTES_conflict-20270102-130501.FXF) and OneDrive (NOTES-MACHINE.FXF). Names are matched
// in ASCII only, and links are never taken for copies.
class ZpConflictCopies {
 public:
  static bool isCopyOf(const QString& fileName, const QString& dataName);
  // The copies beside the data file, newest first.
  static QList<ZpConflictCopy> of(const QString& dataFile);
  // The records of a copy that the data file lacks, and those it holds with other lines.
  struct Difference {
    QStringList missing;
    QStringList other;
    bool isEmpty() const { return missing.isEmpty() && other.isEmpty(); }
  };
  static Difference compare(const QString& copyPath, const QString& dataFile);
};
