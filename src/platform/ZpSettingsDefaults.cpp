#include "platform/ZpSettingsDefaults.h"

#include <QDir>
#include <QStandardPaths>

#include "common/ZpDefaults.h"
#include "platform/ZpPlatform.h"

namespace ZpSettingsDefaults {

QList<QPair<QString, QVariant>> values(const QString& dataDir) {
  QList<QPair<QString, QVariant>> v = {
      {QStringLiteral("ZPActive"), 0},
      {QStringLiteral("StartWithWindows"), 0},
      {QStringLiteral("ShowUpDateReminder"), 1},
      {QStringLiteral("DataDir"), QDir::toNativeSeparators(dataDir)},
      {QStringLiteral("fromCurrencyIndex"), 139},  // U.S. Dollar
      {QStringLiteral("toCurrencyIndex"), 42},     // Euro
      {QStringLiteral("fromtoLanguageIndex"), 0},
      {QStringLiteral("fromDistanceIndex"), 2},     // Meter
      {QStringLiteral("toDistanceIndex"), 4},       // Inch
      {QStringLiteral("fromWeightIndex"), 2},       // KiloGram
      {QStringLiteral("toWeightIndex"), 4},         // Pound
      {QStringLiteral("fromVolumeIndex"), 2},       // Liter
      {QStringLiteral("toVolumeIndex"), 5},         // Gallon
      {QStringLiteral("fromTemperatureIndex"), 0},  // Celsius
      {QStringLiteral("toTemperatureIndex"), 1},    // Farenheit
      {QStringLiteral("DialogLeft"), 0},
      {QStringLiteral("DialogTop"), 0},
      {QStringLiteral("InvestmentList"), QString()},
  };
  for (const QString& name : ZpDefaults::names()) v.append({name, ZpDefaults::value(name)});
  return v;
}

int fillKey(const QString& dataDir, const QList<QPair<QString, QVariant>>& overrides) {
  QList<QPair<QString, QVariant>> all = values(dataDir);
  for (const auto& o : overrides) {
    bool replaced = false;
    for (auto& v : all)
      if (v.first == o.first) {
        v.second = o.second;
        replaced = true;
      }
    if (!replaced) all.append(o);
  }
  std::unique_ptr<QSettings> key = ZpPlatform::createSettingsKey();
  int added = 0;
  for (const auto& v : all) {
    if (key->contains(v.first)) continue;
    if (added == 0) ZpPlatform::KeepStringsWhole(*key);
    key->setValue(v.first, v.second);
    ++added;
  }
  key->sync();
  return added;
}

int replaceValues(const QList<QPair<QString, QVariant>>& values) {
  std::unique_ptr<QSettings> key = ZpPlatform::createSettingsKey();
  int changed = 0;
  for (const auto& v : values) {
    if (key->contains(v.first) && ZpPlatform::SettingText(*key, v.first) == v.second.toString())
      continue;
    if (changed == 0) ZpPlatform::KeepStringsWhole(*key);
    key->setValue(v.first, v.second);
    ++changed;
  }
  key->sync();
  return changed;
}

QString defaultDataDir() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/Zorvik Pad");
}

SetUpResult setUp(const QString& dataDir, const QList<QPair<QString, QVariant>>& overrides,
                  const QList<QPair<QString, QVariant>>& replacements) {
  SetUpResult r;
  const QString dir = QDir(dataDir.isEmpty() ? defaultDataDir() : dataDir).absolutePath();
  r.added = fillKey(dir, overrides);
  r.replaced = replaceValues(replacements);
  std::unique_ptr<QSettings> key = ZpPlatform::openSettingsKey();
  if (key) key->sync();
  if (!key || key->status() != QSettings::NoError) {
    r.failure = QStringLiteral("cannot write ") + ZpPlatform::settingsLocation();
    return r;
  }
  r.dataDir = ZpPlatform::SettingText(*key, QStringLiteral("DataDir"));
  if (!r.dataDir.isEmpty() && !QDir().mkpath(r.dataDir)) {
    r.failure = QStringLiteral("cannot create ") + r.dataDir;
    return r;
  }
  r.ok = true;
  return r;
}

}  // namespace ZpSettingsDefaults
