#include "pages/calendar/core/ReminderIndex.h"

void ReminderIndex::load(const QStringList& keys) {
  m_keys.clear();
  for (const QString& k : keys) add(k);
}

void ReminderIndex::add(const QString& key) {
  const QString folded = key.toCaseFolded();
  if (!m_keys.contains(folded)) m_keys.insert(folded, key);
}

void ReminderIndex::remove(const QString& key) {
  m_keys.remove(key.toCaseFolded());
}

bool ReminderIndex::contains(const QString& key) const {
  return m_keys.contains(key.toCaseFolded());
}
