// The LookUp page end to end: the time from Enter in the combo box to the first definition
// shown in the memo, with the real main window on the offscreen platform.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextStream>

#include "pages/lookup/LookUpPage.h"
#include "pages/lookup/ZpResultsMemo.h"
#include "platform/ZpPlatform.h"
#include "platform/ZpSettingsDefaults.h"
#include "shell/TZPMainForm.h"
#include "shell/ZpModalStandIn.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    QTextStream(stderr) << "usage: zp_bench_dict_lookup HOST:PORT WORD [RUNS]\n";
    return 2;
  }
  const int runs = args.size() > 3 ? args[3].toInt() : 5;
  ZpModalStandIn::setEnabled(true);
  ZpSettingsDefaults::fillKey(home.path() + "/data/Zorvik Pad", {{"DictServer", args[1]}});
  TZPMainForm form(TZPMainForm::Options{{}, false});
  form.show();
  QCoreApplication::processEvents();
  LookUpPage* page = form.lookUpPage();
  QTextStream out(stdout);
  for (int i = 0; i < runs; ++i) {
    page->zpLookUpComboBox->setEditText(args[2]);
    QElapsedTimer t;
    t.start();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(page->zpLookUpComboBox, &enter);
    const double ms = t.nsecsElapsed() / 1e6;
    out << QString::number(ms, 'f', 3) << " ms  " << page->ResultLines.size() << " lines, "
        << page->ResultIndex.size() << " index entries, first shown: "
        << page->zpResultsMemo->toPlainText().section('\n', 0, 0).left(40) << "\n";
    QCoreApplication::processEvents();
  }
  return 0;
}
