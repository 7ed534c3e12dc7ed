#pragma once
#include <QString>
#include <memory>

class ZpSoapTransport;

// The StockQuote service: a share quote, itself an XML document given as text.
class StockQuoteSoap {
 public:
  virtual ~StockQuoteSoap() = default;
  virtual QString GetQuote(const QString& symbol) = 0;
};

std::unique_ptr<StockQuoteSoap> GetStockQuoteSoap(bool UseWSDL = false,
                                                  const QString& Addr = QString(),
                                                  ZpSoapTransport* HTTPRIO = nullptr);

// ns ends in "/"; the SOAPAction is ns + "GetQuote".
void RegisterStockQuote(const QString& ns);
