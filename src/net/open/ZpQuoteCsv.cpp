#include "net/open/ZpQuoteCsv.h"

#include <QDate>
#include <QTime>

#include "net/open/ZpServiceText.h"

namespace {
struct Table {
  QStringList header;  // lower case
  QStringList row;
};

Table read(const QByteArray& document) {
  Table t;
  const QStringList lines = QString::fromUtf8(document).split(QLatin1Char('\n'));
  int i = 0;
  for (; i < lines.size() && t.header.isEmpty(); ++i)
    if (!lines[i].trimmed().isEmpty())
      for (const QString& name : ZpQuoteCsv::splitRow(lines[i]))
        t.header << name.trimmed().toLower();
  for (; i < lines.size() && t.row.isEmpty(); ++i)
    if (!lines[i].trimmed().isEmpty()) t.row = ZpQuoteCsv::splitRow(lines[i]);
  return t;
}

QString field(const Table& t, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const int at = int(t.header.indexOf(QLatin1String(name)));
    if (at >= 0) return ZpServiceText::oneLine(t.row.value(at));
  }
  return QString();
}

bool unknown(const QString& value) {
  return value.compare(QLatin1String("N/D"), Qt::CaseInsensitive) == 0 ||
         value.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0;
}

// "2026-12-23" as 12/23/2026 and "22:00:09" as 10:00pm, as the quote lines show them; any
// other form stays as it came.
QString shownDate(const QString& d) {
  const QDate date = QDate::fromString(d, Qt::ISODate);
  return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : d;
}
QString shownTime(const QString& t) {
  QTime time = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
  if (!time.isValid()) time = QTime::fromString(t, QStringLiteral("HH:mm"));
  if (!time.isValid()) return t;
  const int h = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
  return QStringLiteral("%1:%2%3")
      .arg(h)
      .arg(time.minute(), 2, 10, QLatin1Char('0'))
      .arg(time.hour() < 12 ? QLatin1String("am") : QLatin1String("pm"));
}
}  // namespace

namespace ZpQuoteCsv {

QStringList splitRow(const QString& row) {
  QStringList fields;
  QString current;
  bool quoted = false;
  for (int i = 0; i < row.size(); ++i) {
    const QChar c = row[i];
    if (quoted) {
      if (c == QLatin1Char('"') && i + 1 < row.size() && row[i + 1] == QLatin1Char('"')) {
        current += c;
        ++i;
      } else if (c == QLatin1Char('"')) {
        quoted = false;
      } else {
        current += c;
      }
    } else if (c == QLatin1Char('"')) {
      quoted = true;
    } else if (c == QLatin1Char(',')) {
      fields << current;
      current.clear();
    } else if (c != QLatin1Char('\r')) {
      current += c;
    }
  }
  fields << current;
  return fields;
}

bool isAnswer(const QByteArray& document, QString* why) {
  const Table t = read(document);
  QString problem;
  for (const char* name : {"symbol", "date", "close"})
    if (!t.header.contains(QLatin1String(name)))
      problem = QStringLiteral("no %1 column").arg(QLatin1String(name));
  if (problem.isEmpty() && t.row.isEmpty()) problem = QStringLiteral("no quote row");
  if (why) *why = problem;
  return problem.isEmpty();
}

QString line(const QByteArray& document) {
  if (!isAnswer(document)) return QString();
  const Table t = read(document);
  const QString symbol = field(t, {"symbol"});
  const QString date = field(t, {"date"});
  const QString close = field(t, {"close", "last"});
  if (unknown(date) || unknown(close)) return ZpServiceText::noListingLine(symbol);
  return ZpServiceText::quoteLine(
      symbol, close, shownDate(date), shownTime(field(t, {"time"})),
      field(t, {"percentagechange", "change%", "change %", "changepercent", "change_percent"}));
}

}  // namespace ZpQuoteCsv
