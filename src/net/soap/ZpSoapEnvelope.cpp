#include "net/soap/ZpSoapEnvelope.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "net/soap/ZpSoapError.h"

namespace {
const QString kEnvNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

QHash<QString, ZpSoapEnvelope::Interface>& interfaces() {
  static QHash<QString, ZpSoapEnvelope::Interface> table;
  return table;
}
QHash<QString, QString>& types() {
  static QHash<QString, QString> table;
  return table;
}

// XML 1.0 cannot carry most control characters, even escaped: they are left out.
QString xmlSafe(const QString& s) {
  QString out;
  out.reserve(s.size());
  for (QChar c : s) {
    const ushort u = c.unicode();
    if (u >= 0x20 ? (u != 0xFFFE && u != 0xFFFF) : (u == 0x09 || u == 0x0A || u == 0x0D)) out += c;
  }
  return out;
}

QString escaped(QStringView s, bool attribute) {
  qsizetype first = 0;
  while (first < s.size() && s[first] != QLatin1Char('&') && s[first] != QLatin1Char('<') &&
         s[first] != QLatin1Char('>') && !(attribute && s[first] == QLatin1Char('"')))
    ++first;
  if (first == s.size()) return s.toString();
  QString out = s.left(first).toString();
  out.reserve(s.size() + 16);
  for (QChar c : s.mid(first)) {
    switch (c.unicode()) {
      case '&':
        out += QLatin1String("&amp;");
        break;
      case '<':
        out += QLatin1String("&lt;");
        break;
      case '>':
        out += QLatin1String("&gt;");
        break;
      case '"':
        out += attribute ? QLatin1String("&quot;") : QLatin1String("\"");
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Writes the current start tag as it stood, with its own prefix and declarations.
void writeStartTag(const QXmlStreamReader& xml, QString& out) {
  out += QLatin1Char('<') + xml.qualifiedName().toString();
  for (const QXmlStreamNamespaceDeclaration& d : xml.namespaceDeclarations()) {
    out += d.prefix().isEmpty() ? QStringLiteral(" xmlns")
                                : QStringLiteral(" xmlns:") + d.prefix().toString();
    out += QLatin1String("=\"") + escaped(d.namespaceUri(), true) + QLatin1Char('"');
  }
  for (const QXmlStreamAttribute& a : xml.attributes())
    out += QLatin1Char(' ') + a.qualifiedName().toString() + QLatin1String("=\"") +
           escaped(a.value(), true) + QLatin1Char('"');
  out += QLatin1Char('>');
}

// Moves the reader to the first child element of Envelope/Body; false when there is none.
bool toBodyChild(QXmlStreamReader& xml) {
  if (!xml.readNextStartElement() || xml.namespaceUri() != kEnvNs ||
      xml.name() != QLatin1String("Envelope"))
    return false;
  while (xml.readNextStartElement()) {
    if (xml.namespaceUri() == kEnvNs && xml.name() == QLatin1String("Body"))
      return xml.readNextStartElement();
    xml.skipCurrentElement();  // a Header
  }
  return false;
}

bool isFault(const QXmlStreamReader& xml) {
  return xml.namespaceUri() == kEnvNs && xml.name() == QLatin1String("Fault");
}

QString readFaultString(QXmlStreamReader& xml) {
  QString text;
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("faultstring"))
      text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    else
      xml.skipCurrentElement();
  }
  return text.isEmpty() ? QStringLiteral("SOAP fault") : text;
}
}  // namespace

namespace ZpSoapEnvelope {

QByteArray Build(const QString& ns, const QString& operation, const Params& params) {
  QByteArray out;
  QXmlStreamWriter w(&out);
  w.writeStartDocument();
  w.writeNamespace(kEnvNs, QStringLiteral("soap"));
  w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                   QStringLiteral("xsi"));
  w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xsd"));
  w.writeStartElement(kEnvNs, QStringLiteral("Envelope"));
  w.writeStartElement(kEnvNs, QStringLiteral("Body"));
  w.writeDefaultNamespace(ns);
  w.writeStartElement(ns, operation);
  for (const auto& [name, value] : params) w.writeTextElement(ns, name, xmlSafe(value));
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndDocument();
  return out;
}

QString FaultString(const QByteArray& body) {
  QXmlStreamReader xml(body);
  if (!toBodyChild(xml) || !isFault(xml)) return QString();
  return readFaultString(xml);
}

Result Parse(const QByteArray& body, const QString& ns, const QString& operation) {
  QXmlStreamReader xml(body);
  if (!toBodyChild(xml)) throw ZpSoapError(QStringLiteral("not a SOAP response"));
  if (isFault(xml)) throw ZpSoapError(readFaultString(xml));
  if (xml.namespaceUri() != ns || xml.name() != operation + QLatin1String("Response"))
    throw ZpSoapError(QStringLiteral("unexpected answer ") + xml.qualifiedName().toString());
  Result result;
  const QString resultName = operation + QLatin1String("Result");
  while (xml.readNextStartElement()) {
    if (result.present || xml.name() != resultName) {
      xml.skipCurrentElement();
      continue;
    }
    result.present = true;
    int depth = 0;
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isStartElement()) {
        ++depth;
        writeStartTag(xml, result.innerXml);
      } else if (xml.isEndElement()) {
        if (depth-- == 0) break;
        result.innerXml += QLatin1String("</") + xml.qualifiedName().toString() + QLatin1Char('>');
      } else if (xml.isCharacters()) {
        result.text += xml.text();
        result.innerXml += escaped(xml.text(), false);
      }
    }
  }
  // Read to the end, so that a broken tail of the document is noticed too.
  while (!xml.atEnd()) xml.readNext();
  if (xml.hasError()) throw ZpSoapError(QStringLiteral("unreadable answer: ") + xml.errorString());
  return result;
}

void RegisterInterface(const QString& name, const Interface& info) {
  interfaces()[name] = info;
}

Interface LookUp(const QString& name) {
  const auto it = interfaces().constFind(name);
  if (it == interfaces().constEnd())
    throw ZpSoapError(QStringLiteral("interface not registered: ") + name);
  return it.value();
}

bool InterfaceRegistered(const QString& name) {
  return interfaces().contains(name);
}

QString SoapActionFor(const Interface& info, const QString& operation) {
  QString action = info.soapAction;
  action.replace(QLatin1String("%operationName%"), operation);
  return action;
}

void RegisterXSType(const QString& typeName, const QString& ns) {
  types()[typeName] = ns;
}
bool XSTypeRegistered(const QString& typeName) {
  return types().contains(typeName);
}

}  // namespace ZpSoapEnvelope
