#pragma once
// A temporary home for one test program: its own settings key, data directory and
// configuration folders, and the modal stand-in switched on so that no test waits on a form.
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/ZpPlatform.h"
#include "platform/ZpSettingsDefaults.h"
#include "ui/ZpModalStandIn.h"

class ZpTestEnv {
 public:
  static constexpr const char* kNoReferenceRates = "http://127.0.0.1:1/eurofxref-daily.xml";
  static constexpr const char* kNoMembers = "http://127.0.0.1:1/legislators-current.json";
  static constexpr const char* kNoQuotes = "http://127.0.0.1:1/q/l/?s={symbol}";

  // createKey: write the settings key as the setup tool does.
  explicit ZpTestEnv(bool createKey = true) {
    m_root.setAutoRemove(true);
    qputenv("XDG_CONFIG_HOME", configDir().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (m_root.path() + QStringLiteral("/data")).toLocal8Bit());
    QDir().mkpath(configDir());
    QDir().mkpath(dataDir());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configDir());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configDir());
    ZpPlatform::UseSettingsKeyForTests(QFileInfo(m_root.path()).fileName());
    ZpModalStandIn::setEnabled(true);
    ZpModalStandIn::clear();
    // The offscreen display has no tray host; the tests stand for a desktop with one.
    ZpPlatform::SetTrayHostForTests(true);
    // The open sources' default addresses are on the internet; no test reaches them.
    if (createKey)
      ZpSettingsDefaults::fillKey(
          dataDir(), {{QStringLiteral("ReferenceRatesUrl"), QString::fromLatin1(kNoReferenceRates)},
                      {QStringLiteral("MembersUrl"), QString::fromLatin1(kNoMembers)},
                      {QStringLiteral("QuotesUrl"), QString::fromLatin1(kNoQuotes)}});
  }

  QString root() const { return m_root.path(); }
  QString configDir() const { return m_root.path() + QStringLiteral("/config"); }
  QString dataDir() const { return m_root.path() + QStringLiteral("/data/Zorvik Pad"); }
  QString dataFile(const QString& name) const { return dataDir() + QLatin1Char('/') + name; }

  void setSetting(const QString& name, const QVariant& value) {
    std::unique_ptr<QSettings> key = ZpPlatform::createSettingsKey();
    key->setValue(name, value);
    key->sync();
  }
  QVariant setting(const QString& name) const {
    std::unique_ptr<QSettings> key = ZpPlatform::openSettingsKey();
    return key ? key->value(name) : QVariant();
  }
  ~ZpTestEnv() { ZpPlatform::removeSettingsKey(); }

  void removeKey() { ZpPlatform::removeSettingsKey(); }

 private:
  QTemporaryDir m_root;
};
