#pragma once
#include <QString>

// The names of the data files do not depend on letter case, as on the file systems they come
// from: NOTES.FXF, notes.fxf and Notes.FXF name one file.
namespace ZpFileNames {
// The existing file whose name equals the file name of `path` without regard to letter case,
// in the same folder; `path` itself when that file exists or no other matches. Of several
// matches, the first in character-code order (upper case before lower case) is taken.
QString matchingFile(const QString& path);
}  // namespace ZpFileNames
