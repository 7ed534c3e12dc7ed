#pragma once
#include <QString>
#include <QUrl>

// Fetches the version file by HTTP GET. The request is driven by a nested event loop that
// defers user input, so the windows keep painting and timers keep running while it waits.
class ZpUpdateFetch {
 public:
  static constexpr int kTransferTimeoutMs = 15000;
  static constexpr qint64 kMaxBodyBytes = 64 * 1024;

  struct Result {
    bool ok = false;
    QString text;   // the body, Windows-1252 (or UTF-8 after a byte-order mark)
    QString error;  // why it failed, for diagnostics only
  };

  // Fails on a connection or transport error, a status other than 2xx, a transfer that takes
  // longer than timeoutMs, and a body larger than maxBytes.
  static Result fetch(const QUrl& url, int timeoutMs = kTransferTimeoutMs,
                      qint64 maxBytes = kMaxBodyBytes);
};
