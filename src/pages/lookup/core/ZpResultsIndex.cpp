#include "pages/lookup/core/ZpResultsIndex.h"

namespace ZpResultsIndex {

namespace {
bool isAsciiLetter(QChar c) {
  return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
         (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}
}  // namespace

QStringList build(QStringList& lines) {
  QStringList index;
  QString previous;
  bool havePrevious = false;
  int k = 1;
  const QLatin1String header("151 ");
  for (int n = 0; n < lines.size(); ++n) {
    if (!lines[n].startsWith(header)) continue;
    if (!lines[n].endsWith(QLatin1Char('"')) && n + 1 < lines.size() &&
        lines[n + 1].endsWith(QLatin1Char('"'))) {
      lines[n + 1] = lines[n] + QLatin1Char(' ') + lines[n + 1];
      lines[n].clear();
      continue;
    }
    const QString rest = lines[n].mid(header.size());
    const int from = rest.indexOf(QLatin1String("\" "));
    const int to = rest.indexOf(QLatin1String(" \""));
    QString name;
    if (from >= 0 && to >= from + 2) name = rest.mid(from + 2, to - from - 2);
    name = name.trimmed().toUpper();
    if (!havePrevious || name != previous) index << name + QLatin1Char('=') + QString::number(n);
    previous = name;
    havePrevious = true;
    index << QStringLiteral("Entry%1=%2").arg(k++).arg(n + 1);
  }
  return index;
}

int find(const QStringList& index, const QString& name) {
  for (const QString& entry : index)
    if (entryName(entry).compare(name, Qt::CaseInsensitive) == 0)
      return entry.mid(entry.indexOf(QLatin1Char('=')) + 1).toInt();
  return -1;
}

bool isDatabaseEntry(const QString& entry) {
  return entry == entry.toUpper();
}

QStringList definitionText(const QStringList& lines, int n) {
  QStringList out;
  if (n < 0 || n >= lines.size()) return out;
  out << lines[n];
  for (int i = n + 1; i < lines.size(); ++i) {
    const QString& l = lines[i];
    if (l.startsWith(QLatin1Char('.')) || l.startsWith(QLatin1String("15")) ||
        l.startsWith(QLatin1String("25")))
      break;
    out << l;
  }
  return out;
}

QString databaseDescription(const QString& headerLine) {
  QString rest = headerLine;
  if (rest.startsWith(QLatin1String("151 "))) rest = rest.mid(4);
  const int at = rest.indexOf(QLatin1String(" \""));
  if (at < 0) return QString();
  const int from = at + 2;
  return rest.mid(from, qMax(0, int(rest.size()) - 1 - from));
}

QString quotedWord(const QString& word) {
  QString inner = word;
  inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString wordFromSelection(const QString& selected, int maxLength) {
  QString w = selected.trimmed();
  if (w.isEmpty() || w.size() > maxLength) return QString();
  if (!isAsciiLetter(w.front())) w.remove(0, 1);
  if (!w.isEmpty() && !isAsciiLetter(w.back())) w.chop(1);
  return w;
}

bool addToHistory(QStringList& history, const QString& text, int capacity) {
  for (const QString& h : history)
    if (h.compare(text, Qt::CaseInsensitive) == 0) return false;
  if (history.size() >= capacity) history.removeFirst();
  history << text;
  return true;
}

bool acceptsTypedCharacter(QChar c) {
  return isAsciiLetter(c) || c == QLatin1Char(' ') || c == QLatin1Char('-') ||
         c == QLatin1Char('\b');
}

}  // namespace ZpResultsIndex
