#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include "common/ZpIdleMark.h"
#include "platform/ZpPlatform.h"
#include "shell/TZPMainForm.h"
#include "shell/ZpPictures.h"
#include "shell/ZpScrollBarStyle.h"

namespace {
bool askRunningInstance(const QString& name) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(500) || !ZpPlatform::InstancePeerIsOwn(socket)) return false;
  socket.write("show\n");
  socket.waitForBytesWritten(500);
  socket.disconnectFromServer();
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);  // the window is hidden most of the time
  ZpScrollBarStyle::install();
  // No display name: Qt would append it to the caption, which must stay "zpw".
  QApplication::setApplicationName(QStringLiteral("Zorvik Pad"));
  QApplication::setOrganizationName(QStringLiteral("Brightfen"));
  // Task bars and Wayland compositors match the window to the installed desktop entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("com.brightfen.ZorvikPad"));
  QApplication::setWindowIcon(ZpPictures::programIcon());

  // One copy per settings file: a second start asks the running one to show its window.
  const QString name = ZpPlatform::InstanceServerName();
  if (askRunningInstance(name)) return 0;
  QLocalServer server;
  server.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server.listen(name)) {
    // Either another instance has just started, or a crashed one left its socket behind.
    if (askRunningInstance(name)) return 0;
    QLocalServer::removeServer(name);
    if (!server.listen(name))
      qWarning("zorvikpad: cannot listen on %s: %s", qPrintable(name),
               qPrintable(server.errorString()));
  }

  TZPMainForm form;
  QObject::connect(&server, &QLocalServer::newConnection, &form, [&server, &form] {
    while (QLocalSocket* s = server.nextPendingConnection()) {
      QObject::connect(s, &QLocalSocket::readyRead, &form, [s, &form] {
        if (s->readAll().startsWith("show")) form.ShowAndFocus();
        s->disconnectFromServer();
      });
      QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
    }
  });
  ZpIdleMark::arm();
  return app.exec();
}
