#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// The values the setup tool writes into a new settings key: every value of the key, with
// the data directory given.
namespace ZpSettingsDefaults {
QList<QPair<QString, QVariant>> values(const QString& dataDir);
// Writes each value the key does not hold yet; returns how many were added.
int fillKey(const QString& dataDir, const QList<QPair<QString, QVariant>>& overrides = {});
// Writes each value whether or not the key holds it; returns how many changed.
int replaceValues(const QList<QPair<QString, QVariant>>& values);
}  // namespace ZpSettingsDefaults
