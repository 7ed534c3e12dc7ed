// The reference of bench/startup.sh: the least a tray program with one frameless window
// does. It creates the window (hidden, as Zorvik Pad's is at start), shows a tray icon and
// quits once the event loop has gone idle.
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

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
  QTimer::singleShot(0, &app, [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
  return app.exec();
}
