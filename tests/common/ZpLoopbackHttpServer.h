#pragma once
// A one-file HTTP server on 127.0.0.1 for tests: answers every request with one canned
// response, or holds the connection open without answering.
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

class ZpLoopbackHttpServer : public QObject {
 public:
  enum class Mode { Answer, Silent, Hangup };

  ZpLoopbackHttpServer() {
    m_server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = m_server.nextPendingConnection()) {
        s->setParent(this);
        QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { serve(s); });
      }
    });
  }

  bool listening() const { return m_server.isListening(); }
  QString url(const QString& path = QStringLiteral("/ZPUpDate.txt")) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
  }
  void answer(int status, const QByteArray& body) {
    m_mode = Mode::Answer;
    m_status = status;
    m_body = body;
  }
  void setMode(Mode mode) { m_mode = mode; }
  int requests() const { return m_requests; }
  QByteArray lastRequestLine() const { return m_lastRequestLine; }

 private:
  void serve(QTcpSocket* s) {
    QByteArray& buffer = m_buffers[s];
    buffer += s->readAll();
    if (!buffer.contains("\r\n\r\n")) return;
    ++m_requests;
    m_lastRequestLine = buffer.left(buffer.indexOf("\r\n"));
    buffer.clear();
    if (m_mode == Mode::Silent) return;
    if (m_mode == Mode::Hangup) {
      s->abort();
      return;
    }
    QByteArray response =
        "HTTP/1.1 " + QByteArray::number(m_status) + " X\r\n" +
        "Content-Type: text/plain\r\nContent-Length: " + QByteArray::number(m_body.size()) +
        "\r\nConnection: close\r\n\r\n" + m_body;
    s->write(response);
    s->disconnectFromHost();
  }

  QTcpServer m_server;
  QHash<QTcpSocket*, QByteArray> m_buffers;
  Mode m_mode = Mode::Answer;
  int m_status = 200;
  QByteArray m_body;
  int m_requests = 0;
  QByteArray m_lastRequestLine;
};
