#include "common/ZpStateCodes.h"

#include <iterator>

namespace {
const char* const kRows[] = {
    "ALABAMA=AL",
    "ALASKA=AK",
    "AMERICAN SAMOA=AS",
    "ARIZONA=AZ",
    "ARKANSAS=AR",
    "CALIFORNIA=CA",
    "COLORADO=CO",
    "CONNECTICUT=CT",
    "DELAWARE=DE",
    "DISTRICT OF COLUMBIA=DC",
    "FEDERATED STATES OF MICRONESIA=FM",
    "FLORIDA=FL",
    "GEORGIA=GA",
    "GUAM=GU",
    "HAWAII=HI",
    "IDAHO=ID",
    "ILLINOIS=IL",
    "INDIANA=IN",
    "IOWA=IA",
    "KANSAS=KS",
    "KENTUCKY=KY",
    "LOUISIANA=LA",
    "MAINE=ME",
    "MARSHALL ISLANDS=MH",
    "MARYLAND=MD",
    "MASSACHUSETTS=MA",
    "MICHIGAN=MI",
    "MINNESOTA=MN",
    "MISSISSIPPI=MS",
    "MISSOURI=MO",
    "MONTANA=MT",
    "NEBRASKA=NE",
    "NEVADA=NV",
    "NEW HAMPSHIRE=NH",
    "NEW JERSEY=NJ",
    "NEW MEXICO=NM",
    "NEW YORK=NY",
    "NORTH CAROLINA=NC",
    "NORTH DAKOTA=ND",
    "NORTHERN MARIANA ISLANDS=MP",
    "OHIO=OH",
    "OKLAHOMA=OK",
    "OREGON=OR",
    "PALAU=PW",
    "PENNSYLVANIA=PA",
    "PUERTO RICO=PR",
    "RHODE ISLAND=RI",
    "SOUTH CAROLINA=SC",
    "SOUTH DAKOTA=SD",
    "TENNESSEE=TN",
    "TEXAS=TX",
    "UTAH=UT",
    "VERMONT=VT",
    "VIRGIN ISLANDS=VI",
    "VIRGINIA=VA",
    "WASHINGTON=WA",
    "WEST VIRGINIA=WV",
    "WISCONSIN=WI",
    "WYOMING=WY",
};
}  // namespace

namespace ZpStateCodes {

QStringList rows() {
  QStringList out;
  out.reserve(int(std::size(kRows)));
  for (const char* r : kRows) out << QString::fromLatin1(r);
  return out;
}

QStringList names() {
  QStringList out;
  out.reserve(int(std::size(kRows)));
  for (const char* r : kRows) out << QString::fromLatin1(r).section(QLatin1Char('='), 0, 0);
  return out;
}

QString codeOf(const QString& name) {
  for (const char* r : kRows) {
    const QString row = QString::fromLatin1(r);
    const int eq = row.indexOf(QLatin1Char('='));
    if (row.left(eq).compare(name, Qt::CaseInsensitive) == 0) return row.mid(eq + 1);
  }
  return QString();
}

}  // namespace ZpStateCodes
