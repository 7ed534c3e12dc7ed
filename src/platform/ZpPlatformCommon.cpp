#include <QGuiApplication>
#include <QScreen>

#include "platform/ZpPlatform.h"

namespace ZpPlatform {

int TaskBarTop(const QRect& trayIcon) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 0;
  const int top = screen->availableGeometry().bottom() + 1;
  const QRect whole = screen->geometry();
  if (trayIcon.isValid() && whole.contains(trayIcon.center()) &&
      trayIcon.center().y() > whole.center().y() && trayIcon.top() < top)
    return trayIcon.top();
  return top;
}

}  // namespace ZpPlatform
