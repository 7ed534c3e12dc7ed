#pragma once
// A scripted DICT server on 127.0.0.1 for the tests, served by the test's own event loop: it
// greets, accepts CLIENT, and answers the other commands with its steps in order, then (when
// set) every further command with the same step.
#include <QList>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <optional>

struct ZpDictStep {
  QByteArray reply;   // sent after the command
  bool drop = false;  // close the connection after the reply
  int trickleMs = 0;  // send the reply line by line, this far apart
  int delayMs = 0;    // send the reply this long after the command
  QByteArray rest;    // when there is one, sent restDelayMs after the reply
  int restDelayMs = 0;
};

class ZpScriptedDictServer : public QObject {
 public:
  explicit ZpScriptedDictServer(QList<ZpDictStep> steps = {},
                                QByteArray greeting = "220 scripted <x@y>\r\n")
      : m_steps(std::move(steps)), m_greeting(std::move(greeting)) {
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
      QTcpSocket* s = m_server.nextPendingConnection();
      ++connections;
      s->write(m_greeting);
      connect(s, &QTcpSocket::readyRead, this, [this, s] {
        while (s->canReadLine()) onLine(s, s->readLine());
      });
    });
  }
  QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
  QStringList received;
  int connections = 0;
  // The answer to every command once the steps are used up.
  std::optional<ZpDictStep> afterSteps;

 private:
  void onLine(QTcpSocket* s, QByteArray line) {
    line.chop(2);
    received << QString::fromUtf8(line);
    if (line.startsWith("CLIENT ")) {
      s->write("250 ok\r\n");
      return;
    }
    if (m_steps.isEmpty() && !afterSteps) return;
    const ZpDictStep step = m_steps.isEmpty() ? *afterSteps : m_steps.takeFirst();
    if (step.trickleMs > 0) {
      int delay = step.delayMs;
      for (const QByteArray& l : step.reply.split('\n')) {
        if (l.isEmpty()) continue;
        QTimer::singleShot(delay += step.trickleMs, s, [s, l] { s->write(l + "\n"); });
      }
      return;
    }
    if (!step.rest.isEmpty())
      QTimer::singleShot(step.delayMs + step.restDelayMs, s, [s, step] { s->write(step.rest); });
    if (step.delayMs > 0) {
      QTimer::singleShot(step.delayMs, s, [s, step] { send(s, step); });
      return;
    }
    send(s, step);
  }
  static void send(QTcpSocket* s, const ZpDictStep& step) {
    s->write(step.reply);
    if (step.drop) {
      s->flush();
      s->disconnectFromHost();
    }
  }
  QTcpServer m_server;
  QList<ZpDictStep> m_steps;
  QByteArray m_greeting;
};
