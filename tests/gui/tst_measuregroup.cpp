#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "ZpTestEnv.h"
#include "pages/fromto/FromToPage.h"
#include "pages/fromto/MeasureGroup.h"
#include "shell/TZPMainForm.h"

class TestMeasureGroup : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void init();
  void cleanupTestCase();
  void openingShowsTheDefaults();
  void typedConversions_data();
  void typedConversions();
  void keyFilterAndLeadingZeros_data();
  void keyFilterAndLeadingZeros();
  void pastedTextFollowsTheKeyRule_data();
  void pastedTextFollowsTheKeyRule();
  void typingWaitsForEnterButAListChangeRecomputesAtOnce();
  void notANumberIsReportedAndTheResultKept();
  void openingRefillsEmptyAndMinusOnlyFields();
  void savedSelectionsAreAppliedAtStartUp();

 private:
  QLineEdit* field(const QString& name) const { return m_group->findChild<QLineEdit*>(name); }
  QComboBox* list(const QString& name) const { return m_group->findChild<QComboBox*>(name); }
  QLabel* result(const QString& name) const { return m_group->findChild<QLabel*>(name); }
  void retype(QLineEdit* f, const QString& keys) {
    f->setFocus();
    f->selectAll();
    QTest::keyClick(f, Qt::Key_Backspace);
    QTest::keyClicks(f, keys);
  }

  ZpTestEnv* m_env = nullptr;
  TZPMainForm* m_form = nullptr;
  MeasureGroup* m_group = nullptr;
};

void TestMeasureGroup::initTestCase() {
  m_env = new ZpTestEnv;
  m_form = new TZPMainForm(TZPMainForm::Options{{}, false});
  m_form->show();
  QVERIFY(QTest::qWaitForWindowActive(m_form));
  m_group = m_form->fromToPage()->measure();
}

void TestMeasureGroup::cleanupTestCase() {
  delete m_form;
  delete m_env;
}

void TestMeasureGroup::init() {
  for (const char* word : {"Distance", "Weight", "Volume", "Temperature"})
    field(QLatin1String(word) + QStringLiteral("EntryField"))->setText(QStringLiteral("1"));
  list(QStringLiteral("zpFromDistanceComboBox"))->setCurrentIndex(2);
  list(QStringLiteral("zpToDistanceComboBox"))->setCurrentIndex(4);
  list(QStringLiteral("zpFromWeightComboBox"))->setCurrentIndex(2);
  list(QStringLiteral("zpToWeightComboBox"))->setCurrentIndex(4);
  list(QStringLiteral("zpFromVolumeComboBox"))->setCurrentIndex(2);
  list(QStringLiteral("zpToVolumeComboBox"))->setCurrentIndex(5);
  list(QStringLiteral("zpFromTemperatureComboBox"))->setCurrentIndex(0);
  list(QStringLiteral("zpToTemperatureComboBox"))->setCurrentIndex(1);
  m_form->FromToItemClick();
  ZpModalStandIn::clear();
}

void TestMeasureGroup::openingShowsTheDefaults() {
  for (const char* name : {"DistanceResultStaticText", "WeightResultStaticText",
                           "VolumeResultStaticText", "TemperatureResultStaticText"})
    result(QLatin1String(name))->setText(QStringLiteral("?"));
  m_form->FromToItemClick();
  QCOMPARE(result(QStringLiteral("DistanceResultStaticText"))->text(), QStringLiteral("39.37"));
  QCOMPARE(result(QStringLiteral("WeightResultStaticText"))->text(), QStringLiteral("2.205"));
  QCOMPARE(result(QStringLiteral("VolumeResultStaticText"))->text(), QStringLiteral("0.2642"));
  QCOMPARE(result(QStringLiteral("TemperatureResultStaticText"))->text(), QStringLiteral("33.80"));
  QCOMPARE(list(QStringLiteral("zpToTemperatureComboBox"))->currentText(),
           QStringLiteral("Farenheit"));
  QVERIFY(result(QStringLiteral("DistanceResultStaticText"))->alignment() & Qt::AlignRight);
  QCOMPARE(field(QStringLiteral("WeightEntryField"))->maxLength(), 3);
  QVERIFY(ZpModalStandIn::recorded().isEmpty());
}

void TestMeasureGroup::typedConversions_data() {
  QTest::addColumn<QString>("word");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("shown");
  QTest::newRow("999 mile to millimeter") << "Distance" << 7 << 0 << "999"
                                          << "1607734656";
  QTest::newRow("999 mile to centimeter") << "Distance" << 7 << 1 << "999"
                                          << "160773465.6";
  QTest::newRow("999 milligram to stone") << "Weight" << 0 << 5 << "999"
                                          << "0.0001573425";
  QTest::newRow("centimeter to kilometer") << "Distance" << 1 << 3 << "1"
                                           << "1E-5";
  QTest::newRow("millimeter to mile") << "Distance" << 0 << 7 << "1"
                                      << "6.2E-7";
  QTest::newRow("milligram to ounce") << "Weight" << 0 << 3 << "1"
                                      << "3.527E-5";
  QTest::newRow("gram to stone") << "Weight" << 1 << 5 << "1"
                                 << "0.0001575";
  QTest::newRow("gallon to ounce") << "Volume" << 5 << 3 << "12"
                                   << "1536";
  QTest::newRow("-40 celsius to farenheit") << "Temperature" << 0 << 1 << "-40"
                                            << "-40.00";
  QTest::newRow("1 farenheit to celsius") << "Temperature" << 1 << 0 << "1"
                                          << "-17.22";
  QTest::newRow("1 kelvin to farenheit") << "Temperature" << 2 << 1 << "1"
                                         << "-457.87";
  QTest::newRow("100 farenheit to kelvin") << "Temperature" << 1 << 2 << "100"
                                           << "310.93";
}

void TestMeasureGroup::typedConversions() {
  QFETCH(QString, word);
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(QString, keys);
  QFETCH(QString, shown);
  list(QStringLiteral("zpFrom") + word + QStringLiteral("ComboBox"))->setCurrentIndex(from);
  list(QStringLiteral("zpTo") + word + QStringLiteral("ComboBox"))->setCurrentIndex(to);
  QLineEdit* f = field(word + QStringLiteral("EntryField"));
  retype(f, keys);
  QCOMPARE(f->text(), keys);
  QTest::keyClick(f, Qt::Key_Return);
  QLabel* label = result(word + QStringLiteral("ResultStaticText"));
  QCOMPARE(label->text(), shown);
  // Whole in its label; a short result in the group's own font.
  const QFontMetrics fm(label->font());
  QVERIFY2(fm.horizontalAdvance(shown) <= label->contentsRect().width(),
           qPrintable(QString::number(fm.horizontalAdvance(shown))));
  if (shown.size() <= 6)
    QCOMPARE(label->font().pixelSize(), QFontInfo(m_group->font()).pixelSize());
  QVERIFY(ZpModalStandIn::recorded().isEmpty());
}

void TestMeasureGroup::keyFilterAndLeadingZeros_data() {
  QTest::addColumn<QString>("word");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("text");
  QTest::newRow("a lone 0 leaves it empty") << "Distance"
                                            << "0"
                                            << "";
  QTest::newRow("0 then 5") << "Distance"
                            << "05"
                            << "5";
  QTest::newRow("all leading zeros go") << "Weight"
                                        << "007"
                                        << "7";
  QTest::newRow("inner zeros stay") << "Volume"
                                    << "100"
                                    << "100";
  QTest::newRow("letters and signs dropped") << "Distance"
                                             << "1a.-2"
                                             << "12";
  QTest::newRow("three characters at most") << "Distance"
                                            << "1234"
                                            << "123";
  QTest::newRow("no minus outside temperature") << "Volume"
                                                << "-5"
                                                << "5";
  QTest::newRow("temperature keeps 0") << "Temperature"
                                       << "0"
                                       << "0";
  QTest::newRow("temperature -12") << "Temperature"
                                   << "-12"
                                   << "-12";
  QTest::newRow("temperature not 1-2") << "Temperature"
                                       << "1-2"
                                       << "12";
  QTest::newRow("temperature one minus") << "Temperature"
                                         << "--1"
                                         << "-1";
}

void TestMeasureGroup::keyFilterAndLeadingZeros() {
  QFETCH(QString, word);
  QFETCH(QString, keys);
  QFETCH(QString, text);
  QLineEdit* f = field(word + QStringLiteral("EntryField"));
  retype(f, keys);
  QCOMPARE(f->text(), text);
  // Backspace works in every field.
  if (!text.isEmpty()) {
    QTest::keyClick(f, Qt::Key_Backspace);
    QCOMPARE(f->text(), text.chopped(1));
  }
}

void TestMeasureGroup::pastedTextFollowsTheKeyRule_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("text");
  QTest::newRow("digits") << "DistanceEntryField"
                          << ""
                          << "42"
                          << "42";
  QTest::newRow("a letter refuses the paste") << "DistanceEntryField"
                                              << "1"
                                              << "4a"
                                              << "1";
  QTest::newRow("leading zeros go") << "WeightEntryField"
                                    << ""
                                    << "007"
                                    << "7";
  QTest::newRow("no minus outside temperature") << "VolumeEntryField"
                                                << ""
                                                << "-5"
                                                << "";
  QTest::newRow("temperature takes -12") << "TemperatureEntryField"
                                         << ""
                                         << "-12"
                                         << "-12";
  QTest::newRow("temperature refuses 1-2") << "TemperatureEntryField"
                                           << ""
                                           << "1-2"
                                           << "";
  QTest::newRow("amount takes digits") << "zpInitialCurrencyValue"
                                       << ""
                                       << "250"
                                       << "250";
  QTest::newRow("amount refuses a fraction") << "zpInitialCurrencyValue"
                                             << "7"
                                             << "1.5"
                                             << "7";
  QTest::newRow("amount refuses a minus") << "zpInitialCurrencyValue"
                                          << ""
                                          << "-3"
                                          << "";
}

void TestMeasureGroup::pastedTextFollowsTheKeyRule() {
  QFETCH(QString, name);
  QFETCH(QString, before);
  QFETCH(QString, pasted);
  QFETCH(QString, text);
  QLineEdit* f = m_form->fromToPage()->findChild<QLineEdit*>(name);
  QVERIFY(f);
  f->setFocus();
  f->setText(before);
  f->end(false);
  QGuiApplication::clipboard()->setText(pasted);
  QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(f->text(), text);
  f->setText(QStringLiteral("1"));
}

void TestMeasureGroup::typingWaitsForEnterButAListChangeRecomputesAtOnce() {
  QLineEdit* f = field(QStringLiteral("DistanceEntryField"));
  QLabel* r = result(QStringLiteral("DistanceResultStaticText"));
  retype(f, QStringLiteral("5"));
  QCOMPARE(r->text(), QStringLiteral("39.37"));
  QTest::keyClick(f, Qt::Key_Enter);  // the keypad's Enter as well
  QCOMPARE(r->text(), QStringLiteral("196.85"));
  QComboBox* to = list(QStringLiteral("zpToDistanceComboBox"));
  to->setFocus();
  QTest::keyClick(to, Qt::Key_Down);  // Inch -> Foot
  QCOMPARE(to->currentText(), QStringLiteral("Foot"));
  QCOMPARE(r->text(), QStringLiteral("16.4"));
  QComboBox* from = list(QStringLiteral("zpFromTemperatureComboBox"));
  from->setCurrentIndex(2);  // Kelvin to Farenheit
  QCOMPARE(result(QStringLiteral("TemperatureResultStaticText"))->text(),
           QStringLiteral("-457.87"));
}

void TestMeasureGroup::notANumberIsReportedAndTheResultKept() {
  QLineEdit* t = field(QStringLiteral("TemperatureEntryField"));
  retype(t, QStringLiteral("-"));
  QTest::keyClick(t, Qt::Key_Return);
  QCOMPARE(ZpModalStandIn::recorded(),
           QStringList{QStringLiteral("'-' is not a valid floating point value")});
  QCOMPARE(result(QStringLiteral("TemperatureResultStaticText"))->text(), QStringLiteral("33.80"));

  ZpModalStandIn::clear();
  QLineEdit* w = field(QStringLiteral("WeightEntryField"));
  retype(w, QString());
  list(QStringLiteral("zpToWeightComboBox"))->setCurrentIndex(3);
  QCOMPARE(ZpModalStandIn::recorded(),
           QStringList{QStringLiteral("'' is not a valid floating point value")});
  QCOMPARE(result(QStringLiteral("WeightResultStaticText"))->text(), QStringLiteral("2.205"));
}

void TestMeasureGroup::openingRefillsEmptyAndMinusOnlyFields() {
  field(QStringLiteral("DistanceEntryField"))->setText(QStringLiteral("  "));
  field(QStringLiteral("WeightEntryField"))->setText(QStringLiteral("25"));
  field(QStringLiteral("TemperatureEntryField"))->setText(QStringLiteral("-"));
  m_form->FromToItemClick();
  QVERIFY(ZpModalStandIn::recorded().isEmpty());
  QCOMPARE(field(QStringLiteral("DistanceEntryField"))->text(), QStringLiteral("1"));
  QCOMPARE(field(QStringLiteral("WeightEntryField"))->text(), QStringLiteral("25"));
  QCOMPARE(field(QStringLiteral("TemperatureEntryField"))->text(), QStringLiteral("1"));
  QCOMPARE(result(QStringLiteral("WeightResultStaticText"))->text(), QStringLiteral("55.125"));
  QCOMPARE(result(QStringLiteral("TemperatureResultStaticText"))->text(), QStringLiteral("33.80"));
}

void TestMeasureGroup::savedSelectionsAreAppliedAtStartUp() {
  m_env->setSetting(QStringLiteral("fromDistanceIndex"), 7);   // Mile
  m_env->setSetting(QStringLiteral("toTemperatureIndex"), 2);  // Kelvin
  m_env->setSetting(QStringLiteral("fromVolumeIndex"), 40);    // outside the list
  TZPMainForm second(TZPMainForm::Options{{}, false});
  MeasureGroup* g = second.fromToPage()->measure();
  QCOMPARE(g->zpFromDistanceComboBox->currentIndex(), 7);
  QCOMPARE(g->zpToDistanceComboBox->currentIndex(), 4);
  QCOMPARE(g->zpToTemperatureComboBox->currentIndex(), 2);
  QCOMPARE(g->zpFromVolumeComboBox->currentIndex(), -1);
  second.FromToItemClick();
  QCOMPARE(g->DistanceResultStaticText->text(), QStringLiteral("63360"));
  QCOMPARE(g->TemperatureResultStaticText->text(), QStringLiteral("274.15"));
  QCOMPARE(g->VolumeResultStaticText->text(), QStringLiteral("1"));  // nothing to convert
  m_env->setSetting(QStringLiteral("fromDistanceIndex"), 2);
  m_env->setSetting(QStringLiteral("toTemperatureIndex"), 1);
  m_env->setSetting(QStringLiteral("fromVolumeIndex"), 2);
}

QTEST_MAIN(TestMeasureGroup)
#include "tst_measuregroup.moc"
