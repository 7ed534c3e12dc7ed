#include "common/ZpFileNames.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

QString ZpFileNames::matchingFile(const QString& path) {
  const QFileInfo info(path);
  if (info.exists()) return path;
  const QString name = info.fileName();
  QStringList matches;
  for (const QString& entry : QDir(info.path()).entryList(QDir::Files | QDir::Hidden))
    if (entry.compare(name, Qt::CaseInsensitive) == 0) matches << entry;
  if (matches.isEmpty()) return path;
  std::sort(matches.begin(), matches.end());
  return path.left(path.size() - name.size()) + matches.first();
}
