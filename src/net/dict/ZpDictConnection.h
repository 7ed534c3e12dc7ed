#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QTcpSocket;

// One DICT connection, line by line. Every wait runs a nested event loop, so the window
// keeps painting while the server answers, and every wait is bounded: a read by the read
// time-out, the whole task by the task limit.
class ZpDictConnection : public QObject {
 public:
  enum class Result { Ok, TimedOut, Dropped, LineTooLong, TaskTooLong };

  static constexpr int kDefaultReadTimeoutMs = 5000;
  static constexpr int kDefaultTaskLimitMs = 60000;
  static constexpr qsizetype kMaxLineBytes = 1 << 20;
  static constexpr qsizetype kMaxBlockBytes = 16 << 20;
  static constexpr qsizetype kMaxCommandBytes = 1024;  // with the closing CR LF

  // Tests shorten the bounds; the program keeps the defaults.
  static void setReadTimeoutMs(int ms);
  static int readTimeoutMs();
  static void setTaskLimitMs(int ms);
  static int taskLimitMs();

  explicit ZpDictConnection(QObject* parent = nullptr);
  ~ZpDictConnection() override;

  // Starts the task clock the task limit is measured on.
  void startTask();
  bool taskTimeLeft() const;
  // Connects over IPv4; on failure *error holds the reason.
  bool open(const QString& host, quint16 port, QString* error);
  bool isOpen() const;
  // One line without its LF and without a CR before it; when the server has closed the
  // connection, the unfinished last line too.
  Result readLine(QByteArray* line);
  // The text followed by CR LF. Without send, the line waits for the next one sent, so
  // that both leave in one segment.
  Result writeLine(const QByteArray& text, bool send = true);
  void close();
  // Waits the given time in an event loop (painting goes on).
  static void pause(int ms);

  static QString reason(Result r);

 private:
  int waitMs() const;
  bool waitForData(int ms);

  QTcpSocket* m_socket;
  QByteArray m_buffer;
  qsizetype m_pos = 0;
  qsizetype m_scanned = 0;
  QElapsedTimer m_clock;
};
