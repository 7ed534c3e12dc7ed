#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QtMath>
#include <optional>

#include "platform/ZpPlatform.h"

namespace {
std::optional<bool> trayHostForTests;
}  // namespace

namespace ZpPlatform {

QRect PrimaryScreenInDevicePixels() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return QRect();
  const QRect device = ScreenDeviceGeometry();
  if (device.isValid()) return device;
  // Where the window system does not tell, the smallest device size that Qt's logical one
  // stands for: a window kept inside it ends on the screen, if a pixel short of its edge.
  const qreal ratio = screen->devicePixelRatio();
  const QRect whole = screen->geometry();
  return QRect(qRound(whole.x() * ratio), qRound(whole.y() * ratio),
               qCeil((whole.width() - 0.5) * ratio), qCeil((whole.height() - 0.5) * ratio));
}

int TaskBarTop(const QRect& trayIcon) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 0;
  const qreal ratio = screen->devicePixelRatio();
  const QRect whole = screen->geometry();
  const QRect available = screen->availableGeometry();
  const QRect device = PrimaryScreenInDevicePixels();
  int top = device.bottom() + 1;
  if (available.bottom() < whole.bottom())
    top = qMin(top, qCeil((available.bottom() + 1 - whole.y() - 0.5) * ratio) + device.y());
  QRect host = TrayHostDeviceGeometry();
  if (!host.isValid() && trayIcon.isValid())
    host = QRect(qRound((trayIcon.x() - whole.x()) * ratio) + device.x(),
                 qCeil((trayIcon.y() - whole.y() - 0.5) * ratio) + device.y(),
                 qRound(trayIcon.width() * ratio), qRound(trayIcon.height() * ratio));
  if (host.isValid() && device.contains(host.center()) && host.center().y() > device.center().y())
    top = qMin(top, host.top());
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
