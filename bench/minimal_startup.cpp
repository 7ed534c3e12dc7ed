// The references of bench/startup.sh: the least a tray program with one frameless window
// does. It creates the window (hidden, as Zorvik Pad's is at start), shows a tray icon and
// marks the moment its event loop goes idle (ZP_IDLE_MARK), as zorvikpad does; a click on
// the icon shows the window, raised and active, and Escape hides it, as zorvikpad's. Built with
// ZP_WITH_TEXT, its window also holds a label and a text field, and it uses Qt Network, as
// zorvikpad does: what zorvikpad takes beyond that one is the cost of its own work.
#include <QApplication>
#include <QPixmap>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QWidget>
#ifdef ZP_WITH_TEXT
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#endif

#include "common/ZpIdleMark.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(617, 312);
#ifdef ZP_WITH_TEXT
  QLabel label(QStringLiteral("Word:"), &window);
  label.setGeometry(8, 8, 60, 22);
  QLineEdit field(&window);
  field.setGeometry(70, 8, 160, 22);
  // A use of Qt Network, so that the linker keeps it.
  field.setPlaceholderText(QHostAddress(QHostAddress::LocalHost).toString());
#endif
  QPixmap pm(22, 22);
  pm.fill(QColor(0, 0, 128));
  QSystemTrayIcon tray{QIcon(pm)};
  tray.setToolTip(QStringLiteral("minimal"));
  QObject::connect(&tray, &QSystemTrayIcon::activated, &window,
                   [&window](QSystemTrayIcon::ActivationReason reason) {
                     if (reason != QSystemTrayIcon::Trigger) return;
                     window.show();
                     window.raise();
                     window.activateWindow();
                   });
  QShortcut hide(QKeySequence(Qt::Key_Escape), &window, [&window] { window.hide(); });
  tray.show();
  ZpIdleMark::arm();
  return app.exec();
}
