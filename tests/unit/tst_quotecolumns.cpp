// The columns of the quote lines in the Math & Money memo.
#include <QtTest>

#include "pages/mathmoney/core/QuoteColumns.h"

class TestQuoteColumns : public QObject {
  Q_OBJECT
 private slots:
  void columns_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<int>("width");
    QTest::newRow("quotes") << QStringList{"IBM\t192.50\t12/23/2026\t4:00pm\t+0.26%",
                                           "MSFT\t1415.20\t1/2/2027\t12:59pm\t-0.31%"}
                            << QList<int>{5, 13, 24, 32} << 38;
    // The error text ends its line: it widens no column, only the longest line.
    QTest::newRow("a symbol without a listing")
        << QStringList{"IBM\t192.50\t12/23/2026\t4:00pm\t+0.26%",
                       "XYZQRS\tError: no listing for XYZQRS"}
        << QList<int>{7, 14, 25, 32} << 38;
    QTest::newRow("the error alone")
        << QStringList{"XYZQ\tError: no listing for XYZQ"} << QList<int>{5} << 31;
    QTest::newRow("no tabs, empty fields") << QStringList{"", "\t\tx"} << QList<int>{1, 2} << 3;
  }
  void columns() {
    QFETCH(QStringList, lines);
    const QuoteColumns::Layout layout = QuoteColumns::of(lines);
    QTEST(layout.starts, "starts");
    QTEST(layout.width, "width");
  }
};

QTEST_GUILESS_MAIN(TestQuoteColumns)
#include "tst_quotecolumns.moc"
