#pragma once
// The adding machine's key sequences and what they leave: the tape's lines, the display and
// the total. One character per key: digits, ".", the operators, "=" Enter, "b" BkSp, "e" c/e,
// "C" CLR. The adding machine's unit test presses them on the machine, the calculator's GUI
// test types them on the page's keys.
#include <QtTest>

inline QString zpBlanks(int n) {
  return QString(n, QLatin1Char(' '));
}

inline void zpCalculatorCases() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QStringList>("tape");
  QTest::addColumn<QString>("display");
  QTest::addColumn<double>("total");
  QTest::newRow("5 + 3 + Enter") << "5+3+="
                                 << QStringList{zpBlanks(21) + "5" + zpBlanks(5) + "+",
                                                zpBlanks(21) + "3" + zpBlanks(5) + "+",
                                                zpBlanks(21) + "8.00" + zpBlanks(2) + "="}
                                 << "3" << 8.0;
  QTest::newRow("1 . 5 +") << "1.5+" << QStringList{zpBlanks(21) + "1.50  +"} << "1.5" << 1.5;
  QTest::newRow("divide by zero") << "5+0/"
                                  << QStringList{zpBlanks(21) + "5     +",
                                                 zpBlanks(7) + "Error: Div Zero   "}
                                  << "0" << 5.0;
  QTest::newRow("0 + on a zero total") << "0+" << QStringList{} << "0" << 0.0;
  QTest::newRow("0. + on a zero total") << ".+" << QStringList{} << "0." << 0.0;
  QTest::newRow("5 * alone") << "5*" << QStringList{zpBlanks(21) + "5     *"} << "5" << 0.0;
  QTest::newRow("5 + 3 * Enter") << "5+3*="
                                 << QStringList{zpBlanks(21) + "5     +", zpBlanks(21) + "3     *",
                                                zpBlanks(20) + "15.00  ="}
                                 << "3" << 15.0;
  QTest::newRow("subtract below zero")
      << "2-=" << QStringList{zpBlanks(21) + "2     -", zpBlanks(20) + "-2.00  ="} << "2" << -2.0;
  QTest::newRow("division rounds on the tape")
      << "2+3/="
      << QStringList{zpBlanks(21) + "2     +", zpBlanks(21) + "3     /", zpBlanks(21) + "0.67  ="}
      << "3" << 2.0 / 3;
  QTest::newRow("minus and divide")
      << "9+3-2/"
      << QStringList{zpBlanks(21) + "9     +", zpBlanks(21) + "3     -", zpBlanks(21) + "2     /"}
      << "2" << 3.0;
  QTest::newRow("two points") << ".." << QStringList{} << "0." << 0.0;
  QTest::newRow("BkSp then a digit starts anew") << "123b4" << QStringList{} << "4" << 0.0;
  QTest::newRow("BkSp shortens") << "123b" << QStringList{} << "12" << 0.0;
  QTest::newRow("nine digits keep eight") << "123456789" << QStringList{} << "12345678" << 0.0;
  QTest::newRow("eleven characters at most")
      << "12345678.999" << QStringList{} << "12345678.99" << 0.0;
  QTest::newRow("point after eight digits") << "99999999." << QStringList{} << "99999999." << 0.0;
  QTest::newRow("first point") << "." << QStringList{} << "0." << 0.0;
  QTest::newRow("second point ignored") << ".5." << QStringList{} << "0.5" << 0.0;
  QTest::newRow("leading zeros stay")
      << "007+" << QStringList{zpBlanks(21) + "7     +"} << "007" << 7.0;
  QTest::newRow("eight digits and decimals on the tape")
      << "12345678.5+" << QStringList{zpBlanks(14) + "12345678.50  +"} << "12345678.5"
      << 12345678.5;
  QTest::newRow("c/e empties the display")
      << "5+3e" << QStringList{zpBlanks(21) + "5     +"} << "" << 5.0;
  QTest::newRow("CLR empties everything") << "5+3+C" << QStringList{} << "" << 0.0;
  QTest::newRow("Enter on a fresh machine")
      << "=" << QStringList{zpBlanks(21) + "0.00  ="} << "" << 0.0;
}
