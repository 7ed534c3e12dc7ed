#include "storage/ZpBackups.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "storage/ZpWholeFile.h"

namespace {
const QString kExtension = QStringLiteral(".FXF");

QString baseOf(const QString& dataName) {
  return dataName.endsWith(kExtension, Qt::CaseInsensitive) ? dataName.chopped(kExtension.size())
                                                            : dataName;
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
  static const QRegularExpression pattern(
      QStringLiteral("^([A-Za-z]+)\\.(\\d{4}-\\d{2}-\\d{2})(?:\\.(\\d{6}))?\\.FXF$"),
      QRegularExpression::CaseInsensitiveOption);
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
  const QDir dir(m_folder);
  for (const QString& name : dir.entryList(QDir::Files)) {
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

bool ZpBackups::hasDailyCopy(const QString& dataName, const QDate& day) const {
  return QFile::exists(QDir(m_folder).filePath(copyName(dataName, day)));
}

QString ZpBackups::write(const QString& copyName, const QByteArray& bytes) const {
  if (!QDir().mkpath(m_folder)) return QStringLiteral("no backups folder");
  QFileDevice::FileError error = QFileDevice::NoError;
  if (ZpWholeFile::write(QDir(m_folder).filePath(copyName), bytes, &error)) return QString();
  switch (error) {
    case QFileDevice::ResourceError:
      return QStringLiteral("the disk is full");
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
      return QStringLiteral("cannot write there");
    default:
      return QStringLiteral("write error");
  }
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
