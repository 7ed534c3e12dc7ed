#include "common/ZpDates.h"

#include <QLocale>

namespace {
QChar separatorIn(const QString& fmt, const QString& candidates, QChar fallback) {
  for (QChar c : fmt)
    if (candidates.contains(c)) return c;
  return fallback;
}
}  // namespace

namespace ZpDates {

QChar dateSeparator() {
  static const QChar sep = separatorIn(QLocale::system().dateFormat(QLocale::ShortFormat),
                                       QStringLiteral("/.-"), QLatin1Char('/'));
  return sep;
}

QChar timeSeparator() {
  static const QChar sep = separatorIn(QLocale::system().timeFormat(QLocale::ShortFormat),
                                       QStringLiteral(":."), QLatin1Char(':'));
  return sep;
}

QString format(const QDateTime& when, const QString& pattern) {
  const QDate d = when.date();
  const QTime t = when.time();
  const bool ampm = pattern.contains(QLatin1String("am/pm"), Qt::CaseInsensitive);
  auto two = [](int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
  QString out;
  int i = 0;
  auto runOf = [&](QChar c) {
    int n = 0;
    while (i + n < pattern.size() && pattern[i + n].toLower() == c) ++n;
    return n;
  };
  while (i < pattern.size()) {
    const QChar c = pattern[i].toLower();
    if (pattern.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
      out += t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
      i += 5;
    } else if (c == QLatin1Char('y')) {
      const int n = runOf(c);
      out += n <= 2 ? two(d.year() % 100) : QString::number(d.year());
      i += n;
    } else if (c == QLatin1Char('m')) {
      const int n = runOf(c);
      out += n >= 2 ? two(d.month()) : QString::number(d.month());
      i += n;
    } else if (c == QLatin1Char('d')) {
      const int n = runOf(c);
      out += n >= 2 ? two(d.day()) : QString::number(d.day());
      i += n;
    } else if (c == QLatin1Char('h')) {
      const int n = runOf(c);
      int h = t.hour();
      if (ampm) {
        h %= 12;
        if (h == 0) h = 12;
      }
      out += n >= 2 ? two(h) : QString::number(h);
      i += n;
    } else if (c == QLatin1Char('n')) {
      const int n = runOf(c);
      out += n >= 2 ? two(t.minute()) : QString::number(t.minute());
      i += n;
    } else if (pattern[i] == QLatin1Char('/')) {
      out += dateSeparator();
      ++i;
    } else if (pattern[i] == QLatin1Char(':')) {
      out += timeSeparator();
      ++i;
    } else {
      out += pattern[i];
      ++i;
    }
  }
  return out;
}

}  // namespace ZpDates
