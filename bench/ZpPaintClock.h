#pragma once
// The application of the whole-window benchmarks: it sees each repaint of one window after
// it has been done, so a benchmark can time an action to its last paint and count the
// repaints it took, on the offscreen platform or under an X server.
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>
#include <QWindow>

// Sees each repaint of the main window after it has been done: a repaint is one update (or
// expose) of its window, or one synchronous repaint of a widget, and its size is the union of
// what the widgets painted in it.
class ZpPaintClock : public QApplication {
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
      m_names.clear();
    }
    if (paint && logging)  // which widgets a repaint took, by name or class
      m_names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                            : w->objectName());
    if (paint)
      m_region += static_cast<QPaintEvent*>(e)->region().translated(w->mapTo(window, QPoint()));
    const bool r = QApplication::notify(receiver, e);
    if (cycle || alone) {
      --m_depth;
      if (!m_region.isEmpty()) record();
    }
    return r;
  }

  static void settle(int quietMs);
  // Before the application is made: the offscreen platform unless QT_QPA_PLATFORM names one,
  // and settings and data folders under home.
  static void prepare(const QString& home) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", (home + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + "/data").toLocal8Bit());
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
                   .arg(full ? QStringLiteral(" full") : QString()) +
               " " + m_names.join(",");
  }
  int m_depth = 0;
  QStringList m_names;
  QRegion m_region;
};

// Runs the event loop until nothing has happened for quietMs.
inline void ZpPaintClock::settle(int quietMs) {
  QElapsedTimer quiet;
  quiet.start();
  while (quiet.elapsed() < quietMs) {
    if (QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents)) quiet.restart();
  }
}
