#include "net/ZpHttpExchange.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace ZpHttpExchange {
namespace {
constexpr qint64 kStep = 64 * 1024;
}  // namespace

bool isWebAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

Result run(QNetworkAccessManager& manager, const QNetworkRequest& request, const QByteArray* body,
           int timeoutMs, qint64 maxBytes, QEventLoop::ProcessEventsFlags flags) {
  std::unique_ptr<QNetworkReply> reply(body ? manager.post(request, *body) : manager.get(request));
  reply->setReadBufferSize(kStep);
  Result r;
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  // A transfer time-out of the request restarts with every byte; the deadline bounds the whole.
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
    r.timedOut = true;
    reply->abort();
  });
  const auto tooLarge = [&] {
    r.tooLarge = true;
    r.body.clear();
    reply->abort();
  };
  QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64, qint64 total) {
    if (total > maxBytes && !r.tooLarge) tooLarge();
  });
  // Read in bounded steps: what the reply holds is at most one step, so the network thread
  // stops reading until it is taken, and a body past the cap is dropped as soon as it is.
  const auto take = [&] {
    while (!r.tooLarge && reply->bytesAvailable() > 0) {
      r.body += reply->read(qMin<qint64>(reply->bytesAvailable(), kStep));
      if (r.body.size() > maxBytes) tooLarge();
    }
  };
  QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, take);
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  deadline.start(timeoutMs);
  if (!reply->isFinished()) loop.exec(flags);
  deadline.stop();
  if (!r.timedOut) take();
  if (r.tooLarge || r.timedOut) r.body.clear();
  r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  r.error = reply->error();
  r.errorText = reply->errorString();
  return r;
}

}  // namespace ZpHttpExchange
