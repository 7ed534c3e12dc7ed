#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace ZpWholeFile {
// Replaces a file with the bytes as one step: they go to a temporary file that is renamed
// over the file once all of them are on disk, so a failed write (a full disk) leaves the
// file as it was. False on failure, with the reason in `error` when given.
bool write(const QString& fileName, const QByteArray& bytes,
           QFileDevice::FileError* error = nullptr);
}  // namespace ZpWholeFile
