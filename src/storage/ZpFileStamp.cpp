#include "storage/ZpFileStamp.h"

#include <QDateTime>
#include <QFileInfo>

namespace {
qint64 msOf(const QDateTime& t) {
  return t.isValid() ? t.toMSecsSinceEpoch() : 0;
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
  // A time ahead of the clock (another computer's) settles nothing.
  const qint64 last = qMax(modified, changed);
  return last < takenAt - kGrainMs;
}
