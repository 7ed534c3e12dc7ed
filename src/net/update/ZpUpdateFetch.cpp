#include "net/update/ZpUpdateFetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

#include "common/ZpText.h"

ZpUpdateFetch::Result ZpUpdateFetch::fetch(const QUrl& url, int timeoutMs, qint64 maxBytes) {
  Result result;
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
    result.error = QStringLiteral("not an http address: ") + url.toString();
    return result;
  }

  QNetworkAccessManager manager;
  QNetworkRequest request(url);
  request.setTransferTimeout(timeoutMs);
  std::unique_ptr<QNetworkReply> reply(manager.get(request));

  QByteArray body;
  bool tooLarge = false;
  bool timedOut = false;
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  // The transfer time-out restarts with every byte received; the deadline bounds the whole.
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    reply->abort();
  });
  QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
    body += reply->readAll();
    if (body.size() > maxBytes) {
      tooLarge = true;
      reply->abort();
    }
  });
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  deadline.start(timeoutMs);
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  deadline.stop();
  if (!tooLarge) body += reply->readAll();

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (timedOut || reply->error() == QNetworkReply::OperationCanceledError) {
    result.error = tooLarge ? QStringLiteral("response too large") : QStringLiteral("timed out");
  } else if (tooLarge || body.size() > maxBytes) {
    result.error = QStringLiteral("response too large");
  } else if (reply->error() != QNetworkReply::NoError) {
    result.error = reply->errorString();
  } else if (status < 200 || status > 299) {
    result.error = QStringLiteral("HTTP status %1").arg(status);
  } else {
    result.ok = true;
    result.text = ZpText::decodeFile(body);
  }
  return result;
}
