// The requests each binding puts on the wire, and how failed calls surface.
#include <QtTest>

#include "ZpScriptedHttpServer.h"
#include "net/soap/CurrencyConvertor.h"
#include "net/soap/ZpSoapError.h"
#include "net/soap/ZpSoapServices.h"
#include "net/soap/ZpSoapTransport.h"
#include "net/soap/congressmembers.h"
#include "net/soap/stockquote.h"
#include "net/soap/uszip.h"

namespace {
const QString kNs = QStringLiteral("http://wire.example/webservices/");
const QString kZipNs = QStringLiteral("http://wire.example/webservices");
const QString kCongressNs = QStringLiteral("http://wire.example/xmlservices/");

// The body element of a request: {ns}name and its children name=value.
QStringList bodyOf(const QByteArray& xml) {
  QXmlStreamReader r(xml);
  QStringList out;
  int depth = 0;
  bool inBody = false;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      if (inBody && depth == 0)
        out << QStringLiteral("{%1}%2").arg(r.namespaceUri(), r.name());
      else if (inBody && depth == 1)
        out << QStringLiteral("{%1}%2=%3").arg(r.namespaceUri(), r.name(), r.readElementText());
      if (inBody && depth < 1) ++depth;
      if (r.name() == QLatin1String("Body")) inBody = true;
    }
  }
  return out;
}

QString congressWsdl(const QString& endpoint) {
  QFile f(qEnvironmentVariable("ZP_SOURCE_DIR") +
          QStringLiteral("/resources/wsdl/congressmembers.wsdl"));
  f.open(QIODevice::ReadOnly);
  QString doc = QString::fromUtf8(f.readAll());
  doc.replace(QStringLiteral("http://127.0.0.1:8733/xmlservices/congressmembers.asmx"), endpoint);
  return doc;
}
}  // namespace

class SoapWireTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void init();
  void wire_data();
  void wire();
  void congressEndpointFromDescription();
  void failures_data();
  void failures();
  void stalledServerTimesOut();

 private:
  ZpScriptedHttpServer* m_server = nullptr;
};

void SoapWireTest::initTestCase() {
  ZpSoapServices::RegisterAll(kNs, kCongressNs);
  m_server = new ZpScriptedHttpServer;
  m_server->setParent(this);
}

void SoapWireTest::init() {
  m_server->requests.clear();
  ZpSoapTransport::setTransferTimeout(30000);
}

void SoapWireTest::wire_data() {
  QTest::addColumn<QString>("call");
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("action");
  QTest::addColumn<QStringList>("body");
  QTest::newRow("ConversionRate, TRY_ as TRY")
      << "rate"
      << "/CurrencyConvertor.asmx" << kNs + "ConversionRate"
      << QStringList{"{" + kNs + "}ConversionRate", "{" + kNs + "}FromCurrency=USD",
                     "{" + kNs + "}ToCurrency=TRY"};
  QTest::newRow("GetInfoByState") << "state"
                                  << "/uszip.asmx" << kZipNs + "/GetInfoByState"
                                  << QStringList{"{" + kZipNs + "}GetInfoByState",
                                                 "{" + kZipNs + "}USState=AL"};
  QTest::newRow("GetInfoByZIP") << "zip"
                                << "/uszip.asmx" << kZipNs + "/GetInfoByZIP"
                                << QStringList{"{" + kZipNs + "}GetInfoByZIP",
                                               "{" + kZipNs + "}USZip=36601"};
  QTest::newRow("GetInfoByCity") << "city"
                                 << "/uszip.asmx" << kZipNs + "/GetInfoByCity"
                                 << QStringList{"{" + kZipNs + "}GetInfoByCity",
                                                "{" + kZipNs + "}USCity=Mobile"};
  QTest::newRow("GetInfoByAreaCode")
      << "area"
      << "/uszip.asmx" << kZipNs + "/GetInfoByAreaCode"
      << QStringList{"{" + kZipNs + "}GetInfoByAreaCode", "{" + kZipNs + "}USAreaCode=251"};
  QTest::newRow("GetQuote, symbol escaped")
      << "quote"
      << "/stockquote.asmx" << kNs + "GetQuote"
      << QStringList{"{" + kNs + "}GetQuote", "{" + kNs + "}symbol=A&B<C>"};
  QTest::newRow("GetMemberByState")
      << "members"
      << "/xml/cm.asmx" << kCongressNs + "GetMemberByState"
      << QStringList{"{" + kCongressNs + "}GetMemberByState", "{" + kCongressNs + "}state=IL"};
  QTest::newRow("GetAllMembers") << "all"
                                 << "/xml/cm.asmx" << kCongressNs + "GetAllMembers"
                                 << QStringList{"{" + kCongressNs + "}GetAllMembers"};
}

void SoapWireTest::wire() {
  QFETCH(QString, call);
  QFETCH(QString, path);
  QFETCH(QString, action);
  QFETCH(QStringList, body);
  const QString op = body.first().section(QLatin1Char('}'), 1);
  const QString ns = body.first().mid(1).section(QLatin1Char('}'), 0, 0);
  m_server->handler = [&](const ZpHttpRequest& r) {
    if (r.method == "GET")  // the description document
      return ZpHttpReply{200, congressWsdl(m_server->url(path)).toUtf8()};
    const QString result =
        op == QLatin1String("ConversionRate") ? QStringLiteral("0.5") : QStringLiteral("x");
    return ZpHttpReply::soap(QStringLiteral("<%1Response xmlns=\"%2\"><%1Result>%3</%1Result>"
                                            "</%1Response>")
                                 .arg(op, ns, result));
  };
  const QString url = m_server->url(path);
  if (call == QLatin1String("rate")) {
    QCOMPARE(GetCurrencyConvertorSoap(false, url)
                 ->ConversionRate(static_cast<Currency>(139), Currency::TRY_),
             0.5);
  } else if (call == QLatin1String("quote")) {
    QCOMPARE(GetStockQuoteSoap(false, url)->GetQuote(QStringLiteral("A&B<C>")),
             QStringLiteral("x"));
  } else if (call == QLatin1String("members") || call == QLatin1String("all")) {
    ZpSoapTransport rio;
    SetUpCongressMembersTransport(&rio, m_server->url(QStringLiteral("/xml/cm.asmx?wsdl")));
    auto binding = AsCongressMembersSoap(&rio);
    QCOMPARE(call == QLatin1String("all") ? binding->GetAllMembers().schema
                                          : binding->GetMemberByState(QStringLiteral("IL")).schema,
             QStringLiteral("x"));
  } else {
    auto zip = GetUSZipSoap(false, url);
    const QString r = call == QLatin1String("state") ? zip->GetInfoByState(QStringLiteral("AL"))
                      : call == QLatin1String("zip") ? zip->GetInfoByZIP(QStringLiteral("36601"))
                      : call == QLatin1String("city")
                          ? zip->GetInfoByCity(QStringLiteral("Mobile"))
                          : zip->GetInfoByAreaCode(QStringLiteral("251"));
    QCOMPARE(r, QStringLiteral("x"));
  }
  const ZpHttpRequest& post = m_server->requests.last();
  QCOMPARE(post.method, QByteArray("POST"));
  QCOMPARE(QString::fromUtf8(post.target), path);
  QCOMPARE(post.headers.value("soapaction"), ('"' + action + '"').toUtf8());
  QCOMPARE(post.headers.value("content-type"), QByteArray("text/xml; charset=utf-8"));
  QCOMPARE(bodyOf(post.body), body);
  QCOMPARE(m_server->requests.size(),
           call == QLatin1String("members") || call == QLatin1String("all") ? 2 : 1);
}

void SoapWireTest::congressEndpointFromDescription() {
  // The description document names an endpoint on another path; the call goes there, and
  // the after-execute notification sees the whole response before it is parsed.
  const QString response =
      QStringLiteral(
          "<GetMemberByStateResponse xmlns=\"%1\"><GetMemberByStateResult><NewDataSet xmlns=\"\">"
          "<Table><Name>A</Name></Table></NewDataSet></GetMemberByStateResult>"
          "</GetMemberByStateResponse>")
          .arg(kCongressNs);
  m_server->handler = [&](const ZpHttpRequest& r) {
    if (r.method == "GET")
      return ZpHttpReply{200,
                         congressWsdl(m_server->url(QStringLiteral("/elsewhere.asmx"))).toUtf8()};
    return ZpHttpReply::soap(response);
  };
  ZpSoapTransport rio;
  SetUpCongressMembersTransport(&rio, m_server->url(QStringLiteral("/d?wsdl")));
  QStringList seen;
  rio.OnAfterExecute = [&](const QString& method, QByteArray& raw) {
    seen << method << QString::fromUtf8(raw);
  };
  const GetMemberByStateResult r =
      AsCongressMembersSoap(&rio)->GetMemberByState(QStringLiteral("AL"));
  QCOMPARE(r.schema,
           QStringLiteral("<NewDataSet xmlns=\"\"><Table><Name>A</Name></Table></NewDataSet>"));
  QCOMPARE(m_server->requests.size(), 2);
  QCOMPARE(m_server->requests[0].target, QByteArray("/d?wsdl"));
  QCOMPARE(m_server->requests[1].target, QByteArray("/elsewhere.asmx"));
  QCOMPARE(seen.size(), 2);
  QCOMPARE(seen[0], QStringLiteral("GetMemberByState"));
  QVERIFY(seen[1].contains(response));
}

void SoapWireTest::failures_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("message");
  QTest::newRow("fault with 500")
      << 500
      << ZpHttpReply::soap(QStringLiteral("<soap:Fault><faultcode>soap:Server</faultcode>"
                                          "<faultstring>No rate</faultstring></soap:Fault>"))
             .body
      << "No rate";
  QTest::newRow("500, not SOAP") << 500 << QByteArray("<html>oops</html>") << "HTTP status 500";
  QTest::newRow("404") << 404 << QByteArray("gone") << "";
  QTest::newRow("200, not SOAP") << 200 << QByteArray("<html>hello</html>")
                                 << "not a SOAP response";
  QTest::newRow("200, rate not a number")
      << 200
      << ZpHttpReply::soap(QStringLiteral("<ConversionRateResponse xmlns=\"%1\">"
                                          "<ConversionRateResult>abc</ConversionRateResult>"
                                          "</ConversionRateResponse>")
                               .arg(kNs))
             .body
      << "the rate is not a number";
  QTest::newRow("too large") << 200 << QByteArray(ZpSoapTransport::maxResponseSize() + 10, 'x')
                             << "response too large";
}

void SoapWireTest::failures() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, message);
  m_server->handler = [&](const ZpHttpRequest&) { return ZpHttpReply{status, body}; };
  try {
    GetCurrencyConvertorSoap(false, m_server->url(QStringLiteral("/c.asmx")))
        ->ConversionRate(Currency::USD, Currency::EUR);
    QFAIL("the call did not fail");
  } catch (const ZpSoapError& e) {
    QVERIFY2(e.message().startsWith(message), qPrintable(e.message()));
  }
}

void SoapWireTest::stalledServerTimesOut() {
  ZpSoapTransport::setTransferTimeout(700);
  m_server->handler = [](const ZpHttpRequest&) { return ZpHttpReply{200, {}, true}; };
  QElapsedTimer t;
  t.start();
  QVERIFY_THROWS_EXCEPTION(ZpSoapError,
                           GetStockQuoteSoap(false, m_server->url(QStringLiteral("/q")))
                               ->GetQuote(QStringLiteral("IBM")));
  QVERIFY(t.elapsed() >= 600);
  QVERIFY(t.elapsed() < 5000);

  // Nothing listening at all.
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost, 0);
  const quint16 port = closed.serverPort();
  closed.close();
  QVERIFY_THROWS_EXCEPTION(
      ZpSoapError,
      GetStockQuoteSoap(false, QStringLiteral("http://127.0.0.1:%1/q").arg(port))->GetQuote("IBM"));
  // A description document without the port.
  m_server->handler = [](const ZpHttpRequest&) { return ZpHttpReply{200, "<definitions/>"}; };
  ZpSoapTransport rio;
  SetUpCongressMembersTransport(&rio, m_server->url(QStringLiteral("/d?wsdl")));
  QVERIFY_THROWS_EXCEPTION(ZpSoapError, AsCongressMembersSoap(&rio)->GetMemberByState("AL"));
}

QTEST_GUILESS_MAIN(SoapWireTest)
#include "tst_soapwire.moc"
