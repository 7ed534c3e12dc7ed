#include "net/soap/ZpSoapTransport.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

#include "net/soap/ZpSoapEnvelope.h"
#include "net/soap/ZpSoapError.h"

namespace {
int g_transferTimeoutMs = 30000;
qint64 g_maxResponseSize = 8 * 1024 * 1024;

const char kWsdlNs[] = "http://schemas.xmlsoap.org/wsdl/";
const char kWsdlSoapNs[] = "http://schemas.xmlsoap.org/wsdl/soap/";
}  // namespace

ZpSoapTransport::ZpSoapTransport(QObject* parent)
    : QObject(parent), m_nam(new QNetworkAccessManager(this)) {
  setObjectName(QStringLiteral("HTTPRIO"));
  m_nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

ZpSoapTransport::~ZpSoapTransport() = default;

void ZpSoapTransport::setTransferTimeout(int ms) {
  g_transferTimeoutMs = ms;
}
int ZpSoapTransport::transferTimeout() {
  return g_transferTimeoutMs;
}
void ZpSoapTransport::setMaxResponseSize(qint64 bytes) {
  g_maxResponseSize = bytes;
}
qint64 ZpSoapTransport::maxResponseSize() {
  return g_maxResponseSize;
}

QByteArray ZpSoapTransport::Transfer(QNetworkRequest& request, const QByteArray* body,
                                     int* statusOut) {
  const QUrl url = request.url();
  if (!url.isValid() ||
      (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
    throw ZpSoapError(QStringLiteral("not a web address: ") + url.toString());
  QPointer<QNetworkReply> reply = body ? m_nam->post(request, *body) : m_nam->get(request);
  bool tooLarge = false;
  bool timedOut = false;
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  connect(&deadline, &QTimer::timeout, reply, [&] {
    timedOut = true;
    reply->abort();
  });
  connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64 total) {
    if (received > g_maxResponseSize || total > g_maxResponseSize) {
      tooLarge = true;
      reply->abort();
    }
  });
  connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  deadline.start(g_transferTimeoutMs);
  if (!reply->isFinished()) loop.exec();
  deadline.stop();

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QNetworkReply::NetworkError error = reply->error();
  const QString errorText = reply->errorString();
  const QByteArray data = tooLarge || timedOut ? QByteArray() : reply->readAll();
  reply->deleteLater();
  if (timedOut) throw ZpSoapError(QStringLiteral("time-out"));
  if (tooLarge) throw ZpSoapError(QStringLiteral("response too large"));
  if (statusOut) *statusOut = status;
  // A SOAP fault comes with status 500: its text says more than the status.
  if (status == 500) {
    const QString fault = ZpSoapEnvelope::FaultString(data);
    throw ZpSoapError(fault.isNull() ? QStringLiteral("HTTP status 500") : fault);
  }
  if (error != QNetworkReply::NoError) throw ZpSoapError(errorText);
  if (status < 200 || status > 299) throw ZpSoapError(QStringLiteral("HTTP status %1").arg(status));
  return data;
}

QString ZpSoapTransport::EndpointFromWsdl(const QByteArray& wsdl, const QString& service,
                                          const QString& port) {
  QXmlStreamReader xml(wsdl);
  bool inService = false, inPort = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.namespaceUri() == QLatin1String(kWsdlNs) && xml.name() == QLatin1String("service"))
        inService = xml.attributes().value(QLatin1String("name")) == service;
      else if (inService && xml.namespaceUri() == QLatin1String(kWsdlNs) &&
               xml.name() == QLatin1String("port"))
        inPort = xml.attributes().value(QLatin1String("name")) == port;
      else if (inPort && xml.namespaceUri() == QLatin1String(kWsdlSoapNs) &&
               xml.name() == QLatin1String("address"))
        return xml.attributes().value(QLatin1String("location")).toString();
    } else if (xml.isEndElement()) {
      if (xml.name() == QLatin1String("service")) inService = false;
      if (xml.name() == QLatin1String("port")) inPort = false;
    }
  }
  return QString();
}

QString ZpSoapTransport::Endpoint() {
  if (WSDLLocation.isEmpty()) return URL;
  if (m_wsdlEndpoint.isEmpty()) {
    QNetworkRequest request{QUrl(WSDLLocation)};
    const QByteArray wsdl = Transfer(request, nullptr, nullptr);
    m_wsdlEndpoint = EndpointFromWsdl(wsdl, Service, Port);
    if (m_wsdlEndpoint.isEmpty())
      throw ZpSoapError(QStringLiteral("the description document has no port ") + Port);
  }
  return m_wsdlEndpoint;
}

QByteArray ZpSoapTransport::Execute(const QString& methodName, const QString& soapAction,
                                    const QByteArray& envelope) {
  QNetworkRequest request{QUrl(Endpoint())};
  request.setHeader(QNetworkRequest::ContentTypeHeader,
                    QByteArrayLiteral("text/xml; charset=utf-8"));
  request.setRawHeader("SOAPAction", '"' + soapAction.toUtf8() + '"');
  QByteArray response = Transfer(request, &envelope, nullptr);
  if (OnAfterExecute) OnAfterExecute(methodName, response);
  return response;
}
