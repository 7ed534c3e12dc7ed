#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Document/literal wrapped SOAP 1.1 messages, and the registry that records each port
// interface's namespace and SOAPAction.
namespace ZpSoapEnvelope {

using Params = QList<QPair<QString, QString>>;

// The request: Envelope / Body / <operation xmlns=ns> with one child per parameter.
QByteArray Build(const QString& ns, const QString& operation, const Params& params);

// What the response element carried.
struct Result {
  bool present = false;  // the <operation>Result element was there
  QString text;          // its text, markup removed
  QString innerXml;      // its content as XML, markup included
};
// Reads <operation>Response/<operation>Result from a response; throws ZpSoapError for a
// fault or a body that is not such a response.
Result Parse(const QByteArray& body, const QString& ns, const QString& operation);
// The faultstring of a SOAP fault, or a null text when the body holds no fault.
QString FaultString(const QByteArray& body);

// The registration of one port interface.
struct Interface {
  QString ns;
  QString soapAction;  // a fixed URI, or a template with %operationName%
  QString encoding = QStringLiteral("utf-8");
  bool documentStyle = true;
};
void RegisterInterface(const QString& name, const Interface& info);
Interface LookUp(const QString& name);
bool InterfaceRegistered(const QString& name);
QString SoapActionFor(const Interface& info, const QString& operation);
void RegisterXSType(const QString& typeName, const QString& ns);
bool XSTypeRegistered(const QString& typeName);

}  // namespace ZpSoapEnvelope
