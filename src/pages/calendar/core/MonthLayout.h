#pragma once
#include <QDate>
#include <QString>

// Six weeks of seven days, Sunday first, around one month. Cell index = row * 7 + column.
class MonthLayout {
 public:
  static constexpr int kColumns = 7;
  static constexpr int kRows = 6;
  static constexpr int kCells = kColumns * kRows;

  MonthLayout() : MonthLayout(QDate(2000, 1, 1)) {}
  explicit MonthLayout(const QDate& anyDayOfMonth);

  int month() const { return m_month; }
  int year() const { return m_year; }
  int daysInMonth() const { return m_days; }
  // Cell of day 1 (1..7) and of the last day.
  int firstDayCell() const { return m_lead + 1; }
  int lastDayCell() const { return m_lead + m_days; }

  // The day number a cell shows, also for the days of the neighbouring months.
  int dayNumber(int index) const;
  bool cellInMonth(int index) const;
  QDate cellDate(int index) const;
  // The cell of a day of the displayed month.
  int cellOf(int day) const { return m_lead + day; }

  QString title() const;  // "SEPTEMBER 2008"
  static QString monthName(int month);
  // Sunday 0 ... Saturday 6.
  static int weekday(const QDate& date) { return date.dayOfWeek() % 7; }

 private:
  int m_month;
  int m_year;
  int m_days;
  int m_daysBefore;  // days in the previous month
  int m_lead;        // weekday of the previous month's last day
};
