#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QNetworkAccessManager;
class QNetworkRequest;

// The HTTP side of a SOAP call: one POST per call, with the endpoint given directly (URL) or
// read from a description document (WSDLLocation, Service, Port). Every exchange runs in a
// nested event loop, so the window keeps painting, and ends within the transfer time-out.
class ZpSoapTransport : public QObject {
  Q_OBJECT
 public:
  explicit ZpSoapTransport(QObject* parent = nullptr);
  ~ZpSoapTransport() override;

  QString URL;
  QString WSDLLocation;
  QString Service;
  QString Port;

  // Called with the operation name and the whole response body after each successful
  // exchange, before the answer is parsed.
  std::function<void(const QString& methodName, QByteArray& response)> OnAfterExecute;

  // Posts the envelope and returns the response body; throws ZpSoapError.
  QByteArray Execute(const QString& methodName, const QString& soapAction,
                     const QByteArray& envelope);
  // The endpoint the next call goes to; reads the description document once when needed.
  QString Endpoint();

  // Upper bound of one HTTP exchange, from the request to the last byte (default 30 s).
  static void setTransferTimeout(int ms);
  static int transferTimeout();
  // Largest response body accepted (default 8 MiB).
  static void setMaxResponseSize(qint64 bytes);
  static qint64 maxResponseSize();

  // The endpoint of Service/Port in a description document, or empty.
  static QString EndpointFromWsdl(const QByteArray& wsdl, const QString& service,
                                  const QString& port);

 private:
  QByteArray Transfer(QNetworkRequest& request, const QByteArray* body, int* status);

  QNetworkAccessManager* m_nam;
  QString m_wsdlEndpoint;
};
