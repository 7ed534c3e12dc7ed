#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The text lines the service tasks show, the same whichever source gave the data: a state's
// House members for the Places memo and one quote line for the Math & Money memo.
struct ZpHouseMember {
  QString name, site, district, hometown, party, phone, room;
};

namespace ZpServiceText {
// The heading, an empty line, then six lines for each member. phone is the local part of a
// number in area code 202; a number with an area code of its own is shown whole.
QStringList memberLines(const QList<ZpHouseMember>& members);
QString quoteLine(const QString& symbol, const QString& last, const QString& date,
                  const QString& time, const QString& percentageChange);
QString noListingLine(const QString& symbol);
// Outside text as one line of plain text: control characters (tabs and line breaks among
// them) become blanks, blanks at the ends go.
QString oneLine(const QString& text);
}  // namespace ZpServiceText
