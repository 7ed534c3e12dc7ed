#include "net/soap/stockquote.h"

#include "common/ZpDefaults.h"
#include "net/soap/ZpSoapBinding.h"
#include "net/soap/ZpSoapEnvelope.h"

namespace {
const QString kInterface = QStringLiteral("StockQuoteSoap");

class StockQuoteBinding : public StockQuoteSoap, private ZpSoapBinding {
 public:
  using ZpSoapBinding::ZpSoapBinding;
  QString GetQuote(const QString& symbol) override {
    return Invoke(kInterface, QStringLiteral("GetQuote"), {{QStringLiteral("symbol"), symbol}})
        .text;
  }
};
}  // namespace

void RegisterStockQuote(const QString& ns) {
  ZpSoapEnvelope::RegisterInterface(kInterface, {ns, ns + QStringLiteral("GetQuote")});
}

std::unique_ptr<StockQuoteSoap> GetStockQuoteSoap(bool UseWSDL, const QString& Addr,
                                                  ZpSoapTransport* HTTPRIO) {
  if (!ZpSoapEnvelope::InterfaceRegistered(kInterface))
    RegisterStockQuote(ZpDefaults::value(QStringLiteral("ServiceNamespace")));
  const QString url = ZpDefaults::value(QStringLiteral("StockServiceUrl"));
  return std::make_unique<StockQuoteBinding>(
      ZpSoapBinding::Setup{UseWSDL, Addr, HTTPRIO, url, url + QStringLiteral("?WSDL"),
                           QStringLiteral("StockQuote"), QStringLiteral("StockQuoteSoap")});
}
