// The LookUp page end to end, with the real main window: Enter in the combo box, the look-up
// through the wait dialog, and the display, timed to the last paint of the main window once
// the event loop has gone quiet. Paints are counted from the moment the answer's last line
// has arrived (the tree's first node is built from it): on the offscreen platform or under
// an X server (QT_QPA_PLATFORM=xcb), where the dialog's window and the expose events after it
// are real.
//
//   zp_bench_dict_lookup HOST:PORT WORD [RUNS]
//
// One line a run: "enter_ms answer_ms display_ms paints full_paints lines first_line"
// (enter: Enter to the final paint; answer: Enter to the last line; display: the rest;
// paints: repaints of the main window after the last line, full: of its whole area).
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>

#include "ZpPaintClock.h"
#include "pages/lookup/LookUpPage.h"
#include "pages/lookup/ZpResultsMemo.h"
#include "platform/ZpSettingsDefaults.h"
#include "shell/TZPMainForm.h"
#include "ui/ZpModalStandIn.h"

int main(int argc, char** argv) {
  QTemporaryDir home;
  ZpPaintClock::prepare(home.path());
  ZpPaintClock app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    QTextStream(stderr) << "usage: zp_bench_dict_lookup HOST:PORT WORD [RUNS]\n";
    return 2;
  }
  const int runs = args.size() > 3 ? args[3].toInt() : 5;
  app.logging = qEnvironmentVariableIsSet("ZP_BENCH_PAINT_LOG");
  ZpModalStandIn::setEnabled(true);
  ZpSettingsDefaults::fillKey(home.path() + "/data/Zorvik Pad", {{"DictServer", args[1]}});
  TZPMainForm form(TZPMainForm::Options{{}, false});
  app.window = &form;
  form.show();
  ZpPaintClock::settle(300);
  LookUpPage* page = form.lookUpPage();
  qint64 answerNs = 0;
  int paintsBefore = 0, fullBefore = 0;
  QObject::connect(page->zpMainIndexTree->model(), &QAbstractItemModel::rowsAboutToBeInserted, [&] {
    if (answerNs) return;
    answerNs = app.clock.nsecsElapsed();
    paintsBefore = app.paints;
    fullBefore = app.fullPaints;
  });
  QTextStream out(stdout);
  for (int i = 0; i < runs; ++i) {
    page->zpLookUpComboBox->setEditText(args[2]);
    page->zpLookUpComboBox->setFocus();
    ZpPaintClock::settle(100);
    answerNs = 0;
    app.log.clear();
    app.clock.start();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(page->zpLookUpComboBox, &enter);
    ZpPaintClock::settle(150);
    if (!answerNs) {
      out << "no definitions: " << form.StatusText() << "\n";
      return 1;
    }
    const double enterMs = app.lastPaintEndNs / 1e6, answerMs = answerNs / 1e6;
    out << QString::number(enterMs, 'f', 3) << ' ' << QString::number(answerMs, 'f', 3) << ' '
        << QString::number(enterMs - answerMs, 'f', 3) << ' ' << app.paints - paintsBefore << ' '
        << app.fullPaints - fullBefore << ' ' << page->ResultLines.size() << " lines, first shown: "
        << page->zpResultsMemo->toPlainText().section('\n', 0, 0).left(40) << "\n";
    if (app.logging) {
      out << "  answer at " << QString::number(answerMs, 'f', 2) << " ms; paints:\n";
      for (const QString& l : app.log) out << "    " << l << "\n";
    }
    out.flush();
  }
  return 0;
}
