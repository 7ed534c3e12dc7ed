#include "common/ZpDefaults.h"

namespace {
// The public DICT server and the web services' defaults. The services the program was
// made for are gone; tools/zp-services answers the same requests on loopback.
const ZpDefaults::Value kValues[] = {
    {"DictServer", "dict.org"},
    {"CurrencyServiceUrl", "http://127.0.0.1:8731/CurrencyConvertor.asmx"},
    {"ZipServiceUrl", "http://127.0.0.1:8731/uszip.asmx"},
    {"StockServiceUrl", "http://127.0.0.1:8732/stockquote.asmx"},
    {"CongressWsdlUrl", "http://127.0.0.1:8733/xmlservices/congressmembers.asmx?wsdl"},
    {"ServiceNamespace", "http://www.zorvikpad.example/webservices/"},
    {"CongressNamespace", "http://www.zorvikpad.example/xmlservices/"},
    {"UpdateUrl", "http://127.0.0.1:8734/ZPUpDate.txt"},
    // Days of daily copies of the record files kept in <DataDir>/backups; 0 keeps none.
    {"BackupDays", "7"},
    // Where conversions take their rates: "service", "reference" (the rates document below)
    // or "auto" (the service first, the reference rates when it fails).
    {"CurrencySource", "auto"},
    {"ReferenceRatesUrl", "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml"},
    // The same for a state's cities ("local": the ZIP-code list the program carries), its
    // House members ("open": the current-legislators data set, fetched at most once a week)
    // and share quotes ("open": a CSV quote source; {symbol} stands for the symbol).
    {"CitiesSource", "auto"},
    {"MembersSource", "auto"},
    {"MembersUrl", "https://theunitedstates.io/congress-legislators/legislators-current.json"},
    {"QuotesSource", "auto"},
    {"QuotesUrl", "https://stooq.com/q/l/?s={symbol}.us&f=sd2t2ohlcvn&h&e=csv"},
};
}  // namespace

namespace ZpDefaults {

QStringList names() {
  QStringList out;
  for (const Value& v : kValues) out << QString::fromLatin1(v.name);
  return out;
}

QString value(const QString& name) {
  for (const Value& v : kValues)
    if (name == QLatin1String(v.name)) return QString::fromLatin1(v.value);
  return QString();
}

}  // namespace ZpDefaults
