#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>
#include <optional>

#include "platform/ZpPlatform.h"

namespace {
std::optional<bool> trayHostForTests;
}  // namespace

namespace ZpPlatform {

int WorkAreaTaskBarTop(const QRect& trayIcon) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 0;
  const int top = screen->availableGeometry().bottom() + 1;
  const QRect whole = screen->geometry();
  if (trayIcon.isValid() && whole.contains(trayIcon.center()) &&
      trayIcon.center().y() > whole.center().y() && trayIcon.top() < top)
    return trayIcon.top();
  return top;
}

bool TrayIconReachable(const QSystemTrayIcon* icon) {
  if (trayHostForTests) return *trayHostForTests;
  return icon && icon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void SetTrayHostForTests(bool present) {
  trayHostForTests = present;
}

}  // namespace ZpPlatform
