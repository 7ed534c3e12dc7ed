#include "storage/ZpFileStamp.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {
qint64 msOf(const QDateTime& t) {
  return t.isValid() ? t.toMSecsSinceEpoch() : 0;
}
// Whether a modification time set back leaves the status-change time at the change, as a
// POSIX system's ctime does. Where it goes back too, that time tells nothing of its own.
bool changeTimeIsTrue() {
  static const bool answer = [] {
    QTemporaryFile f;
    if (!f.open() || f.write("x") != 1) return false;
    const QDateTime back = QDateTime::currentDateTimeUtc().addSecs(-3600);
    if (!f.setFileTime(back, QFileDevice::FileModificationTime)) return false;
    f.close();
    const QDateTime changed = QFileInfo(f.fileName()).fileTime(QFileDevice::FileMetadataChangeTime);
    return changed.isValid() && msOf(changed) > msOf(back) + 60 * 1000;
  }();
  return answer;
}
}  // namespace

ZpFileStamp ZpFileStamp::of(const QString& fileName) {
  ZpFileStamp s;
  s.takenAt = QDateTime::currentMSecsSinceEpoch();
  const QFileInfo info(fileName);
  if (!info.exists()) return s;
  s.size = info.size();
  s.modified = msOf(info.fileTime(QFileDevice::FileModificationTime));
  s.changed = msOf(info.fileTime(QFileDevice::FileMetadataChangeTime));
  s.born = msOf(info.fileTime(QFileDevice::FileBirthTime));
  return s;
}

bool ZpFileStamp::settled() const {
  if (size < 0) return true;  // whatever makes the file gives it a size
  if (!changeTimeIsTrue()) return false;
  // A time ahead of the clock (another computer's) settles nothing.
  const qint64 last = qMax(modified, changed);
  return last < takenAt - kGrainMs;
}
