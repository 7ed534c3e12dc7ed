#include "net/soap/ZpSoapServices.h"

#include "net/soap/CurrencyConvertor.h"
#include "net/soap/congressmembers.h"
#include "net/soap/stockquote.h"
#include "net/soap/uszip.h"

namespace ZpSoapServices {

QString ZipNamespace(const QString& serviceNs) {
  QString ns = serviceNs;
  if (ns.endsWith(QLatin1Char('/'))) ns.chop(1);
  return ns;
}

void RegisterAll(const QString& serviceNs, const QString& congressNs) {
  RegisterCurrencyConvertor(serviceNs);
  RegisterUSZip(ZipNamespace(serviceNs));
  RegisterStockQuote(serviceNs);
  RegisterCongressMembers(congressNs);
}

}  // namespace ZpSoapServices
