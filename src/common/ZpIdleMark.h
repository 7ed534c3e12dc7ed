#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <chrono>

// With ZP_IDLE_MARK=<file>: once the event loop has gone idle after start-up (all that was
// queued before it has run), append one line to the file, "<monotonic clock in ns> <peak
// resident memory in kB so far, 0 where the system does not tell>", and quit.
// bench/startup.sh times start-up by it; without the variable nothing happens.
namespace ZpIdleMark {
inline QByteArray peakResidentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly))
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0);
  return "0";
}

inline void arm() {
  const QString path = qEnvironmentVariable("ZP_IDLE_MARK");
  if (path.isEmpty()) return;
  QTimer::singleShot(0, qApp, [path] {
    QTimer::singleShot(0, qApp, [path] {
      const auto now = std::chrono::steady_clock::now().time_since_epoch();
      const qint64 ns = std::chrono::nanoseconds(now).count();
      QFile f(path);
      if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write(QByteArray::number(ns) + ' ' + peakResidentKb() + '\n');
      QCoreApplication::quit();
    });
  });
}
}  // namespace ZpIdleMark
