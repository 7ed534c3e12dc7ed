#include "net/rates/ZpReferenceRates.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>

namespace {
const QLatin1String kEnvelopeNs("http://www.gesmes.org/xml/2002-08-01");
const QLatin1String kRatesNs("http://www.ecb.int/vocabulary/2002-08-01/eurofxref");
const QString kEuro = QStringLiteral("EUR");
// The first day of the euro's reference rates: nothing older is one, and a two-digit year
// shown from this day on reads the same for a hundred years.
const QDate kFirstDay(1999, 1, 4);
// Rates per euro beyond these cross to infinity or to nothing.
constexpr double kLeastRate = 1e-6;
constexpr double kGreatestRate = 1e12;

struct Day {
  QDate date;
  QHash<QString, double> perEuro;
};

std::optional<ZpReferenceRates> refuse(QString* error, const QString& why) {
  if (error) *error = why;
  return std::nullopt;
}
}  // namespace

std::optional<ZpReferenceRates> ZpReferenceRates::parse(const QByteArray& document,
                                                        QString* error) {
  static const QRegularExpression code(QStringLiteral("^[A-Z]{3}$"));
  QXmlStreamReader xml(document);
  std::optional<Day> latest;
  Day day;
  int depth = 0;
  int dayDepth = 0;  // the depth of the open day's element, 0 outside a day
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      ++depth;
      if (depth == 1) {
        if (xml.namespaceUri() != kEnvelopeNs || xml.name() != QLatin1String("Envelope"))
          return refuse(error, QStringLiteral("not a reference rates document"));
        continue;
      }
      if (xml.namespaceUri() != kRatesNs || xml.name() != QLatin1String("Cube")) continue;
      const QXmlStreamAttributes a = xml.attributes();
      if (a.hasAttribute(QLatin1String("time"))) {
        if (dayDepth) return refuse(error, QStringLiteral("a day inside another"));
        day = Day{QDate::fromString(a.value(QLatin1String("time")).toString(), Qt::ISODate), {}};
        if (!day.date.isValid() || day.date < kFirstDay)
          return refuse(error,
                        QStringLiteral("not a date: ") + a.value(QLatin1String("time")).toString());
        dayDepth = depth;
      } else if (a.hasAttribute(QLatin1String("currency")) ||
                 a.hasAttribute(QLatin1String("rate"))) {
        if (!dayDepth) return refuse(error, QStringLiteral("a rate without a date"));
        const QString currency = a.value(QLatin1String("currency")).toString();
        if (!code.match(currency).hasMatch())
          return refuse(error, QStringLiteral("not a currency code: ") + currency);
        bool ok = false;
        const double rate = a.value(QLatin1String("rate")).toString().toDouble(&ok);
        if (!ok || !(rate >= kLeastRate && rate <= kGreatestRate))
          return refuse(error, QStringLiteral("not a rate for ") + currency + QStringLiteral(": ") +
                                   a.value(QLatin1String("rate")).toString());
        const auto seen = day.perEuro.constFind(currency);
        if (seen != day.perEuro.constEnd() && *seen != rate)
          return refuse(error, QStringLiteral("two rates for ") + currency);
        day.perEuro.insert(currency, rate);
      }
    } else if (token == QXmlStreamReader::EndElement) {
      if (dayDepth == depth) {
        dayDepth = 0;
        if (!latest || day.date > latest->date) latest = day;
      }
      --depth;
    }
  }
  if (xml.hasError()) return refuse(error, xml.errorString());
  if (!latest) return refuse(error, QStringLiteral("no dated rates"));
  if (latest->perEuro.isEmpty())
    return refuse(error, QStringLiteral("no rates for ") + latest->date.toString(Qt::ISODate));
  const auto euro = latest->perEuro.constFind(kEuro);
  if (euro != latest->perEuro.constEnd() && *euro != 1.0)
    return refuse(error, QStringLiteral("two rates for EUR"));
  ZpReferenceRates rates;
  rates.m_date = latest->date;
  rates.m_perEuro = latest->perEuro;
  rates.m_perEuro.insert(kEuro, 1.0);
  return rates;
}

std::optional<double> ZpReferenceRates::crossRate(const QString& from, const QString& to) const {
  const auto f = m_perEuro.constFind(from);
  const auto t = m_perEuro.constFind(to);
  if (f == m_perEuro.constEnd() || t == m_perEuro.constEnd()) return std::nullopt;
  return *t / *f;
}
