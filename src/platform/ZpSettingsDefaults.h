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

// The data directory of a new key: $XDG_DATA_HOME/Zorvik Pad (the user's local application
// data on Windows).
QString defaultDataDir();

struct SetUpResult {
  bool ok = false;
  int added = 0;
  int replaced = 0;
  QString dataDir;  // the data directory the key names
  QString failure;  // what could not be done, for example "cannot write <file>"
};
// The installer's step for a user, done by the setup tool and by the program when it starts
// without a settings key: the key with every value (fillKey with the data directory given,
// or the default one, then replaceValues), and the data directory the key names.
SetUpResult setUp(const QString& dataDir = QString(),
                  const QList<QPair<QString, QVariant>>& overrides = {},
                  const QList<QPair<QString, QVariant>>& replacements = {});
}  // namespace ZpSettingsDefaults
