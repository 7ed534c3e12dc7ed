#pragma once
#include <QStringList>

// The countries and territories of the Places tree, in the order it shows them.
namespace ZpCountries {
QStringList names();
}  // namespace ZpCountries
