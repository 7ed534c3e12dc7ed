// zp-services: substitute CurrencyConvertor, USZip, StockQuote and CongressMembers services
// for Zorvik Pad, answering on 127.0.0.1 from sample data, and a reference rates document.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "ZpServiceData.h"
#include "ZpServiceServer.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("zp-services"));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Answers the four web services of Zorvik Pad on 127.0.0.1 from sample data, and the "
      "sample rates as a reference rates document at /eurofxref-daily.xml. Every port serves "
      "every service; port 0 picks a free one. Prints one line per port: listening "
      "127.0.0.1:PORT"));
  parser.addHelpOption();
  QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("A port to listen on."),
                            QStringLiteral("PORT"));
  QCommandLineOption data(QStringLiteral("data"), QStringLiteral("The sample data folder."),
                          QStringLiteral("DIR"), QStringLiteral(ZP_DEFAULT_DEMO_DIR));
  QCommandLineOption wsdl(QStringLiteral("wsdl"), QStringLiteral("The WSDL folder."),
                          QStringLiteral("DIR"), QStringLiteral(ZP_DEFAULT_WSDL_DIR));
  QCommandLineOption ns(
      QStringLiteral("namespace"), QStringLiteral("The services' namespace (ends in \"/\")."),
      QStringLiteral("URI"), QStringLiteral("http://www.zorvikpad.example/webservices/"));
  QCommandLineOption congress(
      QStringLiteral("congress-namespace"), QStringLiteral("The CongressMembers namespace."),
      QStringLiteral("URI"), QStringLiteral("http://www.zorvikpad.example/xmlservices/"));
  QCommandLineOption currencyDown(
      QStringLiteral("without-currency"),
      QStringLiteral("CurrencyConvertor answers 503, as a service that is down (the reference "
                     "rates are still served)."));
  parser.addOptions({listen, data, wsdl, ns, congress, currencyDown});
  parser.process(app);

  QTextStream out(stdout), err(stderr);
  ZpServiceData sample;
  QString error;
  if (!sample.load(parser.value(data), &error)) {
    err << "zp-services: " << error << "\n";
    return 1;
  }
  ZpServiceServer server(sample, {parser.value(wsdl), parser.value(ns), parser.value(congress),
                                  parser.isSet(currencyDown)});
  QStringList ports = parser.values(listen);
  if (ports.isEmpty()) ports << QStringLiteral("0");
  for (const QString& p : ports) {
    bool ok = false;
    const uint value = p.toUInt(&ok);
    const quint16 port = ok && value <= 65535 ? server.listen(quint16(value), &error) : 0;
    if (!port) {
      err << "zp-services: cannot listen on " << p << ": " << error << "\n";
      return 1;
    }
    out << "listening 127.0.0.1:" << port << "\n";
    out.flush();
  }
  return app.exec();
}
