#include "shell/ZpWarmUp.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QThread>
#include <QTimer>

#include "common/ZpIdleMark.h"
#include "platform/ZpPlatform.h"

namespace {
// Qt keeps the font database and the matches of each family for every thread, under a lock
// of its own; the fonts opened to measure here are this thread's and go with it.
void lookUpFonts(const QStringList& families, const QString& text) {
  QFontDatabase::families();
  for (const QString& family : families) {
    const QFont f(family);  // a font of this thread's own, shared with no other
    QFontMetrics(f).horizontalAdvance(text);
  }
}
}  // namespace

ZpWarmUp::ZpWarmUp(QObject* parent) : QObject(parent) {}

ZpWarmUp::~ZpWarmUp() {
  if (m_fontThread) {
    m_fontThread->wait();
    delete m_fontThread;
  }
}

void ZpWarmUp::start(const QStringList& fontFamilies, const QString& sampleText,
                     std::function<bool()> wanted) {
  if (m_running || m_fontThread) return;
  m_running = true;
  m_wanted = std::move(wanted);
  m_warming = std::make_unique<ZpIdleMark::Warming>();
  if (!ZpPlatform::FontLookupOnThread()) {
    m_steps.prepend([fontFamilies, sampleText] { lookUpFonts(fontFamilies, sampleText); });
    scheduleNext();
    return;
  }
  m_fontThread = QThread::create(lookUpFonts, fontFamilies, sampleText);
  // Emitted on the font thread: queued to this one.
  connect(m_fontThread, &QThread::finished, this, &ZpWarmUp::fontsLookedUp);
  m_fontThread->start();
}

void ZpWarmUp::addStep(Step step) {
  m_steps << std::move(step);
}

void ZpWarmUp::stop() {
  if (!m_running) return;
  m_steps.clear();
  finish();
}

void ZpWarmUp::fontsLookedUp() {
  m_fontThread->wait();
  delete m_fontThread;
  m_fontThread = nullptr;
  if (m_running) scheduleNext();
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
