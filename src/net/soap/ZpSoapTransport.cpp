#include "net/soap/ZpSoapTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>
#include <QXmlStreamReader>

#include "net/ZpHttpExchange.h"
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
  if (!ZpHttpExchange::isWebAddress(request.url()))
    throw ZpSoapError(QStringLiteral("not a web address: ") + request.url().toString());
  const ZpHttpExchange::Result r =
      ZpHttpExchange::run(*m_nam, request, body, g_transferTimeoutMs, g_maxResponseSize);
  if (r.timedOut) throw ZpSoapError(QStringLiteral("time-out"));
  if (r.tooLarge) throw ZpSoapError(QStringLiteral("response too large"));
  const int status = r.status;
  const QByteArray& data = r.body;
  if (statusOut) *statusOut = status;
  // A SOAP fault comes with status 500: its text says more than the status.
  if (status == 500) {
    const QString fault = ZpSoapEnvelope::FaultString(data);
    throw ZpSoapError(fault.isNull() ? QStringLiteral("HTTP status 500") : fault);
  }
  if (r.error != QNetworkReply::NoError) throw ZpSoapError(r.errorText);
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
