// zp-setup: creates the settings key of Zorvik Pad with every value, and the data
// directory. It changes nothing that already exists, except the values named by --replace.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>

#include "platform/ZpPlatform.h"
#include "platform/ZpSettingsDefaults.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("zp-setup"));
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Creates the settings key and the data directory of Zorvik Pad."));
  parser.addHelpOption();
  QCommandLineOption dataDir(
      QStringLiteral("data-dir"),
      QStringLiteral("The data directory (default: $XDG_DATA_HOME/Zorvik Pad)."),
      QStringLiteral("DIR"));
  QCommandLineOption set(QStringLiteral("set"),
                         QStringLiteral("A value for a setting the key does not hold yet."),
                         QStringLiteral("NAME=VALUE"));
  QCommandLineOption replace(QStringLiteral("replace"),
                             QStringLiteral("A value for a setting, whether or not the key holds "
                                            "it already."),
                             QStringLiteral("NAME=VALUE"));
  parser.addOption(dataDir);
  parser.addOption(set);
  parser.addOption(replace);
  parser.process(app);

  QTextStream out(stdout);
  QString dir = parser.value(dataDir);
  if (dir.isEmpty())
    dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
          QStringLiteral("/Zorvik Pad");
  dir = QDir(dir).absolutePath();

  QList<QPair<QString, QVariant>> overrides, replacements;
  for (const auto& [option, list] :
       {std::pair{&set, &overrides}, std::pair{&replace, &replacements}}) {
    for (const QString& pair : parser.values(*option)) {
      const int eq = pair.indexOf(QLatin1Char('='));
      if (eq <= 0) {
        QTextStream(stderr) << "zp-setup: --" << option->names().first()
                            << " wants NAME=VALUE, not " << pair << "\n";
        return 2;
      }
      list->append({pair.left(eq), pair.mid(eq + 1)});
    }
  }

  const bool existed = ZpPlatform::settingsKeyExists();
  const int added = ZpSettingsDefaults::fillKey(dir, overrides);
  const int replaced = ZpSettingsDefaults::replaceValues(replacements);
  std::unique_ptr<QSettings> key = ZpPlatform::openSettingsKey();
  if (!key) {
    QTextStream(stderr) << "zp-setup: cannot write " << ZpPlatform::settingsLocation() << "\n";
    return 1;
  }
  key->sync();
  if (key->status() != QSettings::NoError) {
    QTextStream(stderr) << "zp-setup: cannot write " << ZpPlatform::settingsLocation() << "\n";
    return 1;
  }
  const QString dataDirValue = key->value(QStringLiteral("DataDir")).toString();
  if (!dataDirValue.isEmpty() && !QDir().mkpath(dataDirValue)) {
    QTextStream(stderr) << "zp-setup: cannot create " << dataDirValue << "\n";
    return 1;
  }
  out << (existed ? "settings key exists: " : "settings key created: ")
      << ZpPlatform::settingsLocation() << " (" << added << " values added, " << replaced
      << " replaced)\n"
      << "data directory: " << dataDirValue << "\n";
  return 0;
}
