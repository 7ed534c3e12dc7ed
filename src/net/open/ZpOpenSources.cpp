#include "net/open/ZpOpenSources.h"

#include <QRegularExpression>
#include <QUrl>

#include "net/open/ZpLegislators.h"
#include "net/open/ZpQuoteCsv.h"

QString ZpSourceHost(const QString& url) {
  const QString host = QUrl(url).host();
  return host.isEmpty() ? url : host;
}

namespace ZpMembersSource {

ZpCachedSource::Outcome obtain(const QString& url, const QString& dataDir, const QDate& today,
                               int timeoutMs, qint64 maxBytes) {
  ZpCachedSource source(
      url, dataDir, cacheFileName(), QStringLiteral("members ") + url,
      [](const QByteArray& d, QString* why) { return ZpLegislators::isDataSet(d, why); });
  return source.obtain(today, kMaxAgeDays, timeoutMs, maxBytes);
}

}  // namespace ZpMembersSource

namespace ZpQuotesSource {

QString urlFor(const QString& urlTemplate, const QString& symbol) {
  QString url = urlTemplate;
  return url.replace(QLatin1String("{symbol}"),
                     QString::fromLatin1(QUrl::toPercentEncoding(symbol)));
}

QString cacheFileName(const QString& symbol) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9^_-][A-Za-z0-9.^_-]{0,31}$"));
  if (!plain.match(symbol).hasMatch()) return QString();
  return QStringLiteral("quotes/") + symbol.toUpper() + QStringLiteral(".csv");
}

ZpCachedSource::Outcome obtain(const QString& urlTemplate, const QString& symbol,
                               const QString& dataDir, const QDate& today, int timeoutMs,
                               qint64 maxBytes) {
  // One source for every symbol: a host that failed rests for all of them.
  ZpCachedSource source(
      urlFor(urlTemplate, symbol), dataDir, cacheFileName(symbol),
      QStringLiteral("quotes ") + ZpSourceHost(urlTemplate),
      [](const QByteArray& d, QString* why) { return ZpQuoteCsv::isAnswer(d, why); });
  return source.obtain(today, 0, timeoutMs, maxBytes);
}

ZpCachedSource::Outcome kept(const QString& symbol, const QString& dataDir) {
  const QString name = cacheFileName(symbol);
  ZpCachedSource::Outcome c = ZpCachedSource::readCache(
      name.isEmpty() || dataDir.isEmpty() ? QString() : dataDir + QLatin1Char('/') + name,
      kMaxBytes);
  if (!ZpQuoteCsv::isAnswer(c.document)) c = ZpCachedSource::Outcome();
  return c;
}

}  // namespace ZpQuotesSource
