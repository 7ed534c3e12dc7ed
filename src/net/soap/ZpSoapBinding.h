#pragma once
#include <QString>
#include <memory>

#include "net/soap/ZpSoapEnvelope.h"
#include "net/soap/ZpSoapTransport.h"

// What the bindings share: the transport a factory set up, owned when the factory made it.
class ZpSoapBinding {
 public:
  struct Setup {
    bool useWsdl;
    QString addr;
    ZpSoapTransport* transport;
    QString defaultUrl;
    QString defaultWsdl;
    QString service;
    QString port;
  };
  explicit ZpSoapBinding(const Setup& s);
  // A binding over a transport that is already set up.
  explicit ZpSoapBinding(ZpSoapTransport* transport) : m_transport(transport) {}
  virtual ~ZpSoapBinding();
  ZpSoapTransport& transport() { return *m_transport; }
  // Builds the request of one operation, sends it through the transport and reads the
  // answer.
  ZpSoapEnvelope::Result Invoke(const QString& interfaceName, const QString& operation,
                                const ZpSoapEnvelope::Params& params);

 private:
  std::unique_ptr<ZpSoapTransport> m_owned;
  ZpSoapTransport* m_transport;
};
