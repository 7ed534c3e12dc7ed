#include <windows.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/ZpPlatform.h"

namespace ZpPlatform {

// The task bar reserves its area of the screen, which Qt reports: nothing is to be added.
QRect ScreenDeviceGeometry() {
  return QRect();
}

// The shell's task bar, where it is a bar along the bottom of the primary screen (an
// auto-hidden one reserves no area). A task bar at another edge, or none, as on a desktop
// without Explorer, leaves the bottom of the screen's work area.
QRect TrayHostDeviceGeometry() {
  HWND bar = FindWindowW(L"Shell_TrayWnd", nullptr);
  QScreen* screen = QGuiApplication::primaryScreen();
  RECT r;
  if (!bar || !screen || !IsWindowVisible(bar) || !GetWindowRect(bar, &r) || r.right <= r.left ||
      r.bottom <= r.top)
    return QRect();
  // The program is aware of each monitor's scale: the window rectangle is in device pixels.
  const QRect rect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
  const qreal ratio = screen->devicePixelRatio();
  const int width = qRound(screen->geometry().width() * ratio);
  return rect.width() >= width / 2 ? rect : QRect();
}

}  // namespace ZpPlatform
