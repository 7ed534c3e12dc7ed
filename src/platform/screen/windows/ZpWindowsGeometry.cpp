#include "platform/ZpPlatform.h"

namespace ZpPlatform {

// The task bar reserves its area of the screen, which Qt reports: nothing is to be added.
QRect ScreenDeviceGeometry() {
  return QRect();
}

QRect TrayHostDeviceGeometry() {
  return QRect();
}

}  // namespace ZpPlatform
