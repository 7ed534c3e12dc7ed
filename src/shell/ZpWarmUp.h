#pragma once
#include <QFont>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

namespace ZpIdleMark {
class Warming;
}

// Work done while the program idles after start-up, so that the window's first show finds it
// done. First the font database is filled and the given fonts are looked up (the
// longest step, with many fonts installed, and one that cannot be cut into pieces); then the
// other steps, one per turn of the event loop, so that a click meanwhile waits for one step at
// most. While `wanted` is false (the window was shown: the show did the rest itself) the steps
// left are dropped.
class ZpWarmUp : public QObject {
  Q_OBJECT
 public:
  using Step = std::function<void()>;
  explicit ZpWarmUp(QObject* parent = nullptr);
  ~ZpWarmUp() override;

  void start(const QList<QFont>& fonts, const QString& sampleText, std::function<bool()> wanted);
  // A step after those given so far (a step may add more).
  void addStep(Step step);
  bool isRunning() const { return m_running; }
  int stepsDone() const { return m_stepsDone; }
  // Drops the steps left.
  void stop();

 signals:
  void stepDone();
  // The last step has run, or the steps were dropped.
  void finished();

 private:
  void scheduleNext();
  void runNext();
  void finish();

  QList<Step> m_steps;
  std::function<bool()> m_wanted;
  std::unique_ptr<ZpIdleMark::Warming> m_warming;
  bool m_running = false;
  int m_stepsDone = 0;
};
