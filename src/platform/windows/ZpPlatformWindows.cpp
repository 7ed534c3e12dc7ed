#include <QCryptographicHash>
#include <QDir>

#include "platform/ZpPlatform.h"

namespace {
const char* kParent = "HKEY_CURRENT_USER\\Software\\Brightfen";
const char* kKey = "HKEY_CURRENT_USER\\Software\\Brightfen\\Zorvik Pad";
const char* kRun = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
}  // namespace

namespace ZpPlatform {

QString settingsLocation() {
  return QString::fromLatin1(kKey);
}

bool settingsKeyExists() {
  QSettings parent(QString::fromLatin1(kParent), QSettings::NativeFormat);
  return parent.childGroups().contains(QStringLiteral("Zorvik Pad"), Qt::CaseInsensitive);
}

bool WriteSettingInPlace(const QString&, int) {
  return false;  // the registry forces nothing twice: the key writes it
}

std::unique_ptr<QSettings> openSettingsKey() {
  if (!settingsKeyExists()) return nullptr;
  return std::make_unique<QSettings>(QString::fromLatin1(kKey), QSettings::NativeFormat);
}

std::unique_ptr<QSettings> createSettingsKey() {
  return std::make_unique<QSettings>(QString::fromLatin1(kKey), QSettings::NativeFormat);
}

void SetStartWithWindows(const QString& name, const QString& programPath, bool add) {
  QSettings run(QString::fromLatin1(kRun), QSettings::NativeFormat);
  if (add)
    run.setValue(name, QLatin1Char('"') + QDir::toNativeSeparators(programPath) + QLatin1Char('"'));
  else
    run.remove(name);
}

bool StartWithWindowsEntryExists(const QString& name) {
  QSettings run(QString::fromLatin1(kRun), QSettings::NativeFormat);
  return run.contains(name);
}

QString InstanceServerName() {
  // A pipe name is seen by every session of the machine: the user is part of it.
  const QByteArray hash =
      QCryptographicHash::hash(settingsLocation().toUtf8(), QCryptographicHash::Sha1)
          .toHex()
          .left(16);
  return QStringLiteral("zorvikpad-%1-%2")
      .arg(qEnvironmentVariable("USERNAME"), QString::fromLatin1(hash));
}

void ReturnFreedMemory() {}

}  // namespace ZpPlatform
