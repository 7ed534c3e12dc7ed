#include "storage/ZpWholeFile.h"

#include <QSaveFile>

namespace ZpWholeFile {

bool write(const QString& fileName, const QByteArray& bytes, QFileDevice::FileError* error) {
  QSaveFile f(fileName);
  // Unbuffered: a buffered write that fails only when the file is closed inside commit()
  // is not reported by it, and an empty or partial file would replace the good one.
  bool ok = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
            f.write(bytes) == bytes.size() && f.commit();
  if (!ok) {
    if (error) *error = f.error() == QFileDevice::NoError ? QFileDevice::WriteError : f.error();
    f.cancelWriting();
  }
  return ok;
}

}  // namespace ZpWholeFile
