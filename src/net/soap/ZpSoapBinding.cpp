#include "net/soap/ZpSoapBinding.h"

ZpSoapBinding::ZpSoapBinding(const Setup& s) {
  m_transport = s.transport;
  if (!m_transport) {
    m_owned = std::make_unique<ZpSoapTransport>();
    m_transport = m_owned.get();
  }
  if (s.useWsdl) {
    m_transport->WSDLLocation = s.addr.isEmpty() ? s.defaultWsdl : s.addr;
    m_transport->Service = s.service;
    m_transport->Port = s.port;
  } else {
    m_transport->URL = s.addr.isEmpty() ? s.defaultUrl : s.addr;
  }
}

ZpSoapBinding::~ZpSoapBinding() = default;

ZpSoapEnvelope::Result ZpSoapBinding::Invoke(const QString& interfaceName, const QString& operation,
                                             const ZpSoapEnvelope::Params& params) {
  const ZpSoapEnvelope::Interface info = ZpSoapEnvelope::LookUp(interfaceName);
  const QByteArray envelope = ZpSoapEnvelope::Build(info.ns, operation, params);
  const QByteArray body =
      m_transport->Execute(operation, ZpSoapEnvelope::SoapActionFor(info, operation), envelope);
  return ZpSoapEnvelope::Parse(body, info.ns, operation);
}
