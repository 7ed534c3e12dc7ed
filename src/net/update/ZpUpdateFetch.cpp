#include "net/update/ZpUpdateFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include "common/ZpText.h"
#include "net/ZpHttpExchange.h"

ZpUpdateFetch::Result ZpUpdateFetch::fetch(const QUrl& url, int timeoutMs, qint64 maxBytes) {
  Result result;
  if (!ZpHttpExchange::isWebAddress(url)) {
    result.error = QStringLiteral("not an http address: ") + url.toString();
    return result;
  }

  QNetworkAccessManager manager;
  QNetworkRequest request(url);
  request.setTransferTimeout(timeoutMs);
  const ZpHttpExchange::Result r = ZpHttpExchange::run(
      manager, request, nullptr, timeoutMs, maxBytes, QEventLoop::ExcludeUserInputEvents);
  if (r.tooLarge) {
    result.error = QStringLiteral("response too large");
  } else if (r.timedOut || r.error == QNetworkReply::OperationCanceledError) {
    result.error = QStringLiteral("timed out");
  } else if (r.error != QNetworkReply::NoError) {
    result.error = r.errorText;
  } else if (r.status < 200 || r.status > 299) {
    result.error = QStringLiteral("HTTP status %1").arg(r.status);
  } else {
    result.ok = true;
    result.text = ZpText::decodeFile(r.body);
  }
  return result;
}
