#pragma once
#include <QString>
#include <QStringList>

// The saved form of the investment list: every item followed by ", ".
namespace InvestmentListText {
// Each item followed by a line break, every line break then replaced by ", ".
QString join(const QStringList& items);
// Every ", " becomes a line break; each line is an item; a trailing ", " adds no item.
QStringList split(const QString& saved);
}  // namespace InvestmentListText
