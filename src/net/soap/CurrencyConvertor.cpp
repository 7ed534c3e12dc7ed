#include "net/soap/CurrencyConvertor.h"

#include <QLocale>

#include "common/ZpDefaults.h"
#include "net/soap/ZpSoapBinding.h"
#include "net/soap/ZpSoapEnvelope.h"
#include "net/soap/ZpSoapError.h"

namespace {
const char* const kXmlNames[CurrencyCount] = {
    "AFA", "ALL", "DZD", "ARS", "AWG", "AUD", "BSD", "BHD", "BDT", "BBD", "BZD", "BMD", "BTN",
    "BOB", "BWP", "BRL", "GBP", "BND", "BIF", "XOF", "XAF", "KHR", "CAD", "CVE", "KYD", "CLP",
    "CNY", "COP", "KMF", "CRC", "HRK", "CUP", "CYP", "CZK", "DKK", "DJF", "DOP", "XCD", "EGP",
    "SVC", "EEK", "ETB", "EUR", "FKP", "GMD", "GHC", "GIP", "XAU", "GTQ", "GNF", "GYD", "HTG",
    "HNL", "HKD", "HUF", "ISK", "INR", "IDR", "IQD", "ILS", "JMD", "JPY", "JOD", "KZT", "KES",
    "KRW", "KWD", "LAK", "LVL", "LBP", "LSL", "LRD", "LYD", "LTL", "MOP", "MKD", "MGF", "MWK",
    "MYR", "MVR", "MTL", "MRO", "MUR", "MXN", "MDL", "MNT", "MAD", "MZM", "MMK", "NAD", "NPR",
    "ANG", "NZD", "NIO", "NGN", "KPW", "NOK", "OMR", "XPF", "PKR", "XPD", "PAB", "PGK", "PYG",
    "PEN", "PHP", "XPT", "PLN", "QAR", "ROL", "RUB", "WST", "STD", "SAR", "SCR", "SLL", "XAG",
    "SGD", "SKK", "SIT", "SBD", "SOS", "ZAR", "LKR", "SHP", "SDD", "SRG", "SZL", "SEK", "TRY",
    "CHF", "SYP", "TWD", "TZS", "THB", "TOP", "TTD", "TND", "TRL", "USD", "AED", "UGX", "UAH",
    "UYU", "VUV", "VEB", "VND", "YER", "YUM", "ZMK", "ZWD"};

const QString kInterface = QStringLiteral("CurrencyConvertorSoap");

class CurrencyConvertorBinding : public CurrencyConvertorSoap, private ZpSoapBinding {
 public:
  using ZpSoapBinding::ZpSoapBinding;
  double ConversionRate(Currency FromCurrency, Currency ToCurrency) override {
    const ZpSoapEnvelope::Result r =
        Invoke(kInterface, QStringLiteral("ConversionRate"),
               {{QStringLiteral("FromCurrency"), CurrencyXmlName(FromCurrency)},
                {QStringLiteral("ToCurrency"), CurrencyXmlName(ToCurrency)}});
    bool ok = false;
    const double rate = QLocale::c().toDouble(r.text.trimmed(), &ok);
    if (!r.present || !ok) throw ZpSoapError(QStringLiteral("the rate is not a number"));
    return rate;
  }
};
}  // namespace

QString CurrencyXmlName(Currency c) {
  const int i = static_cast<int>(c);
  return i >= 0 && i < CurrencyCount ? QString::fromLatin1(kXmlNames[i]) : QString();
}

void RegisterCurrencyConvertor(const QString& ns) {
  ZpSoapEnvelope::RegisterInterface(kInterface, {ns, ns + QStringLiteral("ConversionRate")});
  ZpSoapEnvelope::RegisterXSType(QStringLiteral("Currency"), ns);
}

std::unique_ptr<CurrencyConvertorSoap> GetCurrencyConvertorSoap(bool UseWSDL, const QString& Addr,
                                                                ZpSoapTransport* HTTPRIO) {
  if (!ZpSoapEnvelope::InterfaceRegistered(kInterface))
    RegisterCurrencyConvertor(ZpDefaults::value(QStringLiteral("ServiceNamespace")));
  const QString url = ZpDefaults::value(QStringLiteral("CurrencyServiceUrl"));
  return std::make_unique<CurrencyConvertorBinding>(ZpSoapBinding::Setup{
      UseWSDL, Addr, HTTPRIO, url, url + QStringLiteral("?wsdl"),
      QStringLiteral("CurrencyConvertor"), QStringLiteral("CurrencyConvertorSoap")});
}
