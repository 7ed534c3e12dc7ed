#include "net/ZpWebGet.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

#include "net/ZpHttpExchange.h"

namespace ZpWebGet {

QByteArray fetch(const QUrl& url, int timeoutMs, qint64 maxBytes, QString* error) {
  if (!ZpHttpExchange::isWebAddress(url)) {
    *error = QStringLiteral("not an http address: ") + url.toString();
    return QByteArray();
  }
  QNetworkAccessManager manager;
  QNetworkRequest request(url);
  request.setTransferTimeout(timeoutMs);
  const ZpHttpExchange::Result r =
      ZpHttpExchange::run(manager, request, nullptr, timeoutMs, maxBytes);
  if (r.tooLarge)
    *error = QStringLiteral("response too large");
  else if (r.timedOut || r.error == QNetworkReply::OperationCanceledError)
    *error = QStringLiteral("timed out");
  else if (r.status != 0 && (r.status < 200 || r.status > 299))
    *error = QStringLiteral("HTTP status %1").arg(r.status);
  else if (r.error != QNetworkReply::NoError)
    *error = r.errorText;
  else if (r.status < 200 || r.status > 299)
    *error = QStringLiteral("HTTP status %1").arg(r.status);
  else
    return r.body;
  return QByteArray();
}

}  // namespace ZpWebGet
