#include <QGuiApplication>
#include <QScreen>

#include "platform/ZpPlatform.h"

namespace ZpPlatform {

int TaskBarTop() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 0;
  return screen->availableGeometry().bottom() + 1;
}

}  // namespace ZpPlatform
