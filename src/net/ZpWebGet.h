#pragma once
#include <QByteArray>
#include <QString>

class QUrl;

// One GET of a document from the web, bounded in time and size: the body of a 2xx answer, or
// an empty array with the reason in `error` ("timed out", "response too large", "HTTP status
// 404", the network's own text). Only http and https addresses are asked.
namespace ZpWebGet {
QByteArray fetch(const QUrl& url, int timeoutMs, qint64 maxBytes, QString* error);
}  // namespace ZpWebGet
