#include "pages/calendar/core/MonthLayout.h"

#include <QStringList>

MonthLayout::MonthLayout(const QDate& anyDayOfMonth) {
  const QDate first(anyDayOfMonth.year(), anyDayOfMonth.month(), 1);
  m_month = first.month();
  m_year = first.year();
  m_days = first.daysInMonth();
  const QDate lastBefore = first.addDays(-1);
  m_daysBefore = lastBefore.day();
  m_lead = weekday(lastBefore);
}

int MonthLayout::dayNumber(int index) const {
  if (index < firstDayCell()) return m_daysBefore - m_lead + index;
  if (index <= lastDayCell()) return index - m_lead;
  return index - m_days - m_lead;
}

bool MonthLayout::cellInMonth(int index) const {
  return index >= firstDayCell() && index <= lastDayCell();
}

QDate MonthLayout::cellDate(int index) const {
  const QDate first(m_year, m_month, 1);
  const int d = dayNumber(index);
  if (index < firstDayCell()) {
    const QDate before = first.addMonths(-1);
    return QDate(before.year(), before.month(), d);
  }
  if (index > lastDayCell()) {
    const QDate after = first.addMonths(1);
    return QDate(after.year(), after.month(), d);
  }
  return QDate(m_year, m_month, d);
}

QString MonthLayout::monthName(int month) {
  static const QStringList names{
      QStringLiteral("JANUARY"), QStringLiteral("FEBRUARY"), QStringLiteral("MARCH"),
      QStringLiteral("APRIL"),   QStringLiteral("MAY"),      QStringLiteral("JUNE"),
      QStringLiteral("JULY"),    QStringLiteral("AUGUST"),   QStringLiteral("SEPTEMBER"),
      QStringLiteral("OCTOBER"), QStringLiteral("NOVEMBER"), QStringLiteral("DECEMBER")};
  return month >= 1 && month <= 12 ? names[month - 1] : QString();
}

QString MonthLayout::title() const {
  return monthName(m_month) + QLatin1Char(' ') + QString::number(m_year);
}
