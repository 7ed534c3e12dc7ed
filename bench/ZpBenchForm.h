#pragma once
// The real main window for a benchmark: offscreen, with its own settings key and data folder
// in a temporary directory, the modal forms answered by the stand-in, and a language's
// collation (en_US) rather than the C locale's plain order, as a user's desktop has.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "platform/ZpSettingsDefaults.h"
#include "shell/TZPMainForm.h"
#include "ui/ZpModalStandIn.h"

class ZpBenchForm {
 public:
  ZpBenchForm() {
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.path() + "/config");
    QDir().mkpath(dataDir());
    ZpModalStandIn::setEnabled(true);
    ZpSettingsDefaults::fillKey(dataDir());
  }
  QString dataDir() const { return m_home.path() + QStringLiteral("/data"); }
  QString dataFile(const QString& name) const { return dataDir() + QLatin1Char('/') + name; }
  // Built on first use, after the data files that its start-up reads have been written.
  TZPMainForm& form() {
    if (!m_form) m_form = std::make_unique<TZPMainForm>(TZPMainForm::Options{{}, false});
    return *m_form;
  }

  static void prepareApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ZP_BENCH_C_LOCALE"))
      QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

 private:
  QTemporaryDir m_home;
  std::unique_ptr<TZPMainForm> m_form;
};
