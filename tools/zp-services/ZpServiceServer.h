#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include "ZpServiceData.h"

class QTcpServer;
class QTcpSocket;

// A minimal HTTP/1.1 server on loopback that answers the four SOAP services (SOAP 1.1,
// document/literal) from sample data and serves their description documents, and the same
// sample rates as a reference rates document (/eurofxref-daily.xml).
class ZpServiceServer : public QObject {
  Q_OBJECT
 public:
  struct Config {
    QString wsdlDir;
    QString serviceNs;          // CurrencyConvertor and StockQuote; USZip without the final "/"
    QString congressNs;         // CongressMembers
    bool currencyDown = false;  // CurrencyConvertor answers 503, as a service that is down
  };
  ZpServiceServer(const ZpServiceData& data, const Config& config, QObject* parent = nullptr);
  // Listens on 127.0.0.1; port 0 picks a free one. Returns the port, or 0 on failure.
  quint16 listen(quint16 port, QString* error);

  struct Response {
    int status = 200;
    QByteArray contentType = "text/xml; charset=utf-8";
    QByteArray body;
  };
  Response handle(const QByteArray& method, const QByteArray& target,
                  const QHash<QByteArray, QByteArray>& headers, const QByteArray& body,
                  quint16 localPort) const;

 private:
  struct Service {
    QString path;  // lower case
    QString name;
    QString wsdlFile;
    QString ns;
    QStringList operations;
    QString actionFor(const QString& op) const;
    bool fixedAction;
    QString fixedActionUri;
    QString actionPrefix;
  };
  void onReadyRead(QTcpSocket* socket);
  Response wsdl(const Service& s, quint16 port) const;
  // The sample rates as a euro reference rates document of today.
  Response referenceRates() const;
  Response soap(const Service& s, const QHash<QByteArray, QByteArray>& headers,
                const QByteArray& body) const;
  QString answer(const QString& op, const QHash<QString, QString>& params, QString* fault) const;

  ZpServiceData m_data;
  Config m_config;
  QList<Service> m_services;
  QHash<QTcpSocket*, QByteArray> m_buffers;
};
