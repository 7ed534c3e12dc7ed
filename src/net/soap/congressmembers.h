#pragma once
#include <QString>
#include <memory>

class ZpSoapTransport;

// The CongressMembers service: members of the U.S. House of Representatives. Its endpoint
// comes from the description document; the member data is read from the raw response.
struct GetAllMembersResult {
  QString schema;
};
struct GetMemberByStateResult {
  QString schema;
};

class CongressMembersSoap {
 public:
  virtual ~CongressMembersSoap() = default;
  virtual GetAllMembersResult GetAllMembers() = 0;
  virtual GetMemberByStateResult GetMemberByState(const QString& state) = 0;
};

// The binding over a transport set up with the description document (WSDLLocation, Service
// "CongressMembers", Port "CongressMembersSoap"); the transport stays the caller's.
std::unique_ptr<CongressMembersSoap> AsCongressMembersSoap(ZpSoapTransport* HTTPRIO);
// Sets a transport up for this service: its description document, service and port.
void SetUpCongressMembersTransport(ZpSoapTransport* HTTPRIO, const QString& wsdlLocation);

// ns is the provider's URI with the path "/xmlservices/"; the SOAPAction is ns + operation.
void RegisterCongressMembers(const QString& ns);
