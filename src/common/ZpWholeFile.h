#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QString>

// The one way the program writes a file: record files, settings, caches, copies, the autostart
// entry.
namespace ZpWholeFile {
struct Options {
  // For a folder that other people or tools can write: a link (or anything but a file) at the
  // name is refused, never followed or written through.
  bool refuseLinks = false;
  // The permissions of a file that does not exist yet; none keeps the default. A file that
  // exists keeps its own.
  QFileDevice::Permissions permissions = {};
};

// Replaces a file with the bytes as one step: they go to a temporary file that is renamed
// over the file once all of them are on disk, so a failed write (a full disk) leaves the
// file as it was. False on failure, with the reason in `error` when given (ResourceError
// when the disk is full).
bool write(const QString& fileName, const QByteArray& bytes,
           QFileDevice::FileError* error = nullptr, const Options& options = Options());

// The reason as a user reads it after "failed: ": "the disk is full", ...
QString reason(QFileDevice::FileError error);
}  // namespace ZpWholeFile
