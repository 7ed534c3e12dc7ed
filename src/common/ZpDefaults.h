#pragma once
#include <QString>
#include <QStringList>

// Settings values beyond the documented ones, each with the built-in default used when the
// value is absent from the settings key.
namespace ZpDefaults {
struct Value {
  const char* name;
  const char* value;
};
// DictServer, CurrencyServiceUrl, ZipServiceUrl, StockServiceUrl, CongressWsdlUrl,
// ServiceNamespace, CongressNamespace, UpdateUrl, BackupDays, CurrencySource,
// ReferenceRatesUrl, CitiesSource, MembersSource, MembersUrl, QuotesSource, QuotesUrl.
QStringList names();
QString value(const QString& name);
}  // namespace ZpDefaults
