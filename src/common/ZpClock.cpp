#include "common/ZpClock.h"

#include <QtGlobal>

namespace {
struct ClockState {
  bool initialised = false;
  QDateTime fixed;
  qint64 offsetMs = 0;
};

ClockState& state() {
  static ClockState s;
  if (!s.initialised) {
    s.initialised = true;
    const QByteArray fake = qgetenv("ZP_FAKE_NOW");
    if (!fake.isEmpty()) {
      const QDateTime start = QDateTime::fromString(QString::fromLatin1(fake), Qt::ISODate);
      if (start.isValid()) s.offsetMs = QDateTime::currentDateTime().msecsTo(start);
    }
  }
  return s;
}
}  // namespace

QDateTime ZpClock::now() {
  ClockState& s = state();
  if (s.fixed.isValid()) return s.fixed;
  return QDateTime::currentDateTime().addMSecs(s.offsetMs);
}

void ZpClock::setNow(const QDateTime& fixed) {
  ClockState& s = state();
  s.fixed = fixed;
  s.offsetMs = 0;
}

void ZpClock::setRunningFrom(const QDateTime& start) {
  ClockState& s = state();
  s.fixed = QDateTime();
  s.offsetMs = QDateTime::currentDateTime().msecsTo(start);
}
