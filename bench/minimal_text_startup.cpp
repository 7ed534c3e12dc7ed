// The second reference of bench/startup.sh: the first one with one label and one text field
// in its window, linked with Qt Network as zorvikpad is. What zorvikpad takes beyond this one
// is the cost of its own work.
#include <QApplication>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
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
  QLabel label(QStringLiteral("Word:"), &window);
  label.setGeometry(8, 8, 60, 22);
  QLineEdit field(&window);
  field.setGeometry(70, 8, 160, 22);
  // A use of Qt Network, so that the linker keeps it.
  field.setPlaceholderText(QHostAddress(QHostAddress::LocalHost).toString());
  QPixmap pm(22, 22);
  pm.fill(QColor(0, 0, 128));
  QSystemTrayIcon tray{QIcon(pm)};
  tray.setToolTip(QStringLiteral("minimal"));
  tray.show();
  ZpIdleMark::arm();
  return app.exec();
}
