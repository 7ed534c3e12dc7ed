// DICT replies from a peer on loopback that sends the input (greeting, replies, text) and
// closes the connection. Whatever it sends, the task ends, sends at most the CLIENT line and
// two commands, pairs every text block's start with one end, and shows no more than a block
// may show.
#include <QTcpServer>
#include <QTcpSocket>

#include "ZpFuzz.h"
#include "net/dict/ZpDictExchange.h"

namespace {
class Peer : public QObject {
 public:
  Peer() {
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = m_server.nextPendingConnection()) {
        s->setParent(this);
        connect(s, &QTcpSocket::readyRead, s, [this, s] { received += s->readAll(); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        s->write(script);
        s->disconnectFromHost();
      }
    });
  }
  QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
  QByteArray script, received;

 private:
  QTcpServer m_server;
};

class CheckingSink : public ZpDictSink {
 public:
  bool results = false;
  bool inBlock = false;
  qsizetype lines = 0, chars = 0;
  void showStatus(const QString&) override {}
  bool targetIsResults() const override { return results; }
  void beginTextBlock(bool) override {
    ZP_FUZZ_CHECK(!inBlock, "a block begins inside a block");
    inBlock = true;
    lines = chars = 0;
  }
  void addBlockLine(bool, const QString& line) override {
    ZP_FUZZ_CHECK(inBlock, "a line outside a block");
    ++lines;
    chars += line.size() + 1;
    // What fits, and a note of two lines.
    ZP_FUZZ_CHECK(lines <= ZpDictExchange::kMaxShownLines + 2, "too many lines");
    ZP_FUZZ_CHECK(chars <= ZpDictExchange::kMaxShownChars + 200, "too much text");
  }
  void endTextBlock(bool) override {
    ZP_FUZZ_CHECK(inBlock, "a block ends that did not begin");
    inBlock = false;
  }
  void appendTargetLine(const QString&) override {}
  void focusTarget() override {}
  void processEvents() override {}
};

Peer* g_peer = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ZpFuzz::ensureApplication();
  ZpDictConnection::setReadTimeoutMs(1000);
  ZpDictConnection::setTaskLimitMs(5000);
  ZpDictExchange::setFallbackPauseMs(0);
  g_peer = new Peer;
  return 0;
}

// The first byte picks the task: a definition into the results or into another memo, a
// list of databases, a search; the second line of the input is the word.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const QByteArray input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  const qsizetype nl = input.indexOf('\n');
  const QString word = QString::fromUtf8(nl < 0 ? QByteArray() : input.left(nl));
  g_peer->script = nl < 0 ? input : input.mid(nl + 1);
  g_peer->received.clear();
  CheckingSink sink;
  sink.results = data[0] & 1;
  const int task = (data[0] >> 1) % 3;
  const QString command = task == 0   ? QString()
                          : task == 1 ? QStringLiteral("SHOW DB")
                                      : QStringLiteral("MATCH * prefix ") + word;
  ZpDictExchange(&sink, g_peer->address()).RunDictCommand(command, word, QStringLiteral("*"));
  ZP_FUZZ_CHECK(!sink.inBlock, "a block was left open");
  // Let the peer see the last of what was sent.
  QCoreApplication::processEvents();
  const QList<QByteArray> sent = g_peer->received.split('\n');
  ZP_FUZZ_CHECK(sent.size() <= 4, QString::fromUtf8(g_peer->received));
  for (const QByteArray& line : sent)
    ZP_FUZZ_CHECK(line.size() <= ZpDictConnection::kMaxCommandBytes, QString::fromUtf8(line));
  return 0;
}
