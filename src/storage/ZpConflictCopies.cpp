#include "storage/ZpConflictCopies.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "storage/TbfFlatFile.h"

namespace {
bool isAscii(QStringView s) {
  return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}
bool isDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool isLetterOrDigit(QChar c) {
  return isDigit(c) || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('Z'));
}
// Whether s holds only digits from `from` for `count` characters.
bool digitsAt(QStringView s, qsizetype from, qsizetype count) {
  if (from + count > s.size()) return false;
  return std::all_of(s.begin() + from, s.begin() + from + count, isDigit);
}
bool startsWith(QStringView s, QLatin1String part) {
  return s.startsWith(part, Qt::CaseInsensitive);
}

// What each tool puts between the data file's base name and its extension, matched by hand:
// the patterns are few and fixed, and a regular-expression engine would be loaded for them.
// Syncthing: ".sync-conflict-YYYYMMDD-HHMMSS", then "-" and a 7-character device id or not.
bool isSyncthingPart(QStringView m) {
  const QLatin1String lead(".sync-conflict-");
  if (!startsWith(m, lead)) return false;
  const qsizetype at = lead.size();
  if (!digitsAt(m, at, 8) || m.size() <= at + 8 || m[at + 8] != QLatin1Char('-') ||
      !digitsAt(m, at + 9, 6))
    return false;
  const QStringView rest = m.mid(at + 15);
  return rest.isEmpty() || (rest.size() == 8 && rest[0] == QLatin1Char('-') &&
                            std::all_of(rest.begin() + 1, rest.end(), isLetterOrDigit));
}
// Dropbox, Nextcloud, ownCloud, Seafile: " (… conflict …)", then " (N)" or not.
bool isBracketedPart(QStringView m) {
  if (!m.startsWith(QLatin1String(" ("))) return false;
  const qsizetype close = m.indexOf(QLatin1Char(')'));
  if (close < 0) return false;
  const QStringView inside = m.mid(2, close - 2);
  if (inside.contains(QLatin1Char('(')) ||
      !inside.contains(QLatin1String("conflict"), Qt::CaseInsensitive))
    return false;
  const QStringView rest = m.mid(close + 1);
  return rest.isEmpty() || (rest.size() > 3 && rest.startsWith(QLatin1String(" (")) &&
                            rest.endsWith(QLatin1Char(')')) && digitsAt(rest, 2, rest.size() - 3));
}
// Older ownCloud: "_conflict-YYYYMMDD-HHMMSS".
bool isOldOwnCloudPart(QStringView m) {
  const QLatin1String lead("_conflict-");
  const qsizetype at = lead.size();
  return m.size() == at + 15 && startsWith(m, lead) && digitsAt(m, at, 8) &&
         m[at + 8] == QLatin1Char('-') && digitsAt(m, at + 9, 6);
}
// OneDrive: "-" and the machine's name.
bool isOneDrivePart(QStringView m) {
  if (m.size() < 2 || m.size() > 64 || m[0] != QLatin1Char('-') || !isLetterOrDigit(m[1]))
    return false;
  return std::all_of(m.begin() + 2, m.end(), [](QChar c) {
    return isLetterOrDigit(c) || c == QLatin1Char('_') || c == QLatin1Char('-');
  });
}
}  // namespace

bool ZpConflictCopies::isCopyOf(const QString& fileName, const QString& dataName) {
  if (!isAscii(fileName) || !isAscii(dataName)) return false;
  const qsizetype dot = dataName.lastIndexOf(QLatin1Char('.'));
  const QStringView base = dot > 0 ? QStringView(dataName).left(dot) : QStringView(dataName);
  const QStringView ext = dot > 0 ? QStringView(dataName).mid(dot) : QStringView();
  if (fileName.size() < base.size() + ext.size() ||
      !fileName.startsWith(base, Qt::CaseInsensitive) ||
      !fileName.endsWith(ext, Qt::CaseInsensitive))
    return false;
  const QStringView middle =
      QStringView(fileName).mid(base.size(), fileName.size() - base.size() - ext.size());
  return isSyncthingPart(middle) || isBracketedPart(middle) || isOldOwnCloudPart(middle) ||
         isOneDrivePart(middle);
}

QList<ZpConflictCopy> ZpConflictCopies::of(const QString& dataFile) {
  const QFileInfo data(dataFile);
  QList<ZpConflictCopy> out;
  const QFileInfoList entries =
      data.absoluteDir().entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden);
  for (const QFileInfo& entry : entries)
    if (isCopyOf(entry.fileName(), data.fileName()))
      out << ZpConflictCopy{entry.absoluteFilePath(), entry.lastModified()};
  std::stable_sort(out.begin(), out.end(), [](const ZpConflictCopy& a, const ZpConflictCopy& b) {
    return a.modified > b.modified;
  });
  return out;
}

ZpConflictCopies::Difference ZpConflictCopies::compare(const QString& copyPath,
                                                       const QString& dataFile) {
  const TbfFlatFile::ReadScope readOnce;
  const TbfFlatFile copy(copyPath), data(dataFile);
  QStringList names, present;
  copy.ReadRecordNames(names);
  data.ReadRecordNames(present);
  Difference d;
  for (const QString& name : names) {
    if (!present.contains(name, Qt::CaseInsensitive)) {
      d.missing << name;
      continue;
    }
    QStringList theirs, ours;
    copy.ReadLines(name, theirs);
    data.ReadLines(name, ours);
    if (theirs != ours) d.other << name;
  }
  return d;
}
