#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

// The date keys of the days that have reminders: sorted, without regard to letter case,
// each key once.
class ReminderIndex {
 public:
  void clear() { m_keys.clear(); }
  void load(const QStringList& keys);
  void add(const QString& key);
  void remove(const QString& key);
  bool contains(const QString& key) const;
  int size() const { return int(m_keys.size()); }
  QStringList keys() const { return m_keys.values(); }

 private:
  QMap<QString, QString> m_keys;  // case-folded key -> key as stored
};
