#pragma once
// What the fuzz targets share: a check that stops the run with a message (a finding), and
// a QCoreApplication for what needs an event loop.
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

#define ZP_FUZZ_CHECK(condition, what)                                                   \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n  %s\n", __FILE__, __LINE__, \
                   #condition, qPrintable(QString(what)));                               \
      std::abort();                                                                      \
    }                                                                                    \
  } while (0)

namespace ZpFuzz {
inline void ensureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "zp-fuzz";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);
}

inline QString bytesText(const std::string& s) {
  return QString::fromLatin1(s.data(), qsizetype(s.size()));
}
}  // namespace ZpFuzz
