// Serves one version file on 127.0.0.1 for a local run of Zorvik Pad:
//   zp-update-server --text "Zorvik Pad v. 2.1|..." [--port N] [--port-file FILE]
// Port 0 (the default) picks a free port; the port in use is written to the port file.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption textOption("text", "The version file's text.", "text");
  const QCommandLineOption portOption("port", "The port (0: any free one).", "port", "0");
  const QCommandLineOption portFileOption("port-file", "Where to write the port.", "file");
  parser.addOptions({textOption, portOption, portFileOption});
  parser.process(app);

  // The program reads the file as Windows-1252, which Latin-1 matches outside 0x80-0x9F.
  const QByteArray body = parser.value(textOption).toLatin1();
  QTcpServer server;
  if (!server.listen(QHostAddress::LocalHost, quint16(parser.value(portOption).toUInt()))) {
    qCritical("zp-update-server: %s", qPrintable(server.errorString()));
    return 1;
  }
  if (parser.isSet(portFileOption)) {
    QFile file(parser.value(portFileOption));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    file.write(QByteArray::number(server.serverPort()) + '\n');
  }

  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    while (QTcpSocket* socket = server.nextPendingConnection()) {
      auto* request = new QByteArray;
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QObject::destroyed, [request] { delete request; });
      QTimer::singleShot(10000, socket, [socket] { socket->abort(); });
      QObject::connect(socket, &QTcpSocket::readyRead, [socket, request, &body] {
        *request += socket->readAll();
        if (request->size() > 8192) return socket->abort();
        const int end = request->indexOf("\r\n\r\n");
        if (end < 0) return;
        const QList<QByteArray> line = request->left(request->indexOf("\r\n")).split(' ');
        const bool found = line.size() == 3 && line[0] == "GET" && line[1] == "/ZPUpDate.txt";
        const QByteArray content = found ? body : QByteArray("not found");
        socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                      QByteArray("Content-Type: text/plain\r\nContent-Length: ") +
                      QByteArray::number(content.size()) + "\r\nConnection: close\r\n\r\n" +
                      content);
        socket->disconnectFromHost();
      });
    }
  });
  return app.exec();
}
