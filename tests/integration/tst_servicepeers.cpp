// The bindings against two real peers: the substitute services (tools/zp-services) and an
// independent SOAP stack, the npm package "soap", serving our WSDL documents.
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "ZpPeerMissing.h"
#include "common/ZpTagValue.h"
#include "net/rates/ZpReferenceRatesSource.h"
#include "net/soap/CurrencyConvertor.h"
#include "net/soap/ZpSoapError.h"
#include "net/soap/ZpSoapServices.h"
#include "net/soap/ZpSoapTransport.h"
#include "net/soap/congressmembers.h"
#include "net/soap/stockquote.h"
#include "net/soap/uszip.h"

namespace {
const QString kNs = QStringLiteral("http://www.zorvikpad.example/webservices/");
const QString kCongressNs = QStringLiteral("http://www.zorvikpad.example/xmlservices/");

QStringList tags(QString source, const QString& name) {
  QStringList out;
  for (;;) {
    QString v;
    ExtractTagValue(QStringLiteral("<"), QStringLiteral(">"), name, source, v);
    if (v.isEmpty()) return out;
    out << v;
  }
}

QString tag(QString source, const QString& name) {
  return tags(source, name).value(0);
}
}  // namespace

class ServicePeersTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { ZpSoapServices::RegisterAll(kNs, kCongressNs); }
  void peer_data();
  void peer();
  void referenceRatesWithTheCurrencyServiceDown();

 private:
  // Starts the peer; empty with a reason in skip when it cannot run here.
  QString start(const QString& peer, QProcess& p, QString* skip, const QStringList& options = {});
};

QString ServicePeersTest::start(const QString& peer, QProcess& p, QString* skip,
                                const QStringList& options) {
  const QString src = qEnvironmentVariable("ZP_SOURCE_DIR");
  if (peer == QLatin1String("zp-services")) {
    p.start(
        qEnvironmentVariable("ZP_BINARY_DIR") + QStringLiteral("/tools/zp-services/zp-services"),
        QStringList{QStringLiteral("--listen"), QStringLiteral("0")} + options);
  } else {
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString dir = src + QStringLiteral("/tests/integration/soap-peer");
    if (node.isEmpty()) {
      *skip = QStringLiteral("node is not installed");
      return QString();
    }
    if (!QFile::exists(dir + QStringLiteral("/node_modules/soap/package.json"))) {
      *skip = QStringLiteral("the npm package soap is not installed (scripts/install.sh)");
      return QString();
    }
    p.setWorkingDirectory(dir);
    p.start(node, {QStringLiteral("server.js"), src + QStringLiteral("/resources/wsdl")});
  }
  if (!p.waitForStarted(5000)) return QString();
  QByteArray out;
  QElapsedTimer t;
  t.start();
  while (!out.contains('\n') && t.elapsed() < 10000 && p.state() == QProcess::Running) {
    p.waitForReadyRead(200);
    out += p.readAllStandardOutput();
  }
  const int at = out.indexOf("listening 127.0.0.1:");
  if (at < 0) return QString();
  return QStringLiteral("http://127.0.0.1:") +
         QString::fromLatin1(out.mid(at + 20).trimmed().split('\n').value(0));
}

void ServicePeersTest::peer_data() {
  QTest::addColumn<QString>("peer");
  QTest::newRow("zp-services") << "zp-services";
  QTest::newRow("npm soap") << "soap";
}

void ServicePeersTest::peer() {
  QFETCH(QString, peer);
  QProcess process;
  process.setProcessChannelMode(QProcess::SeparateChannels);
  QString skip;
  const QString base = start(peer, process, &skip);
  if (!skip.isEmpty()) ZP_PEER_MISSING(skip);
  QVERIFY2(!base.isEmpty(), process.readAllStandardError().constData());
  auto stop = qScopeGuard([&] {
    process.kill();
    process.waitForFinished(3000);
  });

  auto currency = GetCurrencyConvertorSoap(false, base + QStringLiteral("/CurrencyConvertor.asmx"));
  QCOMPARE(currency->ConversionRate(Currency::USD, Currency::EUR), 0.5);
  QCOMPARE(currency->ConversionRate(Currency::USD, Currency::TRY_), 30.0);
  // A pair the peer has no rate for comes back as a fault.
  QVERIFY_THROWS_EXCEPTION(ZpSoapError, currency->ConversionRate(Currency::ALL, Currency::USD));

  auto zip = GetUSZipSoap(false, base + QStringLiteral("/uszip.asmx"));
  QCOMPARE(tags(zip->GetInfoByState(QStringLiteral("AL")), QStringLiteral("City")).mid(0, 3),
           (QStringList{"Mobile", "Mobile", "Axis"}));

  auto quotes = GetStockQuoteSoap(false, base + QStringLiteral("/stockquote.asmx"));
  const QString ibm = quotes->GetQuote(QStringLiteral("IBM"));
  QCOMPARE(tag(ibm, QStringLiteral("Symbol")), QStringLiteral("IBM"));
  QVERIFY(!tag(ibm, QStringLiteral("Last")).isEmpty());
  QCOMPARE(tag(quotes->GetQuote(QStringLiteral("XYZ")), QStringLiteral("Date")),
           QStringLiteral("N/A"));

  ZpSoapTransport rio;
  SetUpCongressMembersTransport(&rio,
                                base + QStringLiteral("/xmlservices/congressmembers.asmx?wsdl"));
  QString raw;
  rio.OnAfterExecute = [&](const QString& method, QByteArray& response) {
    if (method == QLatin1String("GetMemberByState")) raw = QString::fromUtf8(response);
  };
  AsCongressMembersSoap(&rio)->GetMemberByState(QStringLiteral("AL"));
  QCOMPARE(tags(raw, QStringLiteral("Name")).size(), 2);
  QVERIFY(!tag(raw, QStringLiteral("Web_x0020_Site")).isEmpty());

  // Both peers refuse a request whose namespace and SOAPAction are not theirs.
  ZpSoapServices::RegisterAll(QStringLiteral("http://other.example/"), kCongressNs);
  QVERIFY_THROWS_EXCEPTION(
      ZpSoapError,
      GetStockQuoteSoap(false, base + "/stockquote.asmx")->GetQuote(QStringLiteral("IBM")));
}

// The run command's services serve their sample rates as a reference document of today, so
// that a conversion works offline with the currency service down.
void ServicePeersTest::referenceRatesWithTheCurrencyServiceDown() {
  QProcess process;
  QString skip;
  const QString base =
      start(QStringLiteral("zp-services"), process, &skip, {QStringLiteral("--without-currency")});
  QVERIFY2(!base.isEmpty(), process.readAllStandardError().constData());
  auto stop = qScopeGuard([&] {
    process.kill();
    process.waitForFinished(3000);
  });
  QVERIFY_THROWS_EXCEPTION(ZpSoapError,
                           GetCurrencyConvertorSoap(false, base + "/CurrencyConvertor.asmx")
                               ->ConversionRate(Currency::USD, Currency::JPY));
  const auto out = ZpReferenceRatesSource(base + QStringLiteral("/eurofxref-daily.xml"), QString())
                       .obtain(QDate::currentDate());
  QVERIFY2(out.rates, qPrintable(out.error));
  QCOMPARE(out.rates->date(), QDate::currentDate());
  // The same figures as the service's: 150 yen and 0.5 euro to the dollar.
  QCOMPARE(*out.rates->crossRate(QStringLiteral("USD"), QStringLiteral("JPY")), 150.0);
  QCOMPARE(*out.rates->crossRate(QStringLiteral("USD"), QStringLiteral("EUR")), 0.5);
  QCOMPARE(*out.rates->crossRate(QStringLiteral("USD"), QStringLiteral("TRY")), 30.0);
}

QTEST_GUILESS_MAIN(ServicePeersTest)
#include "tst_servicepeers.moc"
