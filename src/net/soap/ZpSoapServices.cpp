#include "net/soap/ZpSoapServices.h"

#include "net/soap/CurrencyConvertor.h"
#include "net/soap/congressmembers.h"
#include "net/soap/stockquote.h"
#include "net/soap/uszip.h"

namespace ZpSoapServices {

void RegisterAll(const QString& serviceNs, const QString& congressNs) {
  RegisterCurrencyConvertor(serviceNs);
  RegisterUSZip(USZipNamespace(serviceNs));
  RegisterStockQuote(serviceNs);
  RegisterCongressMembers(congressNs);
}

}  // namespace ZpSoapServices
