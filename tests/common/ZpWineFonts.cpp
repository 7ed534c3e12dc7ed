// Built into the GUI tests of the Windows program under Wine. Qt's offscreen display there
// reads only the font folder it is given and knows no aliases: the fonts of Arial's and
// Courier New's metrics in it stand for those names, as on Windows.
#include <QCoreApplication>
#include <QFont>

static void zpStandInFonts() {
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}
Q_COREAPP_STARTUP_FUNCTION(zpStandInFonts)
