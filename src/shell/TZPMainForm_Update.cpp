#include <QCheckBox>
#include <QPlainTextEdit>
#include <QUrl>

#include "net/update/ZpUpdateFetch.h"
#include "net/update/ZpUpdateInfo.h"
#include "shell/TZPMainForm.h"
#include "ui/TzpPopUpForm.h"

// The once-a-day check for a newer version, after the day-change work of the timer.
void TZPMainForm::CheckForUpdate() {
  const ZpUpdateInfo info = ZpUpdateInfo::split(FetchUpdateInfo());
  if (!info.version.isEmpty() &&
      ZpUpdateInfo::isNewer(info.version, ZpVersion::ProductText(FileVersionText)) &&
      ShowUpDateReminder)
    ShowUpDateReminder = !ShowUpdatePopup(info.version, info.message);
  SaveSettings();
}

QString TZPMainForm::FetchUpdateInfo() {
  const ZpUpdateFetch::Result result =
      ZpUpdateFetch::fetch(QUrl(SettingValue(QStringLiteral("UpdateUrl"))));
  if (!result.ok) {
    FlashStatus(QStringLiteral("Unable to complete update check."), 3);
    return QString();
  }
  return result.text;
}

bool TZPMainForm::ShowUpdatePopup(const QString& version, const QString& message) {
  TzpPopUpForm popup(this);
  popup.showUpdatePanel();
  popup.zpUpDateMemo->setPlainText(version + QStringLiteral(" ") +
                                   QStringLiteral("is now avaliable.") + QStringLiteral("\r\n") +
                                   QStringLiteral("\r\n") + message);
  popup.showModal();
  return popup.DoNotRemindMeAgainCheckBox->isChecked();
}
