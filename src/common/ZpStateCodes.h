#pragma once
#include <QString>
#include <QStringList>

// The U.S. states and territories, "NAME=CODE", in the order of the Places tree.
namespace ZpStateCodes {
QStringList rows();
QStringList names();
// The two-letter code of a name (letter case ignored), or empty for a name not in the table.
QString codeOf(const QString& name);
}  // namespace ZpStateCodes
