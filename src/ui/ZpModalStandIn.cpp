#include "ui/ZpModalStandIn.h"

#include <utility>

namespace {
struct StandIn {
  bool enabled = false;
  QQueue<QVariant> answers;
  QStringList recorded;
  std::function<void()> meanwhile;
};
StandIn& standIn() {
  static StandIn s;
  return s;
}
}  // namespace

void ZpModalStandIn::setEnabled(bool on) {
  standIn().enabled = on;
}
bool ZpModalStandIn::enabled() {
  return standIn().enabled;
}
void ZpModalStandIn::queueAnswer(const QVariant& answer) {
  standIn().answers.enqueue(answer);
}
bool ZpModalStandIn::hasAnswer() {
  return !standIn().answers.isEmpty();
}
QVariant ZpModalStandIn::takeAnswer() {
  return standIn().answers.isEmpty() ? QVariant() : standIn().answers.dequeue();
}
void ZpModalStandIn::whileNextAsked(std::function<void()> meanwhile) {
  standIn().meanwhile = std::move(meanwhile);
}
void ZpModalStandIn::record(const QString& text) {
  standIn().recorded << text;
  if (std::function<void()> meanwhile = std::exchange(standIn().meanwhile, nullptr)) meanwhile();
}
QStringList ZpModalStandIn::recorded() {
  return standIn().recorded;
}
QString ZpModalStandIn::lastRecorded() {
  return standIn().recorded.isEmpty() ? QString() : standIn().recorded.last();
}
void ZpModalStandIn::clear() {
  standIn().answers.clear();
  standIn().recorded.clear();
  standIn().meanwhile = nullptr;
}
