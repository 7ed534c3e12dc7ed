#include "net/open/ZpLegislators.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {
QString text(const QJsonObject& o, const char* key) {
  return ZpServiceText::oneLine(o.value(QLatin1String(key)).toString());
}

QString ordinal(int n) {
  if (n <= 0) return QStringLiteral("At-Large");
  const int tens = n % 100;
  const char* suffix = "th";
  if (tens < 11 || tens > 13) {
    if (n % 10 == 1) suffix = "st";
    if (n % 10 == 2) suffix = "nd";
    if (n % 10 == 3) suffix = "rd";
  }
  return QString::number(n) + QLatin1String(suffix);
}

// The local part of a number in area code 202, as the member text shows it after "(202) ".
QString localPart(const QString& phone) {
  for (const char* prefix : {"202-", "(202) ", "202 ", "202."})
    if (phone.startsWith(QLatin1String(prefix))) return phone.mid(int(qstrlen(prefix)));
  return phone;
}
}  // namespace

namespace ZpLegislators {

bool isDataSet(const QByteArray& document, QString* why) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(document, &error);
  QString problem;
  if (error.error != QJsonParseError::NoError)
    problem = QStringLiteral("not JSON: ") + error.errorString();
  else if (!doc.isArray())
    problem = QStringLiteral("not a list of legislators");
  else {
    const QJsonArray all = doc.array();
    const bool any = std::any_of(all.begin(), all.end(), [](const QJsonValue& v) {
      return v.toObject().value(QLatin1String("terms")).isArray();
    });
    if (!any) problem = QStringLiteral("no legislator with terms");
  }
  if (why) *why = problem;
  return problem.isEmpty();
}

QList<ZpHouseMember> houseMembers(const QByteArray& document, const QString& stateCode) {
  struct Row {
    int district;
    ZpHouseMember member;
  };
  QList<Row> rows;
  const QJsonArray all = QJsonDocument::fromJson(document).array();
  for (const QJsonValue& v : all) {
    const QJsonObject person = v.toObject();
    const QJsonArray terms = person.value(QLatin1String("terms")).toArray();
    if (terms.isEmpty()) continue;
    const QJsonObject term = terms.last().toObject();
    if (term.value(QLatin1String("type")).toString() != QLatin1String("rep") ||
        term.value(QLatin1String("state")).toString().compare(stateCode, Qt::CaseInsensitive) !=
            0 ||
        stateCode.isEmpty())
      continue;
    const QJsonObject name = person.value(QLatin1String("name")).toObject();
    ZpHouseMember m;
    m.name = text(name, "official_full");
    if (m.name.isEmpty())
      m.name = ZpServiceText::oneLine(text(name, "first") + QLatin1Char(' ') + text(name, "last"));
    const QJsonValue district = term.value(QLatin1String("district"));
    const int number = district.isDouble() ? district.toInt(-1) : -1;
    m.district = district.isDouble() ? ordinal(number) : QString();
    m.party = text(term, "party");
    m.phone = localPart(text(term, "phone"));
    m.site = text(term, "url");
    m.room = text(term, "office");
    if (m.room.isEmpty()) m.room = text(term, "address");
    rows << Row{number, m};
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& a, const Row& b) { return a.district < b.district; });
  QList<ZpHouseMember> out;
  for (const Row& r : rows) out << r.member;
  return out;
}

}  // namespace ZpLegislators
