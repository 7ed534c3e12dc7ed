#include "storage/ZpConflictCopies.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "storage/TbfFlatFile.h"

namespace {
bool isAscii(const QString& s) {
  return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}
}  // namespace

bool ZpConflictCopies::isCopyOf(const QString& fileName, const QString& dataName) {
  if (!isAscii(fileName) || !isAscii(dataName)) return false;
  const qsizetype dot = dataName.lastIndexOf(QLatin1Char('.'));
  const QString base = QRegularExpression::escape(dot > 0 ? dataName.left(dot) : dataName);
  const QString ext = dot > 0 ? QRegularExpression::escape(dataName.mid(dot)) : QString();
  const QStringList forms = {
      // Syncthing
      QStringLiteral("%1\\.sync-conflict-\\d{8}-\\d{6}(-[A-Z0-9]{7})?%2"),
      // Dropbox, Nextcloud, ownCloud, Seafile: "(… conflicted copy …)", "(conflict …)"
      QStringLiteral("%1 \\([^()]*conflict[^()]*\\)( \\(\\d+\\))?%2"),
      // older ownCloud
      QStringLiteral("%1_conflict-\\d{8}-\\d{6}%2"),
      // OneDrive: the name of the machine whose version it is
      QStringLiteral("%1-[A-Z0-9][A-Z0-9_-]{0,62}%2"),
  };
  for (const QString& form : forms) {
    const QRegularExpression re(QLatin1Char('^') + form.arg(base, ext) + QLatin1Char('$'),
                                QRegularExpression::CaseInsensitiveOption);
    if (re.match(fileName).hasMatch()) return true;
  }
  return false;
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
