#include "storage/ZpBackups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "common/ZpWholeFile.h"

namespace {
const QString kExtension = QStringLiteral(".FXF");

QString baseOf(const QString& dataName) {
  return dataName.endsWith(kExtension, Qt::CaseInsensitive) ? dataName.chopped(kExtension.size())
                                                            : dataName;
}

// Only a real file is a copy: a link could point anywhere.
bool isPlainFile(const QFileInfo& info) {
  return info.isFile() && !info.isSymLink();
}

QDateTime sortKey(const ZpBackupCopy& c) {
  return QDateTime(c.date, c.time.isValid() ? c.time : QTime(0, 0));
}
}  // namespace

ZpBackups::ZpBackups(const QString& dataDir)
    : m_folder(QDir(dataDir).filePath(QStringLiteral("backups"))) {}

QString ZpBackups::copyName(const QString& dataName, const QDate& date, const QTime& time) {
  QString name = baseOf(dataName) + QLatin1Char('.') + date.toString(QStringLiteral("yyyy-MM-dd"));
  if (time.isValid()) name += QLatin1Char('.') + time.toString(QStringLiteral("HHmmss"));
  return name + kExtension;
}

std::optional<ZpBackupCopy> ZpBackups::parse(const QString& fileName) {
  // Spelt out in ASCII: a caseless match or \d would take other scripts' letters and digits
  // ("ſ" for s, the Kelvin sign for k) for these.
  static const QRegularExpression pattern(QStringLiteral(
      "^([A-Za-z]+)\\.([0-9]{4}-[0-9]{2}-[0-9]{2})(?:\\.([0-9]{6}))?\\.[Ff][Xx][Ff]$"));
  const QRegularExpressionMatch m = pattern.match(fileName);
  if (!m.hasMatch()) return std::nullopt;
  ZpBackupCopy c;
  c.dataName = m.captured(1).toUpper() + kExtension;
  c.date = QDate::fromString(m.captured(2), QStringLiteral("yyyy-MM-dd"));
  if (!c.date.isValid()) return std::nullopt;
  if (m.hasCaptured(3)) {
    c.time = QTime::fromString(m.captured(3), QStringLiteral("HHmmss"));
    if (!c.time.isValid()) return std::nullopt;
  }
  return c;
}

QList<ZpBackupCopy> ZpBackups::copies(const QString& dataName) const {
  QList<ZpBackupCopy> out;
  if (!usable()) return out;
  const QDir dir(m_folder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::NoSymLinks)) {
    std::optional<ZpBackupCopy> c = parse(name);
    if (!c) continue;
    if (!dataName.isEmpty() && c->dataName.compare(dataName, Qt::CaseInsensitive) != 0) continue;
    c->path = dir.filePath(name);
    out << *c;
  }
  std::stable_sort(out.begin(), out.end(), [](const ZpBackupCopy& a, const ZpBackupCopy& b) {
    if (sortKey(a) != sortKey(b)) return sortKey(a) > sortKey(b);
    return a.dataName < b.dataName;
  });
  return out;
}

bool ZpBackups::usable() const {
  const QFileInfo info(m_folder);
  return info.isDir() && !info.isSymLink();
}

bool ZpBackups::hasDailyCopy(const QString& dataName, const QDate& day) const {
  return usable() && isPlainFile(QFileInfo(QDir(m_folder).filePath(copyName(dataName, day))));
}

QString ZpBackups::write(const QString& copyName, const QByteArray& bytes,
                         QFileDevice::Permissions permissions) const {
  const QFileInfo folder(m_folder);
  const QFileDevice::Permissions dataDir = QFileInfo(folder.absolutePath()).permissions();
  if (folder.isSymLink()) return QStringLiteral("backups is a link");
  if (!folder.exists()) QDir().mkdir(m_folder, dataDir);
  if (!usable()) return QStringLiteral("no backups folder");
  // No more open than the data folder: copies of private files stay private.
  const QFileDevice::Permissions now = QFileInfo(m_folder).permissions();
  if ((now & dataDir) != now) QFile::setPermissions(m_folder, now & dataDir);
  const QString path = QDir(m_folder).filePath(copyName);
  const QFileInfo there(path);
  if (there.isSymLink() || (there.exists() && !there.isFile()))
    return QStringLiteral("%1 is not a file").arg(copyName);
  QFileDevice::FileError error = QFileDevice::NoError;
  ZpWholeFile::Options options;
  options.refuseLinks = true;
  options.permissions = permissions;
  if (ZpWholeFile::write(path, bytes, &error, options)) return QString();
  return ZpWholeFile::reason(error);
}

void ZpBackups::prune(const QString& dataName, int days) const {
  if (days <= 0) return;
  const QList<ZpBackupCopy> all = copies(dataName);
  QList<QDate> kept;
  for (const ZpBackupCopy& c : all) {
    if (!kept.contains(c.date)) {
      if (kept.size() == days) {
        QFile::remove(c.path);
        continue;
      }
      kept << c.date;
    }
  }
}
