#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include "net/open/ZpServiceText.h"

// The current-legislators data set (legislators-current.json): a JSON array with one object
// per member of Congress, each with its name and its terms, the last of which is the present
// one ("type" "rep" for the House, with state, district, party, phone, office, address, url).
namespace ZpLegislators {
// Whether the document is that data set: a JSON array of objects with terms.
bool isDataSet(const QByteArray& document, QString* why = nullptr);
// The House members of a state (two-letter code), by district, in the member text's fields:
// the district as "1st", "2nd", ... or "At-Large"; a field the data set lacks stays empty.
QList<ZpHouseMember> houseMembers(const QByteArray& document, const QString& stateCode);
}  // namespace ZpLegislators
