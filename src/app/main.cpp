#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include "shell/TZPMainForm.h"

namespace {
// One instance per user: a second start asks the running one to show its window.
QString instanceName() {
  QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  return QStringLiteral("ZorvikPad-%1-%2")
      .arg(user, QString::number(qHash(config), 16));
}

bool askRunningInstance(const QString& name) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(500)) return false;
  socket.write("show\n");
  socket.waitForBytesWritten(500);
  socket.disconnectFromServer();
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);  // the window is hidden most of the time
  QApplication::setApplicationName(QStringLiteral("Zorvik Pad"));
  QApplication::setApplicationDisplayName(QStringLiteral("Zorvik Pad"));
  QApplication::setOrganizationName(QStringLiteral("Brightfen"));

  const QString name = instanceName();
  if (askRunningInstance(name)) return 0;
  QLocalServer server;
  server.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server.listen(name)) {
    QLocalServer::removeServer(name);  // left behind by a crashed instance
    server.listen(name);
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
  return app.exec();
}
