#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the tests, served by the test's own event loop
// (the client under test runs nested loops, so it is answered while it waits). It records
// every request and answers through a function the test sets. ZpLoopbackHttpServer is the
// same server answering every request alike.
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

struct ZpHttpRequest {
  QByteArray line;  // "GET /path HTTP/1.1"
  QByteArray method, target;
  QHash<QByteArray, QByteArray> headers;  // names in lower case
  QByteArray body;
};

struct ZpHttpReply {
  int status = 200;
  QByteArray body;
  bool stall = false;   // never answer
  bool hangup = false;  // drop the connection without an answer
  bool close = false;   // "Connection: close", and the connection ended after the answer
  QByteArray contentType = "text/xml; charset=utf-8";
  static ZpHttpReply soap(const QString& bodyContent) {
    ZpHttpReply r;
    r.body = (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                             "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                             "<soap:Body>") +
              bodyContent + QStringLiteral("</soap:Body></soap:Envelope>"))
                 .toUtf8();
    return r;
  }
};

class ZpScriptedHttpServer : public QObject {
 public:
  ZpScriptedHttpServer() {
    m_server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = m_server.nextPendingConnection()) {
        s->setParent(this);
        QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
      }
    });
  }
  bool listening() const { return m_server.isListening(); }
  quint16 port() const { return m_server.serverPort(); }
  QString url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
  }
  std::function<ZpHttpReply(const ZpHttpRequest&)> handler;
  QList<ZpHttpRequest> requests;

 private:
  void read(QTcpSocket* s) {
    QByteArray& buf = m_buffers[s];
    buf += s->readAll();
    for (;;) {
      const int end = buf.indexOf("\r\n\r\n");
      if (end < 0) return;
      ZpHttpRequest r;
      const QList<QByteArray> lines = buf.left(end).split('\n');
      r.line = lines.value(0).trimmed();
      const QList<QByteArray> first = r.line.split(' ');
      r.method = first.value(0);
      r.target = first.value(1);
      for (int i = 1; i < lines.size(); ++i) {
        const int c = lines[i].indexOf(':');
        if (c > 0)
          r.headers.insert(lines[i].left(c).trimmed().toLower(), lines[i].mid(c + 1).trimmed());
      }
      const int length = r.headers.value("content-length", "0").toInt();
      if (buf.size() < end + 4 + length) return;
      r.body = buf.mid(end + 4, length);
      buf.remove(0, end + 4 + length);
      requests << r;
      const ZpHttpReply reply = handler ? handler(r) : ZpHttpReply{404, "no handler"};
      if (reply.stall) return;
      if (reply.hangup) {
        s->abort();
        return;
      }
      s->write("HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\nContent-Type: " +
               reply.contentType + "\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
               (reply.close ? "\r\nConnection: close" : "") + "\r\n\r\n" + reply.body);
      if (reply.close) {
        s->disconnectFromHost();
        return;
      }
    }
  }
  QTcpServer m_server;
  QHash<QTcpSocket*, QByteArray> m_buffers;
};
