#include "net/ZpBackOff.h"

#include <QDateTime>
#include <QHash>

#include "common/ZpClock.h"

namespace {
QHash<QString, QDateTime>& failures() {
  static QHash<QString, QDateTime> map;
  return map;
}
}  // namespace

namespace ZpBackOff {

bool resting(const QString& source) {
  const auto it = failures().constFind(source);
  if (it == failures().constEnd()) return false;
  const qint64 since = it->secsTo(ZpClock::now());
  // A clock set back counts as over.
  return since >= 0 && since < kRestSeconds;
}

void failed(const QString& source) {
  failures().insert(source, ZpClock::now());
}
void answered(const QString& source) {
  failures().remove(source);
}
void clear() {
  failures().clear();
}

}  // namespace ZpBackOff
