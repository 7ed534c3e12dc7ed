#include "common/ZpVersion.h"

#include "ZpBuildInfo.h"

namespace ZpVersion {

Info ReadVersionInfo() {
  return Info{QStringLiteral(ZP_FILE_VERSION), QString::fromUtf8(ZP_LEGAL_COPYRIGHT)};
}

QString ShortVersion(const QString& fileVersion) {
  if (fileVersion.isEmpty()) return QString();
  const int dot = fileVersion.indexOf(QLatin1Char('.'));
  if (dot < 0) return fileVersion.left(1);
  return fileVersion.left(dot + 2);
}

QString ProductText(const QString& fileVersion) {
  return QStringLiteral("Zorvik Pad v. ") + ShortVersion(fileVersion);
}

}  // namespace ZpVersion
