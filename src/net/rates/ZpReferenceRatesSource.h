#pragma once
#include <QDate>
#include <QString>
#include <optional>

#include "net/rates/ZpReferenceRates.h"

// The reference rates for a conversion: fetched from their address at most once a day and
// kept in the data directory, so that they serve without a network too. The cache file holds
// the document as fetched, followed by a comment with the day it was fetched: the publisher's
// own date lags behind on weekends and holidays, so it cannot tell whether today's fetch was
// made.
class ZpReferenceRatesSource {
 public:
  static constexpr int kTimeoutMs = 15000;
  static constexpr qint64 kMaxBytes = 256 * 1024;
  static QString cacheFileName() { return QStringLiteral("eurofxref.xml"); }

  struct Outcome {
    std::optional<ZpReferenceRates> rates;  // none when neither a fetch nor the cache gave any
    bool fetched = false;                   // the rates came from a request made now
    QString error;  // why the fetch failed or was refused, when one was made and did
  };

  // dataDir may be empty: then nothing is cached.
  ZpReferenceRatesSource(const QString& url, const QString& dataDir);

  // The cached rates when they were fetched on `today`; otherwise a fetch, which replaces the
  // cache only when its document is good; otherwise the cached rates of an earlier day.
  Outcome obtain(const QDate& today, int timeoutMs = kTimeoutMs, qint64 maxBytes = kMaxBytes);

  QString cachePath() const;

 private:
  QString m_url;
  QString m_dataDir;
};
