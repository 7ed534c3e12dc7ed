#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "platform/ZpPlatform.h"

namespace {
// The text after "name=" of each value set in a key file's top level (its [General]
// section), from the last line that sets it, leading blanks dropped: read in one pass, and
// again only when the file changed.
const QHash<QString, QString>& rawValues(const QString& fileName) {
  static QString cachedName;
  static QDateTime cachedTime;
  static qint64 cachedSize = -1;
  static QHash<QString, QString> values;
  const QFileInfo info(fileName);
  if (cachedName == fileName && cachedTime == info.lastModified() && cachedSize == info.size())
    return values;
  cachedName = fileName;
  cachedTime = info.lastModified();
  cachedSize = info.size();
  values.clear();
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) return values;
  bool topLevel = true;
  const QString text = QString::fromUtf8(f.readAll());
  for (qsizetype from = 0; from < text.size();) {
    qsizetype end = text.indexOf(QLatin1Char('\n'), from);
    if (end < 0) end = text.size();
    QStringView line = QStringView(text).mid(from, end - from);
    from = end + 1;
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QStringView trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char('['))) {
      topLevel = trimmed == QLatin1String("[General]");
      continue;
    }
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (!topLevel || eq < 0) continue;
    qsizetype start = eq + 1;
    while (start < line.size() &&
           (line[start] == QLatin1Char(' ') || line[start] == QLatin1Char('\t')))
      ++start;
    values.insert(line.left(eq).trimmed().toString(), line.mid(start).toString());
  }
  return values;
}
}  // namespace

namespace ZpPlatform {

QString SettingText(const QSettings& key, const QString& name) {
  const QVariant value = key.value(name);
  if (value.typeId() != QMetaType::QStringList) return value.toString();
  // Commas outside quotes, as a user types them into a key file, make the file format read a
  // value as a list of strings. The program keeps no lists: such a value is the text written.
  const QHash<QString, QString>& raw = rawValues(key.fileName());
  const auto it = raw.constFind(name);
  return it != raw.constEnd() ? *it : value.toStringList().join(QLatin1String(", "));
}

void KeepStringsWhole(QSettings& key) {
  for (const QString& name : key.childKeys())
    if (key.value(name).typeId() == QMetaType::QStringList)
      key.setValue(name, SettingText(key, name));
}

}  // namespace ZpPlatform
