#include "net/soap/ZpServiceAnswers.h"

#include "common/ZpNumberFormat.h"
#include "common/ZpTagReader.h"
#include "common/ZpTagValue.h"

namespace {
QString tag(QString& source, const char* name) {
  QString value;
  ExtractTagValue(QStringLiteral("<"), QStringLiteral(">"), QLatin1String(name), source, value);
  return value;
}

// The record loops read through a reader, so that a long answer is read in linear time.
QString tag(ZpTagReader& source, const char* name) {
  return source.next(QLatin1String(name));
}
}  // namespace

namespace ZpServiceAnswers {

QString trimmed(const QString& s) {
  int b = 0, e = int(s.size());
  while (b < e && s[b].unicode() <= 0x20) ++b;
  while (e > b && s[e - 1].unicode() <= 0x20) --e;
  return s.mid(b, e - b);
}

QStringList symbols(const QString& argument) {
  if (!argument.contains(QLatin1Char(','))) return {trimmed(argument)};
  QStringList symbols;
  QString remaining = argument;
  while (!trimmed(remaining).isEmpty()) {
    remaining = trimmed(remaining);
    const int c = int(remaining.indexOf(QLatin1Char(',')));
    if (c >= 0) {
      symbols << trimmed(remaining.left(c));
      remaining = remaining.mid(c + 1);
    } else {
      symbols << remaining;
      remaining.clear();
    }
  }
  return symbols;
}

QString quoteLine(QString answer) {
  const QString Symbol = tag(answer, "Symbol");
  const QString Last = tag(answer, "Last");
  const QString Date = tag(answer, "Date");
  const QString Time = tag(answer, "Time");
  // Read only to keep the scan in step.
  for (const char* skipped : {"Change", "Open", "High", "Low", "Volume", "MktCap", "PreviousClose"})
    tag(answer, skipped);
  const QString PercentageChange = tag(answer, "PercentageChange");
  return Date == QLatin1String("N/A")
             ? ZpServiceText::noListingLine(Symbol)
             : ZpServiceText::quoteLine(Symbol, Last, Date, Time, PercentageChange);
}

QStringList cities(const QString& answer) {
  ZpTagReader source(answer);
  QStringList cities;
  QString previous;
  for (;;) {
    const QString city = tag(source, "City");
    if (city.isEmpty()) break;
    if (city != previous) cities << city;
    previous = city;
  }
  return cities;
}

QList<ZpHouseMember> houseMembers(const QString& answer) {
  ZpTagReader source(answer);
  QList<ZpHouseMember> members;
  QString name = tag(source, "Name");
  while (!name.isEmpty()) {
    ZpHouseMember m;
    m.name = name;
    m.site = tag(source, "Web_x0020_Site");
    m.district = tag(source, "District");
    m.hometown = tag(source, "Hometown");
    m.party = tag(source, "Party");
    m.phone = tag(source, "Phone");
    m.room = tag(source, "Room");
    members << m;
    name = tag(source, "Name");
  }
  return members;
}

QString currencyLine(const QString& amount, const QString& fromName, double product,
                     const QString& toName) {
  return amount + QLatin1Char(' ') + fromName + QLatin1String(" = ") +
         ZpNumberFormat::general(product) + QLatin1Char(' ') + toName;
}

}  // namespace ZpServiceAnswers
