#include <QComboBox>
#include <QFile>
#include <QScrollBar>
#include <QtTest>

#include "ZpTestEnv.h"
#include "shell/TZPMainForm.h"
#include "shell/ZpHelpWindow.h"
#include "ui/ZpColors.h"
#include "ui/ZpPage.h"

// F1 opens the topic of the focused control's page.
class TestHelp : public QObject {
  Q_OBJECT
  ZpTestEnv m_env;

 private slots:
  void topics_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("topic");
    QTest::newRow("0") << 0 << "OverView.html";
    QTest::newRow("101") << 101 << "Calendar.html";
    QTest::newRow("102") << 102 << "FromTo.html";
    QTest::newRow("103") << 103 << "OverView.html";
    QTest::newRow("104") << 104 << "LookUp.html";
    QTest::newRow("105") << 105 << "MathMoney.html";
    QTest::newRow("106") << 106 << "Notes.html";
    QTest::newRow("107") << 107 << "Places.html";
    QTest::newRow("108") << 108 << "OverView.html";
  }
  void topics() {
    QFETCH(int, context);
    QFETCH(QString, topic);
    QCOMPARE(TZPMainForm::HelpTopicFor(context), topic);
    QFile file(QStringLiteral(":/help/") + topic);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(topic));
    QVERIFY(file.readAll().contains("</html>"));
  }

  // Controls made by the pages; those a page does not have yet are skipped.
  void f1OnAControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("topic");
    QTest::newRow("dates grid") << "zpDatesGrid"
                                << "Calendar.html";
    QTest::newRow("reminders memo") << "zpRemindersMemo"
                                    << "Calendar.html";
    QTest::newRow("currency list") << "zpFromCurrencyComboBox"
                                   << "FromTo.html";
    QTest::newRow("temperature list") << "zpToTemperatureComboBox"
                                      << "FromTo.html";
    QTest::newRow("distance field") << "DistanceEntryField"
                                    << "FromTo.html";
    QTest::newRow("temperature field") << "TemperatureEntryField"
                                       << "OverView.html";
    QTest::newRow("currency amount") << "zpInitialCurrencyValue"
                                     << "FromTo.html";
    QTest::newRow("translate field") << "TranslateWordField"
                                     << "FromTo.html";
    QTest::newRow("appeal") << "DonateMemo"
                            << "FromTo.html";
    QTest::newRow("lookup box") << "zpLookUpComboBox"
                                << "LookUp.html";
    QTest::newRow("results memo") << "zpResultsMemo"
                                  << "LookUp.html";
    QTest::newRow("tape") << "zpMiscellaneousMemo"
                          << "MathMoney.html";
    QTest::newRow("investment field") << "zpInvestmentEdit"
                                      << "OverView.html";
    QTest::newRow("calculator field") << "CalcEdit"
                                      << "OverView.html";
    QTest::newRow("notes list") << "zpNotesListBox"
                                << "Notes.html";
    QTest::newRow("notes memo") << "zpNotesMemo"
                                << "Notes.html";
    QTest::newRow("contacts list") << "zpContactsListBox"
                                   << "OverView.html";
    QTest::newRow("countries") << "LocationsTreeView"
                               << "Places.html";
    QTest::newRow("topics") << "GlobalInfoTreeView"
                            << "Places.html";
    QTest::newRow("places memo") << "zpPlacesMemo"
                                 << "Places.html";
  }
  void f1OnAControl() {
    QFETCH(QString, control);
    QFETCH(QString, topic);
    TZPMainForm form(TZPMainForm::Options{{}, false});
    form.BuildPages();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* w = form.findChild<QWidget*>(control);
    if (!w) QSKIP("the control is not built on this branch");
    // Show the page that holds it, as the page buttons do.
    for (ZpPage* page : form.Pages())
      if (page->isAncestorOf(w)) form.ShowPage(page);
    // Some controls sit in panels that are disabled until used (the Places memo's frame).
    for (QWidget* p = w; p && p != &form; p = p->parentWidget()) p->setEnabled(true);
    w->setFocusPolicy(Qt::StrongFocus);
    w->setFocus();
    QWidget* focused = form.focusWidget();
    QVERIFY(focused == w || w->isAncestorOf(focused));

    QTest::keyClick(focused, Qt::Key_F1);
    QCOMPARE(ZpHelpWindow::lastTopic(), topic);
    // Some fields put a hint of their own on the status line; no help error may be there.
    QVERIFY(!form.StatusText().startsWith(QLatin1String("Error displaying")));
    auto* window = form.findChild<ZpHelpWindow*>();
    QVERIFY(window);
    QVERIFY(window->source().toString().endsWith(topic));
    QVERIFY(!window->toPlainText().isEmpty());
  }

  void theHelpPanelOpensTheSameTopic() {
    TZPMainForm form(TZPMainForm::Options{{}, false});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.NotesItemClick();
    form.RunPanelCommand(form.HelpButtonPanel);
    QCOMPARE(ZpHelpWindow::lastTopic(), QStringLiteral("Notes.html"));
    form.LookUpItemClick();
    form.RunPanelCommand(form.HelpButtonPanel);
    QCOMPARE(ZpHelpWindow::lastTopic(), QStringLiteral("LookUp.html"));
  }

  // The help text scrolls by the keys readers of a page use.
  void keysScrollTheHelpText_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("toEnd");
    QTest::newRow("End") << int(Qt::Key_End) << int(Qt::NoModifier) << true;
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << int(Qt::ControlModifier) << true;
    QTest::newRow("Home") << int(Qt::Key_Home) << int(Qt::NoModifier) << false;
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << false;
  }
  void keysScrollTheHelpText() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, toEnd);
    ZpHelpWindow window(nullptr);
    window.setSource(QUrl(QStringLiteral("qrc:/help/OverView.html")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QScrollBar* bar = window.verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(toEnd ? 0 : bar->maximum());
    QTest::keyClick(&window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(bar->value(), toEnd ? bar->maximum() : 0);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
  }

  void withoutAFocusedControlHelpReportsAnError() {
    TZPMainForm form(TZPMainForm::Options{{}, false});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (QWidget* f = form.focusWidget()) f->clearFocus();
    form.setFocus();
    form.clearFocus();
    QVERIFY(!form.focusWidget());
    form.ShowHelp();
    QCOMPARE(form.StatusText(), QStringLiteral("Error displaying ZP Help.  Close ZP and restart."));
    QCOMPARE(form.StatusColor(), ZpColors::red());
    QTRY_VERIFY_WITH_TIMEOUT(form.StatusText().isEmpty(), 4000);
  }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
