// zp-setup: creates the settings key of Zorvik Pad with every value, and the data
// directory. It changes nothing that already exists, except the values named by --replace.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "ZpBuildInfo.h"
#include "platform/ZpPlatform.h"
#include "platform/ZpSettingsDefaults.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("zp-setup"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZP_FILE_VERSION));
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Creates the settings key and the data directory of Zorvik Pad."));
  parser.addHelpOption();
  parser.addVersionOption();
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
  const ZpSettingsDefaults::SetUpResult r =
      ZpSettingsDefaults::setUp(parser.value(dataDir), overrides, replacements);
  if (!r.ok) {
    QTextStream(stderr) << "zp-setup: " << r.failure << "\n";
    return 1;
  }
  out << (existed ? "settings key exists: " : "settings key created: ")
      << ZpPlatform::settingsLocation() << " (" << r.added << " values added, " << r.replaced
      << " replaced)\n"
      << "data directory: " << r.dataDir << "\n";
  return 0;
}
