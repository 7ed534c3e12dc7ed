#pragma once
// A peer that a test talks to cannot run here (not installed, failed to install): a skip on a
// developer's machine, a failure under CI (CI=true), where every peer must run.
#include <QTest>

#define ZP_PEER_MISSING(reason)                                   \
  do {                                                            \
    if (qEnvironmentVariable("CI") == QLatin1String("true"))      \
      QFAIL(qPrintable(QStringLiteral("under CI: ") + (reason))); \
    QSKIP(qPrintable(reason));                                    \
  } while (0)
