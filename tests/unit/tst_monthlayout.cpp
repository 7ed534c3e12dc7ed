#include <QTest>

#include "pages/calendar/core/MonthLayout.h"
#include "pages/calendar/core/ReminderIndex.h"

class TestMonthLayout : public QObject {
  Q_OBJECT
 private slots:
  void months_data();
  void months();
  void reminderIndex();
};

// Each row: a month, then the 42 day numbers and the first and last cell of the month.
void TestMonthLayout::months_data() {
  QTest::addColumn<QDate>("date");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("days");
  QTest::addColumn<int>("first");
  QTest::addColumn<int>("last");
  QTest::newRow("June 2008 begins on a Sunday")
      << QDate(2008, 6, 17) << "JUNE 2008"
      << "25 26 27 28 29 30 31 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 "
         "22 23 24 25 26 27 28 29 30 1 2 3 4 5"
      << 7 << 36;
  QTest::newRow("February 2015, 28 days from a Sunday")
      << QDate(2015, 2, 28) << "FEBRUARY 2015"
      << "25 26 27 28 29 30 31 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 "
         "22 23 24 25 26 27 28 1 2 3 4 5 6 7"
      << 7 << 34;
  QTest::newRow("September 2008 begins on a Monday")
      << QDate(2008, 9, 22) << "SEPTEMBER 2008"
      << "31 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 "
         "28 29 30 1 2 3 4 5 6 7 8 9 10 11"
      << 1 << 30;
  QTest::newRow("March 2008 begins on a Saturday, after a leap February")
      << QDate(2008, 3, 1) << "MARCH 2008"
      << "24 25 26 27 28 29 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 "
         "23 24 25 26 27 28 29 30 31 1 2 3 4 5"
      << 6 << 36;
}

void TestMonthLayout::months() {
  QFETCH(QDate, date);
  QFETCH(QString, title);
  QFETCH(QString, days);
  QFETCH(int, first);
  QFETCH(int, last);
  const MonthLayout m(date);
  QCOMPARE(m.title(), title);
  QCOMPARE(m.firstDayCell(), first);
  QCOMPARE(m.lastDayCell(), last);
  QStringList got;
  for (int i = 0; i < MonthLayout::kCells; ++i) got << QString::number(m.dayNumber(i));
  QCOMPARE(got.join(' '), days);
  // Every cell's date lies one day after the previous cell's, across both neighbours.
  for (int i = 1; i < MonthLayout::kCells; ++i)
    QCOMPARE(m.cellDate(i), m.cellDate(i - 1).addDays(1));
  QCOMPARE(m.cellDate(first), QDate(m.year(), m.month(), 1));
  QCOMPARE(m.cellOf(date.day()) % 7, MonthLayout::weekday(date));
  QVERIFY(!m.cellInMonth(first - 1) && m.cellInMonth(first) && m.cellInMonth(last) &&
          !m.cellInMonth(last + 1));
}

void TestMonthLayout::reminderIndex() {
  ReminderIndex index;
  index.load({"09/22/2008", "01/01/2009", "09/22/2008"});
  QCOMPARE(index.size(), 2);
  index.add(QStringLiteral("AbC"));
  index.add(QStringLiteral("abc"));
  QCOMPARE(index.size(), 3);
  QVERIFY(index.contains(QStringLiteral("ABC")));
  index.remove(QStringLiteral("aBc"));
  index.remove(QStringLiteral("not there"));
  QCOMPARE(index.keys(), (QStringList{"01/01/2009", "09/22/2008"}));
}

QTEST_GUILESS_MAIN(TestMonthLayout)
#include "tst_monthlayout.moc"
