#pragma once
#include <QStringList>

// The language pairs of the translation, as rows "label=database" in their fixed order.
namespace ZpLanguagePairs {
QStringList table();
// The database of the first row whose label equals the given one, letter case ignored;
// empty when there is none.
QString databaseFor(const QStringList& pairs, const QString& label);
}  // namespace ZpLanguagePairs
