#include <QtTest>

#include "common/ZpDefaults.h"
#include "net/soap/CurrencyConvertor.h"
#include "net/soap/ZpSoapEnvelope.h"
#include "net/soap/ZpSoapError.h"
#include "net/soap/ZpSoapServices.h"
#include "net/soap/ZpSoapTransport.h"

namespace {
const QString kNs = QStringLiteral("http://ns.example/webservices/");
const QString kEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

QByteArray response(const QString& inner) {
  return (QStringLiteral("<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"") + kEnv +
          QStringLiteral("\"><s:Header><x/></s:Header><s:Body>") + inner +
          QStringLiteral("</s:Body></s:Envelope>"))
      .toUtf8();
}
}  // namespace

class SoapEnvelopeTest : public QObject {
  Q_OBJECT
 private slots:
  void requestIsWrappedDocumentLiteral();
  void valuesAreEscaped();
  void soapActions_data();
  void soapActions();
  void currencyNames();
  void parsesResults();
  void failures_data();
  void failures();
  void endpointFromDescription();
};

void SoapEnvelopeTest::requestIsWrappedDocumentLiteral() {
  const QByteArray xml =
      ZpSoapEnvelope::Build(kNs, QStringLiteral("ConversionRate"),
                            {{QStringLiteral("FromCurrency"), QStringLiteral("USD")},
                             {QStringLiteral("ToCurrency"), QStringLiteral("TRY")}});
  QXmlStreamReader r(xml);
  QStringList seen;
  while (!r.atEnd())
    if (r.readNext() == QXmlStreamReader::StartElement)
      seen << QStringLiteral("{%1}%2").arg(r.namespaceUri(), r.name());
  QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
  QCOMPARE(seen, (QStringList{"{" + kEnv + "}Envelope", "{" + kEnv + "}Body",
                              "{" + kNs + "}ConversionRate", "{" + kNs + "}FromCurrency",
                              "{" + kNs + "}ToCurrency"}));
  QVERIFY(xml.contains("<FromCurrency>USD</FromCurrency><ToCurrency>TRY</ToCurrency>"));
}

void SoapEnvelopeTest::valuesAreEscaped() {
  const QString symbol = QStringLiteral("A&B</symbol><x>\"'\x01\x7f");
  const QByteArray xml =
      ZpSoapEnvelope::Build(kNs, QStringLiteral("GetQuote"), {{QStringLiteral("symbol"), symbol}});
  QXmlStreamReader r(xml);
  QString value;
  int elements = 0;
  while (!r.atEnd()) {
    if (r.readNext() != QXmlStreamReader::StartElement) continue;
    ++elements;
    if (r.name() == QLatin1String("symbol")) value = r.readElementText();
  }
  QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
  QCOMPARE(elements, 4);                                      // no element smuggled in
  QCOMPARE(value, QStringLiteral("A&B</symbol><x>\"'\x7f"));  // \x01 cannot travel in XML
}

void SoapEnvelopeTest::soapActions_data() {
  QTest::addColumn<QString>("interfaceName");
  QTest::addColumn<QString>("operation");
  QTest::addColumn<QString>("action");
  QTest::newRow("currency, fixed") << "CurrencyConvertorSoap"
                                   << "ConversionRate" << kNs + "ConversionRate";
  QTest::newRow("zip, exactly one slash") << "USZipSoap"
                                          << "GetInfoByState"
                                          << "http://ns.example/webservices/GetInfoByState";
  QTest::newRow("zip, other operation") << "USZipSoap"
                                        << "GetInfoByZIP"
                                        << "http://ns.example/webservices/GetInfoByZIP";
  QTest::newRow("quote, fixed") << "StockQuoteSoap"
                                << "GetQuote" << kNs + "GetQuote";
  QTest::newRow("congress, template") << "CongressMembersSoap"
                                      << "GetMemberByState"
                                      << "http://c.example/xmlservices/GetMemberByState";
}

void SoapEnvelopeTest::soapActions() {
  QFETCH(QString, interfaceName);
  QFETCH(QString, operation);
  QFETCH(QString, action);
  ZpSoapServices::RegisterAll(kNs, QStringLiteral("http://c.example/xmlservices/"));
  const ZpSoapEnvelope::Interface info = ZpSoapEnvelope::LookUp(interfaceName);
  QCOMPARE(ZpSoapEnvelope::SoapActionFor(info, operation), action);
  QCOMPARE(info.encoding, QStringLiteral("utf-8"));
  QVERIFY(info.documentStyle);
  if (interfaceName == QLatin1String("USZipSoap"))
    QCOMPARE(info.ns, QStringLiteral("http://ns.example/webservices"));
}

void SoapEnvelopeTest::currencyNames() {
  QCOMPARE(CurrencyXmlName(Currency::TRY_), QStringLiteral("TRY"));
  QCOMPARE(static_cast<int>(Currency::TRY_), 129);
  QCOMPARE(CurrencyXmlName(static_cast<Currency>(139)), QStringLiteral("USD"));
  QCOMPARE(CurrencyXmlName(static_cast<Currency>(42)), QStringLiteral("EUR"));
  QCOMPARE(CurrencyXmlName(Currency::ZWD), QStringLiteral("ZWD"));
  QCOMPARE(static_cast<int>(Currency::ZWD), CurrencyCount - 1);
}

void SoapEnvelopeTest::parsesResults() {
  const ZpSoapEnvelope::Result text = ZpSoapEnvelope::Parse(
      response("<GetQuoteResponse xmlns=\"" + kNs +
               "\"><GetQuoteResult>&lt;Symbol&gt;IBM&lt;/Symbol&gt;</GetQuoteResult>"
               "</GetQuoteResponse>"),
      kNs, QStringLiteral("GetQuote"));
  QVERIFY(text.present);
  QCOMPARE(text.text, QStringLiteral("<Symbol>IBM</Symbol>"));

  const ZpSoapEnvelope::Result mixed = ZpSoapEnvelope::Parse(
      response("<GetInfoByStateResponse xmlns=\"" + kNs +
               "\"><GetInfoByStateResult><NewDataSet xmlns=\"\"><Table><CITY>A&amp;B</CITY>"
               "<e a=\"1\"/></Table></NewDataSet></GetInfoByStateResult>"
               "</GetInfoByStateResponse>"),
      kNs, QStringLiteral("GetInfoByState"));
  QCOMPARE(mixed.innerXml, QStringLiteral("<NewDataSet xmlns=\"\"><Table><CITY>A&amp;B</CITY>"
                                          "<e a=\"1\"></e></Table></NewDataSet>"));

  const ZpSoapEnvelope::Result absent = ZpSoapEnvelope::Parse(
      response("<GetQuoteResponse xmlns=\"" + kNs + "\"/>"), kNs, QStringLiteral("GetQuote"));
  QVERIFY(!absent.present);
}

void SoapEnvelopeTest::failures_data() {
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("message");
  QTest::newRow("fault") << response(
                                "<s:Fault><faultcode>s:Server</faultcode>"
                                "<faultstring>No rate</faultstring></s:Fault>")
                         << "No rate";
  QTest::newRow("other response") << response("<ConversionRateResponse xmlns=\"" + kNs + "\"/>")
                                  << "unexpected answer";
  QTest::newRow("other namespace")
      << response("<GetQuoteResponse xmlns=\"http://else/\"/>") << "unexpected answer";
  QTest::newRow("not xml") << QByteArray("<html>Service Unavailable") << "not a SOAP response";
  QTest::newRow("truncated") << response("<GetQuoteResponse xmlns=\"" + kNs + "\">").chopped(22)
                             << "unreadable answer";
  QTest::newRow("empty") << QByteArray() << "not a SOAP response";
}

void SoapEnvelopeTest::failures() {
  QFETCH(QByteArray, body);
  QFETCH(QString, message);
  QVERIFY(ZpSoapEnvelope::FaultString(body).isNull() == (message != QLatin1String("No rate")));
  try {
    ZpSoapEnvelope::Parse(body, kNs, QStringLiteral("GetQuote"));
    QFAIL("the answer was accepted");
  } catch (const ZpSoapError& e) {
    QVERIFY2(e.message().startsWith(message), qPrintable(e.message()));
  }
}

void SoapEnvelopeTest::endpointFromDescription() {
  QFile f(qEnvironmentVariable("ZP_SOURCE_DIR") +
          QStringLiteral("/resources/wsdl/congressmembers.wsdl"));
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QByteArray wsdl = f.readAll();
  QCOMPARE(ZpSoapTransport::EndpointFromWsdl(wsdl, QStringLiteral("CongressMembers"),
                                             QStringLiteral("CongressMembersSoap")),
           QStringLiteral("http://127.0.0.1:8733/xmlservices/congressmembers.asmx"));
  QCOMPARE(ZpSoapTransport::EndpointFromWsdl(wsdl, QStringLiteral("CongressMembers"),
                                             QStringLiteral("OtherPort")),
           QString());
  // The shipped documents carry the built-in namespaces.
  QVERIFY(wsdl.contains(
      ("targetNamespace=\"" + ZpDefaults::value(QStringLiteral("CongressNamespace")) + "\"")
          .toUtf8()));
}

QTEST_GUILESS_MAIN(SoapEnvelopeTest)
#include "tst_soapenvelope.moc"
