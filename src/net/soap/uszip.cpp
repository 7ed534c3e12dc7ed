#include "net/soap/uszip.h"

#include "common/ZpDefaults.h"
#include "net/soap/ZpSoapBinding.h"
#include "net/soap/ZpSoapEnvelope.h"

namespace {
const QString kInterface = QStringLiteral("USZipSoap");

class USZipBinding : public USZipSoap, private ZpSoapBinding {
 public:
  using ZpSoapBinding::ZpSoapBinding;
  GetInfoByZIPResult GetInfoByZIP(const QString& USZip) override {
    return call(QStringLiteral("GetInfoByZIP"), QStringLiteral("USZip"), USZip);
  }
  GetInfoByCityResult GetInfoByCity(const QString& USCity) override {
    return call(QStringLiteral("GetInfoByCity"), QStringLiteral("USCity"), USCity);
  }
  GetInfoByStateResult GetInfoByState(const QString& USState) override {
    return call(QStringLiteral("GetInfoByState"), QStringLiteral("USState"), USState);
  }
  GetInfoByAreaCodeResult GetInfoByAreaCode(const QString& USAreaCode) override {
    return call(QStringLiteral("GetInfoByAreaCode"), QStringLiteral("USAreaCode"), USAreaCode);
  }

 private:
  QString call(const QString& operation, const QString& param, const QString& value) {
    return Invoke(kInterface, operation, {{param, value}}).innerXml;
  }
};
}  // namespace

void RegisterUSZip(const QString& ns) {
  ZpSoapEnvelope::RegisterInterface(kInterface, {ns, ns + QStringLiteral("/%operationName%")});
  for (const char* t : {"GetInfoByZIPResult", "GetInfoByCityResult", "GetInfoByStateResult",
                        "GetInfoByAreaCodeResult"})
    ZpSoapEnvelope::RegisterXSType(QLatin1String(t), ns);
}

QString USZipNamespace(const QString& serviceNs) {
  QString ns = serviceNs;
  if (ns.endsWith(QLatin1Char('/'))) ns.chop(1);
  return ns;
}

std::unique_ptr<USZipSoap> GetUSZipSoap(bool UseWSDL, const QString& Addr,
                                        ZpSoapTransport* HTTPRIO) {
  if (!ZpSoapEnvelope::InterfaceRegistered(kInterface))
    RegisterUSZip(USZipNamespace(ZpDefaults::value(QStringLiteral("ServiceNamespace"))));
  const QString url = ZpDefaults::value(QStringLiteral("ZipServiceUrl"));
  return std::make_unique<USZipBinding>(
      ZpSoapBinding::Setup{UseWSDL, Addr, HTTPRIO, url, url + QStringLiteral("?WSDL"),
                           QStringLiteral("USZip"), QStringLiteral("USZipSoap")});
}
