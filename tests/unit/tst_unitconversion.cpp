#include <QtTest>

#include "common/FixedTwoDecimals.h"
#include "common/ZpNumberFormat.h"
#include "pages/fromto/core/UnitConversion.h"

using UnitConversion::Measure;
Q_DECLARE_METATYPE(Measure)

class TestUnitConversion : public QObject {
  Q_OBJECT
 private slots:
  void conversion_data();
  void conversion();
  void factorsAreTheListedOnesNotReciprocals();
  void generalFormat_data();
  void generalFormat();
  void fixedTwoDecimals_data();
  void fixedTwoDecimals();
  void readNumber_data();
  void readNumber();
};

void TestUnitConversion::conversion_data() {
  QTest::addColumn<Measure>("measure");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("shown");
  QTest::newRow("meter to inch") << Measure::Distance << 2 << 4 << 1.0 << "39.37";
  QTest::newRow("kilogram to pound") << Measure::Weight << 2 << 4 << 1.0 << "2.205";
  QTest::newRow("liter to gallon") << Measure::Volume << 2 << 5 << 1.0 << "0.2642";
  QTest::newRow("celsius to farenheit") << Measure::Temperature << 0 << 1 << 1.0 << "33.80";
  QTest::newRow("999 mile to millimeter") << Measure::Distance << 7 << 0 << 999.0 << "1607734656";
  QTest::newRow("centimeter to kilometer") << Measure::Distance << 1 << 3 << 1.0 << "1E-5";
  QTest::newRow("millimeter to mile") << Measure::Distance << 0 << 7 << 1.0 << "6.2E-7";
  QTest::newRow("milligram to ounce") << Measure::Weight << 0 << 3 << 1.0 << "3.527E-5";
  QTest::newRow("gram to stone") << Measure::Weight << 1 << 5 << 1.0 << "0.0001575";
  QTest::newRow("3 centiliter to milliliter") << Measure::Volume << 1 << 0 << 3.0 << "30";
  QTest::newRow("7 pint to liter") << Measure::Volume << 4 << 2 << 7.0 << "3.3124";
  QTest::newRow("-40 celsius to farenheit") << Measure::Temperature << 0 << 1 << -40.0 << "-40.00";
  QTest::newRow("1 farenheit to celsius") << Measure::Temperature << 1 << 0 << 1.0 << "-17.22";
  QTest::newRow("1 kelvin to farenheit") << Measure::Temperature << 2 << 1 << 1.0 << "-457.87";
  QTest::newRow("100 farenheit to kelvin") << Measure::Temperature << 1 << 2 << 100.0 << "310.93";
  QTest::newRow("0 celsius to kelvin") << Measure::Temperature << 0 << 2 << 0.0 << "273.15";
  QTest::newRow("300 kelvin to celsius") << Measure::Temperature << 2 << 0 << 300.0 << "26.85";
  QTest::newRow("same unit") << Measure::Temperature << 2 << 2 << 12.0 << "12.00";
}

void TestUnitConversion::conversion() {
  QFETCH(Measure, measure);
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(double, value);
  QFETCH(QString, shown);
  QCOMPARE(UnitConversion::resultText(measure, UnitConversion::convert(measure, from, to, value)),
           shown);
}

void TestUnitConversion::factorsAreTheListedOnesNotReciprocals() {
  QCOMPARE(UnitConversion::factor(Measure::Distance, 2, 5), 3.28);    // meter to foot
  QCOMPARE(UnitConversion::factor(Measure::Distance, 5, 2), 0.3048);  // foot to meter
  QCOMPARE(UnitConversion::factor(Measure::Distance, 4, 6), 0.027);   // inch to yard
  QCOMPARE(UnitConversion::factor(Measure::Weight, 3, 0), 28350.0);
  QCOMPARE(UnitConversion::factor(Measure::Volume, 3, 5), 0.007813);
  QCOMPARE(UnitConversion::factor(Measure::Distance, -1, 0), 0.0);
  QCOMPARE(UnitConversion::unitNames(Measure::Distance).size(), 8);
  QCOMPARE(UnitConversion::unitNames(Measure::Temperature).at(1), QStringLiteral("Farenheit"));
}

void TestUnitConversion::generalFormat_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<int>("digits");
  QTest::addColumn<QString>("shown");
  QTest::newRow("whole") << 39370.0 << 15 << "39370";
  QTest::newRow("no binary noise") << 0.1 * 3 << 15 << "0.3";
  QTest::newRow("fifteen digits") << 1.0 / 3 << 15 << "0.333333333333333";
  QTest::newRow("0.0001 stays fixed") << 0.0001 << 15 << "0.0001";
  QTest::newRow("below 0.0001") << 0.00009999 << 15 << "9.999E-5";
  QTest::newRow("negative small") << -0.0000062 << 15 << "-6.2E-6";
  QTest::newRow("1E15 and up") << 1e15 << 15 << "1E15";
  QTest::newRow("zero") << 0.0 << 15 << "0";
  // Fewer digits, for a long tail: rounded, yet never in exponent form for a whole part.
  QTest::newRow("six digits of a small rate") << 0.000110177376539448 << 6 << "0.000110177";
  QTest::newRow("six digits below 0.0001") << 1.23456789012345e-5 << 6 << "1.23457E-5";
  QTest::newRow("a whole part longer than the digits") << 1099890.123456 << 6 << "1099890.1";
  QTest::newRow("rounding up a whole part") << 999999.97 << 6 << "1000000";
  QTest::newRow("a whole part of 14 digits") << 12345678901234.5 << 6 << "12345678901234.5";
}

void TestUnitConversion::generalFormat() {
  QFETCH(double, value);
  QFETCH(int, digits);
  QFETCH(QString, shown);
  QCOMPARE(ZpNumberFormat::general(value, digits), shown);
  bool ok = false;
  const double read = ZpNumberFormat::readGeneral(shown, &ok);
  QVERIFY(ok);
  if (digits == ZpNumberFormat::kMostDigits) QCOMPARE(read, value);
  ZpNumberFormat::readGeneral(shown + QStringLiteral(" EURO"), &ok);
  QVERIFY(!ok);
}

void TestUnitConversion::fixedTwoDecimals_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("shown");
  QTest::newRow("whole") << 8.0 << "8.00";
  QTest::newRow("half rounds away") << 1.125 << "1.13";
  QTest::newRow("carry") << 99.995 << "100.00";
  QTest::newRow("negative") << -17.2222 << "-17.22";
  QTest::newRow("negative rounding to zero") << -0.001 << "0.00";
  QTest::newRow("large") << 99999999.99 << "99999999.99";
}

void TestUnitConversion::fixedTwoDecimals() {
  QFETCH(double, value);
  QFETCH(QString, shown);
  QCOMPARE(FixedTwoDecimals::format(value), shown);
}

void TestUnitConversion::readNumber_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("error");
  const QString tooLarge = QStringLiteral("' is too large a number: the largest is about 1.8E308");
  QTest::newRow("digits") << "123" << true << 123.0 << "";
  QTest::newRow("negative") << "-12" << true << -12.0 << "";
  QTest::newRow("blanks around") << " 5 " << true << 5.0 << "";
  QTest::newRow("fraction") << "1.5" << true << 1.5 << "";
  QTest::newRow("empty") << "" << false << 0.0 << "";
  QTest::newRow("minus only") << "-" << false << 0.0 << "";
  QTest::newRow("minus inside") << "1-2" << false << 0.0 << "";
  QTest::newRow("letters") << "1a" << false << 0.0 << "'1a' is not a valid floating point value";
  QTest::newRow("exponent") << "2.5e-3" << true << 0.0025 << "";
  QTest::newRow("largest") << "1.7976931348623157e308" << true << 1.7976931348623157e308 << "";
  // Too small to tell from zero: zero. Too large for any double: refused, saying so.
  QTest::newRow("underflow") << "1e-400" << true << 0.0 << "";
  QTest::newRow("underflow, many digits") << "-0." + QString(500, '0') + "1" << true << 0.0 << "";
  QTest::newRow("overflow") << "1e309" << false << 0.0 << "'1e309" + tooLarge;
  QTest::newRow("overflow, many digits")
      << QString(400, '9') << false << 0.0 << "'" + QString(400, '9') + tooLarge;
  QTest::newRow("overflow, huge exponent")
      << "-.5e99999999999999999999" << false << 0.0 << "'-.5e99999999999999999999" + tooLarge;
}

void TestUnitConversion::readNumber() {
  QFETCH(QString, text);
  QFETCH(bool, ok);
  QFETCH(double, value);
  QFETCH(QString, error);
  double v = 0;
  QString reported;
  QCOMPARE(UnitConversion::readNumber(text, &v, &reported), ok);
  if (ok) QCOMPARE(v, value);
  if (!error.isEmpty()) QCOMPARE(reported, error);
  QCOMPARE(UnitConversion::notANumberMessage(QStringLiteral("-")),
           QStringLiteral("'-' is not a valid floating point value"));
}

QTEST_APPLESS_MAIN(TestUnitConversion)
#include "tst_unitconversion.moc"
