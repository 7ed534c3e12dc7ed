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
