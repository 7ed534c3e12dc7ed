#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <functional>

// The moment start-up has gone idle (all that was queued before the event loop ran has run),
// when arm() runs the program's idle work. With ZP_IDLE_MARK=<file>, that moment is marked
// first: one line is appended to the file, "<monotonic clock in ns> <peak resident memory in
// kB so far, 0 where the system does not tell>". A second line of the same form marks the
// program ready: the idle work it does to get ready (Warming) has ended; without any, at
// once. Then the program ends.
// With ZP_IDLE_MARK_INPUTS=N as well, go on instead and time the next N user inputs: for
// each press (of a mouse button or a key) append "<ns of the press> <ns after the last
// repaint it led to> <peak kB>" once no repaint has come for 250 ms and no work under way
// has said so (Busy), and end after the last (an exit, which does not ask the windows to
// close as a quit does). bench/startup.sh times start-up and the first show by it; without
// the variables only the idle work runs.
namespace ZpIdleMark {
inline QByteArray peakResidentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly))
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0);
  return "0";
}

inline qint64 nowNs() {
  return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline void append(const QString& path, const QByteArray& line) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Append))
    f.write(line + ' ' + peakResidentKb() + '\n');
}

inline int& warmingCount() {
  static int n = 0;
  return n;
}
// What follows the ready mark; empty until the idle mark was taken.
inline std::function<void()>& whenReady() {
  static std::function<void()> f;
  return f;
}
inline void readyIfNoneWarming() {
  if (warmingCount() > 0 || !whenReady()) return;
  const std::function<void()> next = std::move(whenReady());
  whenReady() = nullptr;
  next();
}

// Work done in idle time after start-up to get ready for the first input (the warm-up of the
// window's first show), held on the main thread from before the idle work returns until it
// ends: the ready mark waits for it.
class Warming {
 public:
  Warming() { ++warmingCount(); }
  ~Warming() {
    --warmingCount();
    readyIfNoneWarming();
  }
  Warming(const Warming&) = delete;
  Warming& operator=(const Warming&) = delete;
};

inline int& busyCount() {
  static int n = 0;
  return n;
}
inline int& busyEnds() {
  static int n = 0;
  return n;
}

// Work that goes on after a press without painting (a long file read on another thread): an
// input's timing waits for it to end. Held on the main thread.
class Busy {
 public:
  Busy() { ++busyCount(); }
  ~Busy() {
    --busyCount();
    ++busyEnds();
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
};

// Sees every event of the application: a press starts a timing, each repaint after it moves
// its end (taken once the repaint, flush and all, is done), and a quiet time closes it.
class InputMarks : public QObject {
 public:
  InputMarks(const QString& path, int inputs) : m_path(path), m_left(inputs) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(250);
    connect(&m_quiet, &QTimer::timeout, this, [this] {
      // Work that ended since the last look paints after it: a quiet time more for that.
      if (busyCount() > 0 || busyEnds() != m_busyEnds) {
        m_busyEnds = busyEnds();
        m_quiet.start();
        return;
      }
      append(m_path, QByteArray::number(m_pressNs) + ' ' + QByteArray::number(m_paintNs));
      m_pressNs = 0;
      if (--m_left <= 0) QCoreApplication::exit(0);
    });
  }
  bool eventFilter(QObject*, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (m_pressNs == 0 && (t == QEvent::MouseButtonPress || t == QEvent::KeyPress)) {
      m_pressNs = m_paintNs = nowNs();
      m_quiet.start();
    } else if (m_pressNs != 0 && t == QEvent::Paint && !m_paintPending) {
      m_paintPending = true;
      QTimer::singleShot(0, this, [this] {
        m_paintPending = false;
        m_paintNs = nowNs();
        m_quiet.start();
      });
    }
    return false;
  }

 private:
  QString m_path;
  int m_left;
  qint64 m_pressNs = 0, m_paintNs = 0;
  bool m_paintPending = false;
  int m_busyEnds = 0;
  QTimer m_quiet;
};

// Runs `idleWork` once start-up has gone idle, after the idle mark.
inline void arm(std::function<void()> idleWork = {}) {
  const QString path = qEnvironmentVariable("ZP_IDLE_MARK");
  const int inputs = qEnvironmentVariableIntValue("ZP_IDLE_MARK_INPUTS");
  QTimer::singleShot(0, qApp, [path, inputs, idleWork] {
    QTimer::singleShot(0, qApp, [path, inputs, idleWork] {
      if (!path.isEmpty()) {
        append(path, QByteArray::number(nowNs()));
        whenReady() = [path, inputs] {
          append(path, QByteArray::number(nowNs()));
          if (inputs <= 0) {
            QCoreApplication::exit(0);
            return;
          }
          auto* marks = new InputMarks(path, inputs);
          marks->setParent(qApp);
          qApp->installEventFilter(marks);
        };
      }
      if (idleWork) idleWork();
      readyIfNoneWarming();
    });
  });
}
}  // namespace ZpIdleMark
