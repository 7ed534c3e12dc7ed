// The size cap of an HTTP exchange bounds what it takes in, not only what it returns: a
// server on loopback sends far more than the cap, in chunks or with an honest length, as
// fast as the client takes it.
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>
#include <QtTest>
#include <atomic>
#include <thread>

#include "net/ZpHttpExchange.h"

namespace {
// One connection on a thread of its own, answered with `total` bytes of body; counts what it
// got rid of before the client went away.
class FloodServer {
 public:
  FloodServer(bool chunked, qint64 total) {
    m_listen = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(m_listen, 1);
    socklen_t len = sizeof a;
    getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
    m_port = ntohs(a.sin_port);
    m_thread = std::thread([this, chunked, total] { serve(chunked, total); });
  }
  ~FloodServer() {
    shutdown(m_listen, SHUT_RDWR);
    close(m_listen);
    m_thread.join();
  }
  QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/big").arg(m_port)); }
  qint64 sent() const { return m_sent; }

 private:
  void serve(bool chunked, qint64 total) {
    const int s = accept(m_listen, nullptr, nullptr);
    if (s < 0) return;
    char request[4096];
    if (recv(s, request, sizeof request, 0) <= 0) return void(close(s));
    const QByteArray head =
        chunked ? QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
                : "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(total) + "\r\n\r\n";
    send(s, head.constData(), head.size(), MSG_NOSIGNAL);
    const QByteArray block(64 * 1024, 'x');
    const QByteArray chunk =
        chunked ? QByteArray::number(block.size(), 16) + "\r\n" + block + "\r\n" : block;
    while (m_sent < total) {
      const ssize_t n = send(s, chunk.constData(), chunk.size(), MSG_NOSIGNAL);
      if (n <= 0) break;
      m_sent += n;
    }
    if (chunked && m_sent >= total) send(s, "0\r\n\r\n", 5, MSG_NOSIGNAL);
    close(s);
  }

  int m_listen = -1;
  quint16 m_port = 0;
  std::atomic<qint64> m_sent{0};
  std::thread m_thread;
};

qint64 peakKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}
}  // namespace

class TestHttpExchange : public QObject {
  Q_OBJECT
 private slots:
  void aBodyPastTheCapIsCutShort_data() {
    QTest::addColumn<bool>("chunked");
    QTest::newRow("chunked") << true;
    QTest::newRow("with its length") << false;
  }

  void aBodyPastTheCapIsCutShort() {
    QFETCH(bool, chunked);
    const qint64 cap = 256 * 1024;
    const qint64 total = 300LL * 1024 * 1024;
    const qint64 before = peakKiB();
    FloodServer server(chunked, total);
    QNetworkAccessManager manager;
    const ZpHttpExchange::Result r =
        ZpHttpExchange::run(manager, QNetworkRequest(server.url()), nullptr, 20000, cap);
    QVERIFY(r.tooLarge);
    QVERIFY(!r.timedOut);
    QVERIFY(r.body.isEmpty());
    // What the loopback connection holds in its buffers may be sent; not much more.
    QVERIFY2(server.sent() < 32 * 1024 * 1024, qPrintable(QString::number(server.sent())));
    QVERIFY2(peakKiB() - before < 32 * 1024, qPrintable(QString::number(peakKiB() - before)));
  }

  void aBodyWithinTheCapArrivesWhole() {
    FloodServer server(true, 150 * 1024);
    QNetworkAccessManager manager;
    const ZpHttpExchange::Result r =
        ZpHttpExchange::run(manager, QNetworkRequest(server.url()), nullptr, 20000, 256 * 1024);
    QVERIFY(!r.tooLarge);
    QCOMPARE(r.body.size(), 3 * 64 * 1024);  // whole 64 KiB chunks up to the total
    QCOMPARE(r.body.count('x'), r.body.size());
  }
};

QTEST_GUILESS_MAIN(TestHttpExchange)
#include "tst_httpexchange.moc"
