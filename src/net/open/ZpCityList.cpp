#include "net/open/ZpCityList.h"

#include <QFile>
#include <QRegularExpression>

#include "net/open/ZpServiceText.h"

namespace ZpCityList {

QString carriedPath() {
  return QStringLiteral(":/data/us-cities.txt");
}

QByteArray carried() {
  QFile f(carriedPath());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList citiesOf(const QByteArray& rows, const QString& stateCode) {
  QStringList out;
  if (stateCode.size() != 2) return out;
  const QByteArray prefix = stateCode.toUpper().toLatin1() + '\t';
  qsizetype at = 0;
  while (at < rows.size()) {
    qsizetype end = rows.indexOf('\n', at);
    if (end < 0) end = rows.size();
    if (rows.mid(at, prefix.size()) == prefix) {
      const QString city = ZpServiceText::oneLine(
          QString::fromUtf8(rows.mid(at + prefix.size(), end - at - prefix.size())));
      if (!city.isEmpty() && (out.isEmpty() || out.last() != city)) out << city;
    }
    at = end + 1;
  }
  return out;
}

QDate asOf(const QByteArray& rows) {
  static const QRegularExpression date(QStringLiteral("as of (\\d{4}-\\d{2}-\\d{2})"));
  qsizetype at = 0;
  while (at < rows.size() && rows[at] == '#') {
    qsizetype end = rows.indexOf('\n', at);
    if (end < 0) end = rows.size();
    const auto m = date.match(QString::fromUtf8(rows.mid(at, end - at)));
    if (m.hasMatch()) return QDate::fromString(m.captured(1), Qt::ISODate);
    at = end + 1;
  }
  return QDate();
}

}  // namespace ZpCityList
