#pragma once
#include <QByteArray>
#include <QEventLoop>
#include <QNetworkReply>
#include <QString>

class QNetworkAccessManager;
class QNetworkRequest;
class QUrl;

// One bounded HTTP exchange, shared by the web-service calls and the update check. It runs
// in a nested event loop, so the windows keep painting, and always ends: after timeoutMs in
// all, or as soon as the response passes maxBytes.
namespace ZpHttpExchange {
struct Result {
  QByteArray body;  // empty when the exchange was cut short
  int status = 0;
  QNetworkReply::NetworkError error = QNetworkReply::NoError;
  QString errorText;
  bool timedOut = false;
  bool tooLarge = false;
};

// Only http and https addresses are fetched.
bool isWebAddress(const QUrl& url);

// A GET when body is null, otherwise a POST of it.
Result run(QNetworkAccessManager& manager, const QNetworkRequest& request, const QByteArray* body,
           int timeoutMs, qint64 maxBytes,
           QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
}  // namespace ZpHttpExchange
