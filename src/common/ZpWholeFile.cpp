#include "common/ZpWholeFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace ZpWholeFile {

bool write(const QString& fileName, const QByteArray& bytes, QFileDevice::FileError* error,
           const Options& options) {
  if (options.refuseLinks) {
    const QFileInfo there(fileName);
    if (there.isSymLink() || (there.exists() && !there.isFile())) {
      if (error) *error = QFileDevice::OpenError;
      return false;
    }
  }
  QSaveFile f(fileName);
  // Unbuffered: a buffered write that fails only when the file is closed inside commit()
  // is not reported by it, and an empty or partial file would replace the good one.
  bool ok = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  if (ok && options.permissions && !QFileInfo::exists(fileName))
    ok = f.setPermissions(options.permissions);
  // A write that only part fits in returns short without a reason; the next one tells it.
  for (qsizetype done = 0; ok && done < bytes.size();) {
    const qint64 n = f.write(bytes.constData() + done, bytes.size() - done);
    if (n <= 0) ok = false;
    done += n;
  }
  ok = ok && f.commit();
  if (!ok) {
    if (error) *error = f.error() == QFileDevice::NoError ? QFileDevice::WriteError : f.error();
    f.cancelWriting();
  }
  return ok;
}

QString reason(QFileDevice::FileError error) {
  switch (error) {
    case QFileDevice::ResourceError:
      return QStringLiteral("the disk is full");
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
      return QStringLiteral("cannot write there");
    default:
      return QStringLiteral("write error");
  }
}

}  // namespace ZpWholeFile
