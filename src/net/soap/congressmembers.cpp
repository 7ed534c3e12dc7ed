#include "net/soap/congressmembers.h"

#include "common/ZpDefaults.h"
#include "net/soap/ZpSoapBinding.h"
#include "net/soap/ZpSoapEnvelope.h"
#include "net/soap/ZpSoapError.h"

namespace {
const QString kInterface = QStringLiteral("CongressMembersSoap");

class CongressMembersBinding : public CongressMembersSoap, private ZpSoapBinding {
 public:
  using ZpSoapBinding::ZpSoapBinding;
  GetAllMembersResult GetAllMembers() override {
    return {call(QStringLiteral("GetAllMembers"), {})};
  }
  GetMemberByStateResult GetMemberByState(const QString& state) override {
    return {call(QStringLiteral("GetMemberByState"), {{QStringLiteral("state"), state}})};
  }

 private:
  QString call(const QString& operation, const ZpSoapEnvelope::Params& params) {
    const ZpSoapEnvelope::Result r = Invoke(kInterface, operation, params);
    if (!r.present) throw ZpSoapError(operation + QStringLiteral(": no result"));
    return r.innerXml;
  }
};
}  // namespace

void RegisterCongressMembers(const QString& ns) {
  ZpSoapEnvelope::RegisterInterface(kInterface, {ns, ns + QStringLiteral("%operationName%")});
  ZpSoapEnvelope::RegisterXSType(QStringLiteral("GetAllMembersResult"), ns);
  ZpSoapEnvelope::RegisterXSType(QStringLiteral("GetMemberByStateResult"), ns);
}

void SetUpCongressMembersTransport(ZpSoapTransport* HTTPRIO, const QString& wsdlLocation) {
  HTTPRIO->WSDLLocation =
      wsdlLocation.isEmpty() ? ZpDefaults::value(QStringLiteral("CongressWsdlUrl")) : wsdlLocation;
  HTTPRIO->Service = QStringLiteral("CongressMembers");
  HTTPRIO->Port = QStringLiteral("CongressMembersSoap");
}

std::unique_ptr<CongressMembersSoap> AsCongressMembersSoap(ZpSoapTransport* HTTPRIO) {
  if (!ZpSoapEnvelope::InterfaceRegistered(kInterface))
    RegisterCongressMembers(ZpDefaults::value(QStringLiteral("CongressNamespace")));
  return std::make_unique<CongressMembersBinding>(HTTPRIO);
}
