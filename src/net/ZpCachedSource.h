#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>

// A document fetched from the web and kept in the data directory, so that it serves offline
// too: asked for again once the kept copy is older than a given number of days, and not
// asked at all while the source rests after a failure (ZpBackOff) and a kept copy exists. A
// fetched document replaces the kept one only when it is good. The cache file is a first
// line with the day of the fetch, then the document as fetched.
class ZpCachedSource {
 public:
  // Whether a document is one the source is meant to give; `why` says what is wrong.
  using Check = std::function<bool(const QByteArray& document, QString* why)>;

  struct Outcome {
    QByteArray document;  // empty when neither a fetch nor the cache gave a good one
    QDate fetched;        // the day the document was fetched
    bool fresh = false;   // fetched now
    QString error;        // why a fetch made now failed
  };

  // dataDir may be empty: then nothing is kept. backOffName groups the addresses of one
  // source for ZpBackOff.
  ZpCachedSource(const QString& url, const QString& dataDir, const QString& cacheName,
                 const QString& backOffName, Check check);

  // maxAgeDays 0: ask every time (while the source does not rest).
  Outcome obtain(const QDate& today, int maxAgeDays, int timeoutMs, qint64 maxBytes);

  QString cachePath() const;
  // The kept document and its day, as obtain() would read it.
  static Outcome readCache(const QString& path, qint64 maxBytes);

 private:
  QString m_url, m_dataDir, m_cacheName, m_backOffName;
  Check m_check;
};
