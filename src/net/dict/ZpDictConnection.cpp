#include "net/dict/ZpDictConnection.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

namespace {
int g_readTimeoutMs = ZpDictConnection::kDefaultReadTimeoutMs;
int g_taskLimitMs = ZpDictConnection::kDefaultTaskLimitMs;

// Runs the loop until `done` is set or the whole time has passed. A precise timer, started
// again for what is left: a coarse one (a plain timer's kind) may fire a twentieth early.
void runLoopFor(QEventLoop& loop, qint64 ms, const bool& done) {
  QElapsedTimer clock;
  clock.start();
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  for (qint64 left = ms; !done && left > 0; left = ms - clock.elapsed()) {
    timer.start(int(left));
    loop.exec();
  }
}
}  // namespace

void ZpDictConnection::setReadTimeoutMs(int ms) {
  g_readTimeoutMs = ms;
}
int ZpDictConnection::readTimeoutMs() {
  return g_readTimeoutMs;
}
void ZpDictConnection::setTaskLimitMs(int ms) {
  g_taskLimitMs = ms;
}
int ZpDictConnection::taskLimitMs() {
  return g_taskLimitMs;
}

ZpDictConnection::ZpDictConnection(QObject* parent)
    : QObject(parent), m_socket(new QTcpSocket(this)) {
  m_clock.start();
}

ZpDictConnection::~ZpDictConnection() {
  close();
}

void ZpDictConnection::startTask() {
  m_clock.restart();
}

bool ZpDictConnection::taskTimeLeft() const {
  return m_clock.elapsed() < g_taskLimitMs;
}

int ZpDictConnection::waitMs() const {
  const qint64 left = g_taskLimitMs - m_clock.elapsed();
  return int(qMax<qint64>(0, qMin<qint64>(left, g_readTimeoutMs)));
}

bool ZpDictConnection::open(const QString& host, quint16 port, QString* error) {
  m_buffer.clear();
  m_pos = m_scanned = 0;
  QEventLoop loop;
  bool done = false;
  auto finish = [&] {
    done = true;
    loop.quit();
  };
  connect(m_socket, &QTcpSocket::connected, &loop, finish);
  connect(m_socket, &QTcpSocket::errorOccurred, &loop, finish);
  m_socket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
  // The system's own connect time-out applies, cut short by the task limit.
  const qint64 left = g_taskLimitMs - m_clock.elapsed();
  if (m_socket->state() != QAbstractSocket::ConnectedState &&
      m_socket->error() == QAbstractSocket::UnknownSocketError && left > 0)
    runLoopFor(loop, left, done);
  disconnect(m_socket, nullptr, &loop, nullptr);
  if (m_socket->state() == QAbstractSocket::ConnectedState) {
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return true;
  }
  if (error) {
    if (m_socket->error() != QAbstractSocket::UnknownSocketError)
      *error = m_socket->errorString();
    else
      *error = reason(Result::TaskTooLong);
  }
  m_socket->abort();
  return false;
}

bool ZpDictConnection::isOpen() const {
  return m_socket->state() == QAbstractSocket::ConnectedState;
}

bool ZpDictConnection::waitForData(int ms) {
  if (ms <= 0) return false;
  QEventLoop loop;
  bool woke = false;
  auto wake = [&] {
    woke = true;
    loop.quit();
  };
  connect(m_socket, &QTcpSocket::readyRead, &loop, wake);
  connect(m_socket, &QTcpSocket::disconnected, &loop, wake);
  connect(m_socket, &QTcpSocket::errorOccurred, &loop, wake);
  runLoopFor(loop, ms, woke);
  return woke;
}

ZpDictConnection::Result ZpDictConnection::readLine(QByteArray* line) {
  for (;;) {
    m_buffer += m_socket->readAll();
    const qsizetype nl = m_buffer.indexOf('\n', m_scanned);
    if (nl >= 0) {
      qsizetype end = nl;
      if (end > m_pos && m_buffer.at(end - 1) == '\r') --end;
      if (end - m_pos > kMaxLineBytes) return Result::LineTooLong;
      *line = m_buffer.mid(m_pos, end - m_pos);
      m_pos = m_scanned = nl + 1;
      if (m_pos > (1 << 16) && m_pos * 2 > m_buffer.size()) {
        m_buffer.remove(0, m_pos);
        m_scanned -= m_pos;
        m_pos = 0;
      }
      return Result::Ok;
    }
    m_scanned = m_buffer.size();
    if (m_buffer.size() - m_pos > kMaxLineBytes + 1) return Result::LineTooLong;
    if (!taskTimeLeft()) return Result::TaskTooLong;
    if (m_socket->state() != QAbstractSocket::ConnectedState && m_socket->bytesAvailable() == 0) {
      // The unfinished last line of a closed connection is kept: it is what arrived.
      if (m_buffer.size() == m_pos) return Result::Dropped;
      qsizetype end = m_buffer.size();
      if (m_buffer.at(end - 1) == '\r') --end;
      *line = m_buffer.mid(m_pos, end - m_pos);
      m_buffer.clear();
      m_pos = m_scanned = 0;
      return Result::Ok;
    }
    const int ms = waitMs();
    if (!waitForData(ms) && m_socket->bytesAvailable() == 0)
      return ms < g_readTimeoutMs ? Result::TaskTooLong : Result::TimedOut;
  }
}

ZpDictConnection::Result ZpDictConnection::writeLine(const QByteArray& text, bool send) {
  if (!isOpen()) return Result::Dropped;
  m_socket->write(text + "\r\n");
  if (send) m_socket->flush();
  return Result::Ok;
}

void ZpDictConnection::close() {
  if (m_socket->state() != QAbstractSocket::UnconnectedState) m_socket->abort();
  m_buffer.clear();
  m_pos = m_scanned = 0;
}

void ZpDictConnection::pause(int ms) {
  QEventLoop loop;
  const bool never = false;
  runLoopFor(loop, ms, never);
}

QString ZpDictConnection::reason(Result r) {
  switch (r) {
    case Result::Ok:
      return QString();
    case Result::TimedOut:
      return QStringLiteral("no answer from the server within %1 ms.").arg(g_readTimeoutMs);
    case Result::Dropped:
      return QStringLiteral("the server closed the connection.");
    case Result::LineTooLong:
      return QStringLiteral("a line from the server is over 1 MiB.");
    case Result::TaskTooLong:
      return QStringLiteral("the look-up took longer than %1 s.").arg(g_taskLimitMs / 1000.0);
  }
  return QString();
}
