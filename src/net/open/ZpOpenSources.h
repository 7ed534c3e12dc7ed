#pragma once
#include <QDate>
#include <QString>

#include "net/ZpCachedSource.h"

// The open sources that stand in for the web services: the current-legislators data set for
// a state's House members and a CSV quote source for share quotes. Each is bounded in time
// and size, kept in the data directory and read from there offline.
namespace ZpMembersSource {
constexpr int kMaxAgeDays = 7;
constexpr int kTimeoutMs = 15000;
constexpr qint64 kMaxBytes = 16 * 1024 * 1024;
inline QString cacheFileName() {
  return QStringLiteral("legislators-current.json");
}
ZpCachedSource::Outcome obtain(const QString& url, const QString& dataDir, const QDate& today,
                               int timeoutMs = kTimeoutMs, qint64 maxBytes = kMaxBytes);
}  // namespace ZpMembersSource

namespace ZpQuotesSource {
constexpr int kTimeoutMs = 15000;
constexpr qint64 kMaxBytes = 64 * 1024;
// The address of one symbol's quote: "{symbol}" in the template replaced by the symbol,
// percent-encoded, so that a symbol cannot add to the address.
QString urlFor(const QString& urlTemplate, const QString& symbol);
// The cache file of a symbol in the data directory, or empty for a symbol that cannot name one.
QString cacheFileName(const QString& symbol);
// A fresh quote every time the source answers; the kept one while it does not.
ZpCachedSource::Outcome obtain(const QString& urlTemplate, const QString& symbol,
                               const QString& dataDir, const QDate& today,
                               int timeoutMs = kTimeoutMs, qint64 maxBytes = kMaxBytes);
// The kept quote of a symbol, without asking the source.
ZpCachedSource::Outcome kept(const QString& symbol, const QString& dataDir);
}  // namespace ZpQuotesSource

// Where a source lives, for the status line: the host of its address.
QString ZpSourceHost(const QString& url);
