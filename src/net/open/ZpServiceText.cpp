#include "net/open/ZpServiceText.h"

namespace ZpServiceText {

QStringList memberLines(const QList<ZpHouseMember>& members) {
  QStringList lines{QStringLiteral("Members of the U.S. House of Representatives:"), QString()};
  for (const ZpHouseMember& m : members) {
    int digits = 0;
    for (const QChar c : m.phone) digits += c.isDigit();
    const QString phone = digits >= 10 ? m.phone : QLatin1String("(202) ") + m.phone;
    lines << QLatin1String("  ") + m.name + QLatin1String("  [") + m.district +
                 QLatin1String(" District]  ") + m.party
          << QLatin1String("     Hometown: ") + m.hometown << QLatin1String("     Phone: ") + phone
          << QLatin1String("     Web-Site: ") + m.site << QLatin1String("     Office: ") + m.room
          << QString();
  }
  return lines;
}

QString quoteLine(const QString& symbol, const QString& last, const QString& date,
                  const QString& time, const QString& percentageChange) {
  const QChar tab(QLatin1Char('\t'));
  return symbol + tab + last + tab + date + tab + time + tab + percentageChange;
}

QString noListingLine(const QString& symbol) {
  return symbol + QLatin1Char('\t') + QLatin1String("Error: no listing for") + QLatin1Char(' ') +
         symbol;
}

QString oneLine(const QString& text) {
  QString out = text;
  for (QChar& c : out)
    if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator)
      c = QLatin1Char(' ');
  return out.trimmed();
}

}  // namespace ZpServiceText
