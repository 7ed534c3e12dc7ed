#pragma once
#include <QStringList>

// The 151 currencies of the currency lists, each "name=code".
namespace ZpCurrencyTable {
QStringList entries();
// The name parts, in table order.
QStringList names();
// The code part of entry index ("TRY" for the Turkey Lira), or empty outside the table.
QString codeOf(int index);
}  // namespace ZpCurrencyTable
