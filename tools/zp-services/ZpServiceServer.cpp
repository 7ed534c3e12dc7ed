#include "ZpServiceServer.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QXmlStreamReader>

namespace {
const char kDefaultServiceNs[] = "http://www.zorvikpad.example/webservices/";
const char kDefaultCongressNs[] = "http://www.zorvikpad.example/xmlservices/";
const char kEnvNs[] = "http://schemas.xmlsoap.org/soap/envelope/";
const int kMaxRequest = 1024 * 1024;

QString esc(const QString& s) {
  QString out = s;
  out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
  out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
  out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
  out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
  return out;
}

QString element(const QString& name, const QString& text) {
  return QLatin1Char('<') + name + QLatin1Char('>') + esc(text) + QLatin1String("</") + name +
         QLatin1Char('>');
}

QByteArray envelope(const QString& body) {
  return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                         "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>") +
          body + QStringLiteral("</soap:Body></soap:Envelope>"))
      .toUtf8();
}

ZpServiceServer::Response fault(const QString& code, const QString& text) {
  ZpServiceServer::Response r;
  r.status = 500;
  r.body = envelope(QStringLiteral("<soap:Fault><faultcode>soap:") + code +
                    QStringLiteral("</faultcode>") + element(QStringLiteral("faultstring"), text) +
                    QStringLiteral("<detail /></soap:Fault>"));
  return r;
}

QByteArray reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 413:
      return "Payload Too Large";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      return "Error";
  }
}
}  // namespace

QString ZpServiceServer::Service::actionFor(const QString& op) const {
  return fixedAction ? fixedActionUri : actionPrefix + op;
}

ZpServiceServer::ZpServiceServer(const ZpServiceData& data, const Config& config, QObject* parent)
    : QObject(parent), m_data(data), m_config(config) {
  QString zipNs = config.serviceNs;
  if (zipNs.endsWith(QLatin1Char('/'))) zipNs.chop(1);
  m_services = {
      {QStringLiteral("/currencyconvertor.asmx"),
       QStringLiteral("CurrencyConvertor"),
       QStringLiteral("CurrencyConvertor.wsdl"),
       config.serviceNs,
       {QStringLiteral("ConversionRate")},
       true,
       config.serviceNs + QStringLiteral("ConversionRate"),
       QString()},
      {QStringLiteral("/uszip.asmx"),
       QStringLiteral("USZip"),
       QStringLiteral("uszip.wsdl"),
       zipNs,
       {QStringLiteral("GetInfoByZIP"), QStringLiteral("GetInfoByCity"),
        QStringLiteral("GetInfoByState"), QStringLiteral("GetInfoByAreaCode")},
       false,
       QString(),
       zipNs + QLatin1Char('/')},
      {QStringLiteral("/stockquote.asmx"),
       QStringLiteral("StockQuote"),
       QStringLiteral("stockquote.wsdl"),
       config.serviceNs,
       {QStringLiteral("GetQuote")},
       true,
       config.serviceNs + QStringLiteral("GetQuote"),
       QString()},
      {QStringLiteral("/xmlservices/congressmembers.asmx"),
       QStringLiteral("CongressMembers"),
       QStringLiteral("congressmembers.wsdl"),
       config.congressNs,
       {QStringLiteral("GetAllMembers"), QStringLiteral("GetMemberByState")},
       false,
       QString(),
       config.congressNs},
  };
}

quint16 ZpServiceServer::listen(quint16 port, QString* error) {
  auto* server = new QTcpServer(this);
  if (!server->listen(QHostAddress::LocalHost, port)) {
    *error = server->errorString();
    delete server;
    return 0;
  }
  connect(server, &QTcpServer::newConnection, this, [this, server] {
    while (QTcpSocket* s = server->nextPendingConnection()) {
      connect(s, &QTcpSocket::readyRead, this, [this, s] { onReadyRead(s); });
      connect(s, &QTcpSocket::disconnected, this, [this, s] {
        m_buffers.remove(s);
        s->deleteLater();
      });
    }
  });
  return server->serverPort();
}

void ZpServiceServer::onReadyRead(QTcpSocket* socket) {
  QByteArray& buf = m_buffers[socket];
  buf += socket->readAll();
  for (;;) {
    const int end = buf.indexOf("\r\n\r\n");
    if (end < 0) {
      if (buf.size() > kMaxRequest) socket->abort();
      return;
    }
    const QList<QByteArray> lines = buf.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    QHash<QByteArray, QByteArray> headers;
    for (int i = 1; i < lines.size(); ++i) {
      const int colon = lines[i].indexOf(':');
      if (colon > 0)
        headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const qint64 length = headers.value("content-length", "0").toLongLong();
    Response r;
    bool close = headers.value("connection").toLower() == "close";
    if (requestLine.size() < 3 || length < 0 || length > kMaxRequest) {
      r.status = length > kMaxRequest ? 413 : 400;
      r.contentType = "text/plain";
      r.body = reason(r.status);
      close = true;
      buf.clear();
    } else {
      if (buf.size() < end + 4 + length) return;  // the body is still coming
      const QByteArray body = buf.mid(end + 4, int(length));
      buf.remove(0, end + 4 + int(length));
      r = handle(requestLine[0], requestLine[1], headers, body, socket->localPort());
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reason(r.status) +
                     "\r\nContent-Type: " + r.contentType +
                     "\r\nContent-Length: " + QByteArray::number(r.body.size()) +
                     (close ? "\r\nConnection: close" : "") + "\r\n\r\n" + r.body;
    socket->write(out);
    if (close) {
      socket->disconnectFromHost();
      return;
    }
  }
}

ZpServiceServer::Response ZpServiceServer::handle(const QByteArray& method,
                                                  const QByteArray& target,
                                                  const QHash<QByteArray, QByteArray>& headers,
                                                  const QByteArray& body, quint16 localPort) const {
  const QString t = QString::fromUtf8(target);
  const QString path = t.section(QLatin1Char('?'), 0, 0).toLower();
  const QString query = t.section(QLatin1Char('?'), 1).toLower();
  if (path == QLatin1String("/eurofxref-daily.xml") && method == "GET") return referenceRates();
  for (const Service& s : m_services) {
    if (s.path != path) continue;
    if (m_config.currencyDown && s.name == QLatin1String("CurrencyConvertor")) {
      Response r;
      r.status = 503;
      r.contentType = "text/plain";
      r.body = "The currency service is down.";
      return r;
    }
    if (method == "GET" && query == QLatin1String("wsdl")) return wsdl(s, localPort);
    if (method == "POST") return soap(s, headers, body);
    Response r;
    r.status = 405;
    r.contentType = "text/plain";
    r.body = "Use POST for SOAP requests or GET ?wsdl for the description.";
    return r;
  }
  Response r;
  r.status = 404;
  r.contentType = "text/plain";
  r.body = "Not found";
  return r;
}

ZpServiceServer::Response ZpServiceServer::wsdl(const Service& s, quint16 port) const {
  QFile f(m_config.wsdlDir + QLatin1Char('/') + s.wsdlFile);
  Response r;
  if (!f.open(QIODevice::ReadOnly)) {
    r.status = 404;
    r.contentType = "text/plain";
    r.body = "No description document";
    return r;
  }
  QString doc = QString::fromUtf8(f.readAll());
  QString defaultNs = QString::fromLatin1(
      s.name == QLatin1String("CongressMembers") ? kDefaultCongressNs : kDefaultServiceNs);
  if (s.name == QLatin1String("USZip")) defaultNs.chop(1);
  doc.replace(QLatin1Char('"') + defaultNs, QLatin1Char('"') + s.ns);
  // The address points back at this server, whatever port it listens on.
  static const QRegularExpression address(QStringLiteral("(<soap:address location=\")[^\"]*"));
  QString location = QStringLiteral("http://127.0.0.1:%1").arg(port);
  for (const QString& part : s.path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    // the path as the documents spell it
    QString spelled = part;
    if (part == QLatin1String("currencyconvertor.asmx"))
      spelled = QStringLiteral("CurrencyConvertor.asmx");
    location += QLatin1Char('/') + spelled;
  }
  doc.replace(address, QStringLiteral("\\1") + location);
  r.body = doc.toUtf8();
  return r;
}

ZpServiceServer::Response ZpServiceServer::referenceRates() const {
  Response r;
  const double euro = m_data.rates.value(QStringLiteral("EUR"));
  if (euro <= 0) {
    r.status = 404;
    r.contentType = "text/plain";
    r.body = "No sample rate for EUR";
    return r;
  }
  QString doc = QStringLiteral(
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                    "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
                    "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
                    "\t<gesmes:Sender>\n\t\t<gesmes:name>zp-services sample rates</gesmes:name>\n"
                    "\t</gesmes:Sender>\n\t<Cube>\n\t\t<Cube time='%1'>\n")
                    .arg(QDate::currentDate().toString(Qt::ISODate));
  for (auto it = m_data.rates.constBegin(); it != m_data.rates.constEnd(); ++it) {
    if (it.key() == QLatin1String("EUR") || it.value() <= 0) continue;
    QString rate = QString::number(it.value() / euro, 'f', 6);
    while (rate.endsWith(QLatin1Char('0'))) rate.chop(1);
    if (rate.endsWith(QLatin1Char('.'))) rate.chop(1);
    doc += QStringLiteral("\t\t\t<Cube currency='%1' rate='%2'/>\n").arg(esc(it.key()), rate);
  }
  doc += QStringLiteral("\t\t</Cube>\n\t</Cube>\n</gesmes:Envelope>\n");
  r.body = doc.toUtf8();
  return r;
}

ZpServiceServer::Response ZpServiceServer::soap(const Service& s,
                                                const QHash<QByteArray, QByteArray>& headers,
                                                const QByteArray& body) const {
  const QByteArray type = headers.value("content-type").toLower().replace(" ", "");
  if (!type.startsWith("text/xml"))
    return fault(QStringLiteral("Client"), QStringLiteral("Content-Type must be text/xml"));
  QXmlStreamReader xml(body);
  QString op, ns;
  QHash<QString, QString> params;
  bool inBody = false;
  int depth = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      ++depth;
      if (!inBody && xml.namespaceUri() == QLatin1String(kEnvNs) &&
          xml.name() == QLatin1String("Body")) {
        inBody = true;
        depth = 0;
      } else if (inBody && depth == 1 && op.isEmpty()) {
        op = xml.name().toString();
        ns = xml.namespaceUri().toString();
      } else if (inBody && depth == 2 && xml.namespaceUri() == ns) {
        const QString name = xml.name().toString();
        params.insert(name, xml.readElementText());
        --depth;
      }
    } else if (xml.isEndElement()) {
      --depth;
    }
  }
  if (xml.hasError() || op.isEmpty())
    return fault(QStringLiteral("Client"),
                 QStringLiteral("Unreadable request: ") +
                     (xml.hasError() ? xml.errorString() : QStringLiteral("no body")));
  if (!s.operations.contains(op) || ns != s.ns)
    return fault(QStringLiteral("Client"), QStringLiteral("Unknown operation {%1}%2").arg(ns, op));
  QString action = QString::fromUtf8(headers.value("soapaction"));
  if (action.size() >= 2 && action.startsWith(QLatin1Char('"')) &&
      action.endsWith(QLatin1Char('"')))
    action = action.mid(1, action.size() - 2);
  if (action != s.actionFor(op))
    return fault(
        QStringLiteral("Client"),
        QStringLiteral("Server did not recognize the value of HTTP Header SOAPAction: ") + action);
  QString faultText;
  const QString result = answer(op, params, &faultText);
  if (!faultText.isEmpty()) return fault(QStringLiteral("Server"), faultText);
  Response r;
  r.body = envelope(QStringLiteral("<%1Response xmlns=\"%2\">").arg(op, esc(ns)) + result +
                    QStringLiteral("</%1Response>").arg(op));
  return r;
}

QString ZpServiceServer::answer(const QString& op, const QHash<QString, QString>& params,
                                QString* faultText) const {
  auto table = [](const QList<QStringList>& rows, const QStringList& names) {
    QString out = QStringLiteral("<NewDataSet xmlns=\"\">");
    for (const QStringList& row : rows) {
      out += QStringLiteral("<Table>");
      for (int i = 0; i < names.size() && i < row.size(); ++i) out += element(names[i], row[i]);
      out += QStringLiteral("</Table>");
    }
    return out + QStringLiteral("</NewDataSet>");
  };
  if (op == QLatin1String("ConversionRate")) {
    const QString from = params.value(QStringLiteral("FromCurrency"));
    const QString to = params.value(QStringLiteral("ToCurrency"));
    if (!m_data.rates.contains(from) || !m_data.rates.contains(to) || m_data.rates[from] == 0) {
      *faultText = QStringLiteral("No rate for %1 to %2").arg(from, to);
      return QString();
    }
    return element(QStringLiteral("ConversionRateResult"),
                   QString::number(m_data.rates[to] / m_data.rates[from], 'g', 15));
  }
  if (op == QLatin1String("GetQuote")) {
    const QString symbol = params.value(QStringLiteral("symbol")).trimmed();
    QStringList f = m_data.quotes.value(symbol.toUpper());
    if (f.isEmpty()) {
      f = QStringList(13, QStringLiteral("N/A"));
      f[0] = symbol;
      f[12] = symbol;
    }
    static const char* names[] = {
        "Symbol", "Last",   "Date",   "Time",          "Change",           "Open", "High",
        "Low",    "Volume", "MktCap", "PreviousClose", "PercentageChange", "Name"};
    QString quote = QStringLiteral("<StockQuotes><Stock>");
    for (int i = 0; i < 13; ++i) {
      quote += element(QLatin1String(names[i]), f[i]);
      if (i == 11) quote += element(QStringLiteral("AnnRange"), QStringLiteral("N/A"));
    }
    quote += QStringLiteral("</Stock></StockQuotes>");
    return element(QStringLiteral("GetQuoteResult"), quote);  // the document as text
  }
  const QStringList cityFields = {QStringLiteral("CITY"), QStringLiteral("STATE"),
                                  QStringLiteral("ZIP"), QStringLiteral("AREA_CODE"),
                                  QStringLiteral("TIME_ZONE")};
  if (op.startsWith(QLatin1String("GetInfoBy"))) {
    static const QHash<QString, QPair<QString, int>> keys = {
        {QStringLiteral("GetInfoByZIP"), {QStringLiteral("USZip"), 2}},
        {QStringLiteral("GetInfoByCity"), {QStringLiteral("USCity"), 1}},
        {QStringLiteral("GetInfoByState"), {QStringLiteral("USState"), 0}},
        {QStringLiteral("GetInfoByAreaCode"), {QStringLiteral("USAreaCode"), 3}}};
    const auto key = keys.value(op);
    const QString wanted = params.value(key.first).trimmed();
    QList<QStringList> rows;
    for (const QStringList& c : m_data.cities)
      if (c[key.second].compare(wanted, Qt::CaseInsensitive) == 0)
        rows << QStringList{c[1], c[0], c[2], c[3], c[4]};
    return QStringLiteral("<%1Result>").arg(op) + table(rows, cityFields) +
           QStringLiteral("</%1Result>").arg(op);
  }
  if (op == QLatin1String("GetMemberByState") || op == QLatin1String("GetAllMembers")) {
    const QString state = params.value(QStringLiteral("state")).trimmed();
    const QStringList names = {QStringLiteral("State"),          QStringLiteral("Name"),
                               QStringLiteral("Web_x0020_Site"), QStringLiteral("District"),
                               QStringLiteral("Hometown"),       QStringLiteral("Party"),
                               QStringLiteral("Phone"),          QStringLiteral("Room")};
    QList<QStringList> rows;
    for (const QStringList& m : m_data.members)
      if (op == QLatin1String("GetAllMembers") || m[0].compare(state, Qt::CaseInsensitive) == 0)
        rows << m;
    // A data set as such services send it: its schema, then the rows.
    QString schema = QStringLiteral(
        "<xs:schema id=\"NewDataSet\" xmlns=\"\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
        "<xs:element name=\"NewDataSet\"><xs:complexType><xs:choice maxOccurs=\"unbounded\">"
        "<xs:element name=\"Table\"><xs:complexType><xs:sequence>");
    for (const QString& n : names)
      schema +=
          QStringLiteral("<xs:element name=\"%1\" type=\"xs:string\" minOccurs=\"0\" />").arg(n);
    schema += QStringLiteral(
        "</xs:sequence></xs:complexType></xs:element></xs:choice>"
        "</xs:complexType></xs:element></xs:schema>");
    return QStringLiteral("<%1Result>").arg(op) + schema +
           QStringLiteral(
               "<diffgr:diffgram xmlns:diffgr=\"urn:schemas-microsoft-com:xml-diffgram-v1\">") +
           table(rows, names) + QStringLiteral("</diffgr:diffgram></%1Result>").arg(op);
  }
  *faultText = QStringLiteral("Unknown operation ") + op;
  return QString();
}
