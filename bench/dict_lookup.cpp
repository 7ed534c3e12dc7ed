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
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>
#include <QWindow>

#include "pages/lookup/LookUpPage.h"
#include "pages/lookup/ZpResultsMemo.h"
#include "platform/ZpSettingsDefaults.h"
#include "shell/TZPMainForm.h"
#include "shell/ZpModalStandIn.h"

namespace {

// Sees each repaint of the main window after it has been done: a repaint is one update (or
// expose) of its window, or one synchronous repaint of a widget, and its size is the union of
// what the widgets painted in it.
class PaintClock : public QApplication {
 public:
  using QApplication::QApplication;
  QWidget* window = nullptr;
  QElapsedTimer clock;
  qint64 lastPaintEndNs = 0;
  int paints = 0, fullPaints = 0;
  QStringList log;
  bool logging = false;

  bool notify(QObject* receiver, QEvent* e) override {
    const bool cycle =
        window &&
        (receiver == window || receiver == static_cast<QObject*>(window->windowHandle())) &&
        (e->type() == QEvent::UpdateRequest || e->type() == QEvent::Expose);
    QWidget* w = receiver->isWidgetType() ? static_cast<QWidget*>(receiver) : nullptr;
    const bool paint = e->type() == QEvent::Paint && w && window && w->window() == window;
    const bool alone = paint && m_depth == 0;  // a synchronous repaint()
    if (cycle || alone) {
      ++m_depth;
      m_region = QRegion();
    }
    if (paint)
      m_region += static_cast<QPaintEvent*>(e)->region().translated(w->mapTo(window, QPoint()));
    const bool r = QApplication::notify(receiver, e);
    if (cycle || alone) {
      --m_depth;
      if (!m_region.isEmpty()) record();
    }
    return r;
  }

 private:
  void record() {
    lastPaintEndNs = clock.nsecsElapsed();
    ++paints;
    const bool full = m_region.boundingRect().contains(window->rect());
    if (full) ++fullPaints;
    if (!logging) return;
    const QRect b = m_region.boundingRect();
    log << QStringLiteral("%1 ms %2x%3+%4+%5%6")
               .arg(lastPaintEndNs / 1e6, 0, 'f', 2)
               .arg(b.width())
               .arg(b.height())
               .arg(b.x())
               .arg(b.y())
               .arg(full ? QStringLiteral(" full") : QString());
  }
  int m_depth = 0;
  QRegion m_region;
};

void settle(int quietMs) {
  QElapsedTimer quiet;
  quiet.start();
  while (quiet.elapsed() < quietMs) {
    if (QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents)) quiet.restart();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
  PaintClock app(argc, argv);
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
  settle(300);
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
    settle(100);
    answerNs = 0;
    app.log.clear();
    app.clock.start();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(page->zpLookUpComboBox, &enter);
    settle(150);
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
