// The first reference of bench/startup.sh: the least a tray program with one frameless
// window does. It creates the window (hidden, as Zorvik Pad's is at start), shows a tray icon
// and marks the moment its event loop goes idle (ZP_IDLE_MARK), as zorvikpad does.
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>

#include "common/ZpIdleMark.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(617, 312);
  QPixmap pm(22, 22);
  pm.fill(QColor(0, 0, 128));
  QSystemTrayIcon tray{QIcon(pm)};
  tray.setToolTip(QStringLiteral("minimal"));
  tray.show();
  ZpIdleMark::arm();
  return app.exec();
}
