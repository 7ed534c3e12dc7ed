#include "shell/ZpWarmUp.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTimer>

#include "common/ZpIdleMark.h"

namespace {
// On the GUI thread, not on one of its own: a thread would fill the database into an allocator
// arena of its own and open every font engine a second time, which the GUI thread then opens
// again (half a megabyte kept for a few milliseconds gained); and under Windows a process
// that did so could hang in its end.
void lookUpFonts(const QList<QFont>& fonts, const QString& text) {
  QFontDatabase::families();
  for (const QFont& f : fonts) QFontMetrics(f).horizontalAdvance(text);
}
}  // namespace

ZpWarmUp::ZpWarmUp(QObject* parent) : QObject(parent) {}

ZpWarmUp::~ZpWarmUp() = default;

void ZpWarmUp::start(const QList<QFont>& fonts, const QString& sampleText,
                     std::function<bool()> wanted) {
  if (m_running) return;
  m_running = true;
  m_wanted = std::move(wanted);
  m_warming = std::make_unique<ZpIdleMark::Warming>();
  m_steps.prepend([fonts, sampleText] { lookUpFonts(fonts, sampleText); });
  scheduleNext();
}

void ZpWarmUp::addStep(Step step) {
  m_steps << std::move(step);
}

void ZpWarmUp::stop() {
  if (!m_running) return;
  m_steps.clear();
  finish();
}

void ZpWarmUp::scheduleNext() {
  if (m_steps.isEmpty()) {
    finish();
    return;
  }
  // Events that came meanwhile (a click) are handled before the next step.
  QTimer::singleShot(0, this, &ZpWarmUp::runNext);
}

void ZpWarmUp::runNext() {
  if (!m_running) return;
  if (m_wanted && !m_wanted()) {
    stop();
    return;
  }
  const Step step = m_steps.takeFirst();
  step();
  ++m_stepsDone;
  emit stepDone();
  if (m_running) scheduleNext();  // not after a show during the step
}

void ZpWarmUp::finish() {
  m_running = false;
  m_warming.reset();
  emit finished();
}
