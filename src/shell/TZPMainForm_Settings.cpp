// The main window: settings load and save, the window's place and the saved list choices.
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QtMath>
#include <cmath>

#include "common/ZpDefaults.h"
#include "pages/fromto/FromToPage.h"
#include "pages/mathmoney/MathMoneyPage.h"
#include "platform/ZpPlatform.h"
#include "platform/ZpSettingsDefaults.h"
#include "shell/TZPMainForm.h"

namespace {
// The largest logical coordinate at which a window of the logical size ends by the device
// edge: the window system rounds the place and the size to device pixels each on its own, so
// at a fractional scale (1.5) the logical edge alone can leave a device pixel over the edge.
int lastPlaceBefore(int deviceEdge, int deviceOrigin, int logicalOrigin, int size, qreal ratio) {
  const int extent = qRound(size * ratio);
  int place = logicalOrigin + qFloor((deviceEdge - deviceOrigin - extent) / ratio) + 1;
  while (place > logicalOrigin - size &&
         deviceOrigin + qRound((place - logicalOrigin) * ratio) + extent > deviceEdge)
    --place;
  return place;
}
}  // namespace

void TZPMainForm::ApplySavedSelections() {
  // The three lists the start-up sequence restores, and the eight unit lists, whose saved
  // choice users expect back as well.
  const int values[] = {fromCurrencyIndex,    toCurrencyIndex,   fromtoLanguageIndex,
                        fromDistanceIndex,    toDistanceIndex,   fromWeightIndex,
                        toWeightIndex,        fromVolumeIndex,   toVolumeIndex,
                        fromTemperatureIndex, toTemperatureIndex};
  const QList<QComboBox*> combos = m_fromTo->SavedComboBoxes();
  for (int i = 0; i < combos.size(); ++i) {
    QComboBox* combo = combos[i];
    if (!combo || combo->count() == 0) continue;
    const int v = values[i];
    combo->setCurrentIndex(v >= 0 && v < combo->count() ? v : -1);
  }
}

// Settings

QString TZPMainForm::SettingValue(const QString& name) const {
  const auto it = m_extraSettings.constFind(name);
  if (it != m_extraSettings.constEnd() && !it.value().isEmpty()) return it.value();
  return ZpDefaults::value(name);
}

int TZPMainForm::BackupDays() const {
  const QString name = QStringLiteral("BackupDays");
  bool ok = false;
  const int days = SettingValue(name).trimmed().toInt(&ok);
  return ok ? qMax(0, days) : ZpDefaults::value(name).toInt();
}

void TZPMainForm::LoadSettings() {
  std::unique_ptr<QSettings> key = ZpPlatform::openSettingsKey();
  // No installer makes the key for each user: at a first start the program does that step.
  if (!key && ZpSettingsDefaults::setUp().ok) key = ZpPlatform::openSettingsKey();
  // A key that is there but cannot be read counts as missing.
  if (key && key->status() != QSettings::NoError) key.reset();
  if (key) {
    if (!ZpPlatform::WriteSettingInPlace(QStringLiteral("ZPActive"), ZPActive)) {
      ZpPlatform::KeepStringsWhole(*key);
      key->setValue(QStringLiteral("ZPActive"), ZPActive);
    }
    auto readInt = [&key](const char* name) {
      return key->value(QLatin1String(name)).toInt();  // an absent value reads as 0
    };
    StartwithWindowsItem->setChecked(readInt("StartWithWindows") == 1);
    ShowUpDateReminder = readInt("ShowUpDateReminder") == 1;
    m_dataDir = ZpPlatform::SettingText(*key, QStringLiteral("DataDir"));
    fromCurrencyIndex = readInt("fromCurrencyIndex");
    toCurrencyIndex = readInt("toCurrencyIndex");
    fromtoLanguageIndex = readInt("fromtoLanguageIndex");
    fromDistanceIndex = readInt("fromDistanceIndex");
    toDistanceIndex = readInt("toDistanceIndex");
    fromWeightIndex = readInt("fromWeightIndex");
    toWeightIndex = readInt("toWeightIndex");
    fromVolumeIndex = readInt("fromVolumeIndex");
    toVolumeIndex = readInt("toVolumeIndex");
    fromTemperatureIndex = readInt("fromTemperatureIndex");
    toTemperatureIndex = readInt("toTemperatureIndex");
    DialogLeft = readInt("DialogLeft");
    DialogTop = readInt("DialogTop");
    m_mathMoney->SetInvestmentListText(
        ZpPlatform::SettingText(*key, QStringLiteral("InvestmentList")));
    for (const QString& name : ZpDefaults::names())
      if (key->contains(name)) m_extraSettings.insert(name, ZpPlatform::SettingText(*key, name));
    key->sync();
  } else {
    ShowWarningMessage(QStringLiteral(
        "Zorvik Pad is not properly installed on this machine\r\nPlease use Add/Remove "
        "Programs to uninstall it, and then\r\nrun the Zorvik Pad installer, SETUP_ZP.EXE, "
        "again."));
  }
  m_savedPlace = QPoint(DialogLeft, DialogTop);
  m_defaultPlace = DialogLeft == 0 && DialogTop == 0;
  if (m_defaultPlace) PlaceByDefault();
}

bool TZPMainForm::AtDefaultPlace() const {
  return m_defaultPlace && QPoint(DialogLeft, DialogTop) == m_defaultPoint;
}

void TZPMainForm::PlaceByDefault() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal ratio = screen ? screen->devicePixelRatio() : 1;
  const QRect logical = screen ? screen->geometry() : QRect();
  const QRect device = ZpPlatform::PrimaryScreenInDevicePixels();
  const int taskBarTop = ZpPlatform::TaskBarTop(TrayIcon ? TrayIcon->geometry() : QRect());
  DialogLeft = lastPlaceBefore(device.right() + 1, device.x(), logical.x(), width(), ratio);
  DialogTop = lastPlaceBefore(taskBarTop, device.y(), logical.y(), height(), ratio);
  m_defaultPoint = QPoint(DialogLeft, DialogTop);
}

// Whether the screens show the whole window at this place.
bool TZPMainForm::ShownWhole(QPoint place) const {
  QRegion shown;
  for (const QScreen* screen : QGuiApplication::screens()) shown += screen->geometry();
  return QRegion(QRect(place, size())).subtracted(shown).isEmpty();
}

void TZPMainForm::SaveSettings() {
  std::unique_ptr<QSettings> key = ZpPlatform::openSettingsKey();
  if (!key) {
    ShowWarningMessage(
        QStringLiteral("ERROR: Zorvik Pad was unable to\r\nupdate the Registry on this machine."));
    return;
  }
  ZpPlatform::KeepStringsWhole(*key);
  key->setValue(QStringLiteral("ZPActive"), ZPActive);
  key->setValue(QStringLiteral("ShowUpDateReminder"), ShowUpDateReminder ? 1 : 0);
  key->setValue(QStringLiteral("StartWithWindows"), StartwithWindowsItem->isChecked() ? 1 : 0);
  // A default place shown in place of the saved one is not the user's: the saved one stays.
  const QPoint place = AtDefaultPlace() ? m_savedPlace : QPoint(DialogLeft, DialogTop);
  key->setValue(QStringLiteral("DialogLeft"), place.x());
  key->setValue(QStringLiteral("DialogTop"), place.y());
  key->setValue(QStringLiteral("fromCurrencyIndex"), fromCurrencyIndex);
  key->setValue(QStringLiteral("toCurrencyIndex"), toCurrencyIndex);
  key->setValue(QStringLiteral("fromtoLanguageIndex"), fromtoLanguageIndex);
  key->setValue(QStringLiteral("fromDistanceIndex"), fromDistanceIndex);
  key->setValue(QStringLiteral("toDistanceIndex"), toDistanceIndex);
  key->setValue(QStringLiteral("fromWeightIndex"), fromWeightIndex);
  key->setValue(QStringLiteral("toWeightIndex"), toWeightIndex);
  key->setValue(QStringLiteral("fromVolumeIndex"), fromVolumeIndex);
  key->setValue(QStringLiteral("toVolumeIndex"), toVolumeIndex);
  key->setValue(QStringLiteral("fromTemperatureIndex"), fromTemperatureIndex);
  key->setValue(QStringLiteral("toTemperatureIndex"), toTemperatureIndex);
  key->setValue(QStringLiteral("InvestmentList"), m_mathMoney->InvestmentListText());
  key->sync();
  if (key->status() != QSettings::NoError)
    ShowWarningMessage(
        QStringLiteral("ERROR: Zorvik Pad was unable to\r\nupdate the Registry on this machine."
                       "\r\n\r\nUnable to write to ") +
        ZpPlatform::settingsLocation());
}

void TZPMainForm::StartwithWindowsItemClick() {
  // The action has already flipped its check mark.
  ZpPlatform::SetStartWithWindows(QStringLiteral("Zorvik Pad"),
                                  QCoreApplication::applicationFilePath(),
                                  StartwithWindowsItem->isChecked());
}
