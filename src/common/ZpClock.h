#pragma once
#include <QDateTime>

// The one clock of the program. Tests set it; ZP_FAKE_NOW (ISO date-time) in the
// environment starts it at that moment and lets it run on from there.
class ZpClock {
 public:
  static QDateTime now();
  static QDate today() { return now().date(); }
  // Fix the clock at a moment (tests); an invalid value returns to the system clock.
  static void setNow(const QDateTime& fixed);
  // Let the clock run from a given moment on.
  static void setRunningFrom(const QDateTime& start);
};
