#include "ZpServiceData.h"

#include <QFile>
#include <QTextStream>

namespace {
bool readLines(const QString& path, QStringList* out, QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    *error = QStringLiteral("cannot read ") + path;
    return false;
  }
  QTextStream in(&f);
  in.setEncoding(QStringConverter::Utf8);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) *out << line;
  }
  return true;
}
}  // namespace

bool ZpServiceData::load(const QString& dir, QString* error) {
  QStringList lines;
  if (!readLines(dir + QStringLiteral("/rates.txt"), &lines, error)) return false;
  for (const QString& l : lines) {
    const int eq = l.indexOf(QLatin1Char('='));
    if (eq > 0) rates.insert(l.left(eq).trimmed(), l.mid(eq + 1).toDouble());
  }
  lines.clear();
  if (!readLines(dir + QStringLiteral("/quotes.txt"), &lines, error)) return false;
  for (const QString& l : lines) {
    const QStringList f = l.split(QLatin1Char('|'));
    if (f.size() == 13) quotes.insert(f[0].toUpper(), f);
  }
  lines.clear();
  if (!readLines(dir + QStringLiteral("/cities.txt"), &lines, error)) return false;
  for (const QString& l : lines) {
    const QStringList f = l.split(QLatin1Char('|'));
    if (f.size() == 5) cities << f;
  }
  lines.clear();
  if (!readLines(dir + QStringLiteral("/members.txt"), &lines, error)) return false;
  for (const QString& l : lines) {
    const QStringList f = l.split(QLatin1Char('|'));
    if (f.size() == 8) members << f;
  }
  return true;
}
