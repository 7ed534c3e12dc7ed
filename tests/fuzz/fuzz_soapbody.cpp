// SOAP bodies: a response is read or refused with an error, never more; what it yields is
// well-formed again (its inner XML reads back to its text), and a request built from any
// parameter text reads back to that text, less what XML cannot carry.
#include <QXmlStreamReader>

#include "ZpFuzz.h"
#include "net/soap/ZpSoapEnvelope.h"
#include "net/soap/ZpSoapError.h"

namespace {
const QString kNs = QStringLiteral("http://www.webserviceX.NET/");

QString textOf(const QString& xml, bool* wellFormed) {
  QXmlStreamReader r(xml);
  r.setNamespaceProcessing(false);
  QString text;
  while (!r.atEnd())
    if (r.readNext() == QXmlStreamReader::Characters) text += r.text();
  *wellFormed = !r.hasError();
  return text;
}

bool xmlCarries(QChar c) {
  const ushort u = c.unicode();
  return u >= 0x20 ? (u != 0xFFFE && u != 0xFFFF) : (u == 0x09 || u == 0x0A || u == 0x0D);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
  bool fault = false;
  try {
    const ZpSoapEnvelope::Result r = ZpSoapEnvelope::Parse(body, kNs, QStringLiteral("GetQuote"));
    if (r.present) {
      bool wellFormed = false;
      const QString text =
          textOf(QLatin1String("<r>") + r.innerXml + QLatin1String("</r>"), &wellFormed);
      ZP_FUZZ_CHECK(wellFormed, r.innerXml);
      ZP_FUZZ_CHECK(text == r.text, r.innerXml);
    } else {
      ZP_FUZZ_CHECK(r.text.isEmpty() && r.innerXml.isEmpty(), r.text);
    }
  } catch (const ZpSoapError&) {
    fault = true;
  }
  if (!ZpSoapEnvelope::FaultString(body).isNull()) ZP_FUZZ_CHECK(fault, QString::fromUtf8(body));

  // The body's text as a parameter of a request.
  const QString value = QString::fromUtf8(body);
  const QByteArray request =
      ZpSoapEnvelope::Build(kNs, QStringLiteral("GetQuote"), {{QStringLiteral("symbol"), value}});
  QString expected;
  for (QChar c : value)
    if (xmlCarries(c)) expected += c;
  bool wellFormed = false;
  QString carried = textOf(QString::fromUtf8(request), &wellFormed);
  ZP_FUZZ_CHECK(wellFormed, QString::fromUtf8(request));
  carried.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
  expected.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
  ZP_FUZZ_CHECK(carried == expected, QString::fromUtf8(request));
  return 0;
}
