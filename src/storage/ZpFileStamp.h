#pragma once
#include <QString>
#include <QtGlobal>

// What a file's metadata tells of its bytes, to know without reading it whether it changed:
// its size and its modification, status-change and birth times. A change by any program sets
// the status-change time to the clock's time (a sync tool can set the modification time
// back, not that one), and a file replaced by a rename has a new birth time. A stamp taken
// within a tick of the file system's clock after the file's last change cannot tell of a
// change made later in that tick (the same size, the same times): only the bytes can then.
struct ZpFileStamp {
  qint64 size = -1;                            // no file
  qint64 modified = 0, changed = 0, born = 0;  // milliseconds since the epoch, 0 when unknown
  qint64 takenAt = 0;  // the system clock just before the file was looked at

  static ZpFileStamp of(const QString& fileName);
  // The same metadata: the same bytes, when settled() holds for the earlier stamp.
  bool sameFile(const ZpFileStamp& o) const {
    return size == o.size && modified == o.modified && changed == o.changed && born == o.born;
  }
  // Taken long enough after the file's last change that every later change shows in its
  // metadata. FAT keeps times in 2-second steps, and a network share's times come from
  // the server's clock. Never where the status-change time is only the modification time
  // (Windows): a program can put that back, so only the bytes tell.
  bool settled() const;
  static constexpr qint64 kGrainMs = 3000;
};
