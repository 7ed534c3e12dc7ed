// The main window: the tray icon and its menu.
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QSystemTrayIcon>

#include "shell/TZPMainForm.h"
#include "shell/ZpTrayMenu.h"

void TZPMainForm::BuildTrayMenu() {
  const ZpVersion::Info info = ZpVersion::ReadVersionInfo();
  ZPPopupMenu =
      new ZpTrayMenu(ZpVersion::ShortVersion(info.FileVersionText), info.LegalNoticeText, this);
  auto* group = new QActionGroup(this);
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  auto item = [&](const char* name, const QString& caption, void (TZPMainForm::*handler)()) {
    QAction* a = ZPPopupMenu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setCheckable(true);
    group->addAction(a);
    connect(a, &QAction::triggered, this, handler);
    PageItems << a;
    return a;
  };
  AppointmentsItem = item("AppointmentsItem", QStringLiteral("Appointments && Reminders"),
                          &TZPMainForm::AppointmentsItemClick);
  ElephantsItem =
      item("ElephantsItem", QStringLiteral("Elephants"), &TZPMainForm::ElephantsItemClick);
  FromToItem = item("FromToItem", QStringLiteral("From / To"), &TZPMainForm::FromToItemClick);
  LookUpItem = item("LookUpItem", QStringLiteral("LookUp"), &TZPMainForm::LookUpItemClick);
  MiscellaneousItem = item("MiscellaneousItem", QStringLiteral("Math && Money"),
                           &TZPMainForm::MiscellaneousItemClick);
  NotesItem = item("NotesItem", QStringLiteral("Notes"), &TZPMainForm::NotesItemClick);
  PlacesItem = item("PlacesItem", QStringLiteral("Places"), &TZPMainForm::PlacesItemClick);
  bar = ZPPopupMenu->addSeparator();
  bar->setObjectName(QStringLiteral("bar"));
  bar->setText(QStringLiteral("-"));
  RestoreItem = ZPPopupMenu->addAction(QStringLiteral("Restore..."));
  RestoreItem->setObjectName(QStringLiteral("RestoreItem"));
  connect(RestoreItem, &QAction::triggered, this, &TZPMainForm::RestoreItemClick);
  StartwithWindowsItem = ZPPopupMenu->addAction(QStringLiteral("Start with Windows"));
  StartwithWindowsItem->setObjectName(QStringLiteral("StartwithWindowsItem"));
  StartwithWindowsItem->setCheckable(true);
  connect(StartwithWindowsItem, &QAction::triggered, this, &TZPMainForm::StartwithWindowsItemClick);
  ExitItem = ZPPopupMenu->addAction(QStringLiteral("Exit"));
  ExitItem->setObjectName(QStringLiteral("ExitItem"));
  connect(ExitItem, &QAction::triggered, this, &TZPMainForm::ExitItemClick);
}

void TZPMainForm::TrayIconActivated(QSystemTrayIcon::ActivationReason reason) {
  // While a form is up, the menu's pages and Exit would act behind it: either button brings
  // the window and the form to the front instead.
  const bool formUp = QApplication::activeModalWidget();
  if (reason == QSystemTrayIcon::Trigger || (formUp && reason == QSystemTrayIcon::Context)) {
    ShowAndFocus();
  } else if (reason == QSystemTrayIcon::Context) {
    if (isVisible()) activateWindow();
    ZPPopupMenu->popup(QCursor::pos());
  }
}

void TZPMainForm::PopUpTrayMenu(const QPoint& at) {
  activateWindow();
  ZPPopupMenu->popup(at);
}

void TZPMainForm::ShowAndFocus() {
  show();
  raise();
  // The window, blocked by the form, must not ask for the keyboard: its request would be
  // served once it is on screen, after the form's.
  if (QWidget* form = QApplication::activeModalWidget()) {
    form->raise();
    form->activateWindow();
    return;
  }
  activateWindow();
  if (QWidget* f = focusWidget()) f->setFocus();
}
