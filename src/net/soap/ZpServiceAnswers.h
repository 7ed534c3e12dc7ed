#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "net/open/ZpServiceText.h"

// The web services' answers read into what the service tasks show, and the text the tasks
// take from the page, without widgets.
namespace ZpServiceAnswers {
// Delphi-style Trim: blanks and control characters at both ends.
QString trimmed(const QString& s);
// The symbols of a quote task's argument, in order: the whole argument when it holds no
// comma, otherwise the pieces between commas (an empty piece between two commas kept).
QStringList symbols(const QString& argument);
// One GetQuote answer as the memo's quote line: "no listing" when its date is N/A.
QString quoteLine(QString answer);
// A GetInfoByState answer's cities in order, a city repeated right after itself once.
QStringList cities(const QString& answer);
// The House members of a GetMemberByState answer, as the response text gives them.
QList<ZpHouseMember> houseMembers(const QString& answer);
// "100 U.S. Dollar = 93.5 Euro": the amount as typed, the product in the general format.
QString currencyLine(const QString& amount, const QString& fromName, double product,
                     const QString& toName);
}  // namespace ZpServiceAnswers
