#pragma once
#include <QString>
#include <memory>

class ZpSoapTransport;

// The USZip service: U.S. ZIP code data. Each result is the XML text of the result
// element's content, markup included (a data set of records).
using GetInfoByZIPResult = QString;
using GetInfoByCityResult = QString;
using GetInfoByStateResult = QString;
using GetInfoByAreaCodeResult = QString;

class USZipSoap {
 public:
  virtual ~USZipSoap() = default;
  virtual GetInfoByZIPResult GetInfoByZIP(const QString& USZip) = 0;
  virtual GetInfoByCityResult GetInfoByCity(const QString& USCity) = 0;
  virtual GetInfoByStateResult GetInfoByState(const QString& USState) = 0;
  virtual GetInfoByAreaCodeResult GetInfoByAreaCode(const QString& USAreaCode) = 0;
};

std::unique_ptr<USZipSoap> GetUSZipSoap(bool UseWSDL = false, const QString& Addr = QString(),
                                        ZpSoapTransport* HTTPRIO = nullptr);

// The USZip namespace: the services' namespace without its final "/".
QString USZipNamespace(const QString& serviceNs);
// ns is the namespace without a final "/"; the SOAPAction is ns + "/" + operation.
void RegisterUSZip(const QString& ns);
