#pragma once
#include <QStringList>

// The 151 currencies of the currency lists, each "name=code".
namespace ZpCurrencyTable {
QStringList entries();
// The name parts, in table order.
QStringList names();
}  // namespace ZpCurrencyTable
