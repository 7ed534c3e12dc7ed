#include <QComboBox>
#include <QDirIterator>
#include <QFontDatabase>
#include <QtTest>
#include <memory>

#include "ZpTestEnv.h"
#include "pages/lookup/LookUpPage.h"
#include "shell/TZPMainForm.h"
#include "shell/ZpWarmUp.h"
#include "ui/ZpPage.h"

namespace {
// The window of a desktop with a tray host: the show that stands in for a missing one, queued
// at start-up, is taken back.
std::unique_ptr<TZPMainForm> newForm() {
  auto form = std::make_unique<TZPMainForm>(TZPMainForm::Options{{}, false});
  QCoreApplication::removePostedEvents(form.get(), QEvent::MetaCall);
  return form;
}

// The window as a tray click shows it, once it is active and painted.
QImage clickedOpen(TZPMainForm& form) {
  form.TrayIconActivated(QSystemTrayIcon::Trigger);
  if (!QTest::qWaitForWindowActive(&form)) return QImage();
  QApplication::processEvents();
  return form.grab().toImage();
}

QStringList builtPages(const TZPMainForm& form) {
  QStringList built;
  for (ZpPage* page : form.Pages())
    if (page->IsBuilt()) built << page->objectName();
  return built;
}

// The fonts are looked up again from the start, as at the program's start: a font added and
// removed again empties the font database, which fills again on its next use.
void emptyFontDatabase() {
  for (const QString& dir :
       {qEnvironmentVariable("QT_QPA_FONTDIR"), QStringLiteral("/usr/share/fonts")}) {
    if (dir.isEmpty()) continue;
    QDirIterator it(dir, {QStringLiteral("*.ttf")}, QDir::Files, QDirIterator::Subdirectories);
    if (!it.hasNext()) continue;
    QFontDatabase::removeApplicationFont(QFontDatabase::addApplicationFont(it.next()));
    return;
  }
}
}  // namespace

// What the program gets ready once start-up has gone idle: the first show finds it done, and a
// show, an exit or a second start in the middle of it still does all that it must.
class TestWarmUp : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void readyWithoutShowing();
  void clickDuringTheWarmUp_data();
  void clickDuringTheWarmUp();
  void noWarmUpOnceShown();
  void exitDuringTheWarmUp();

 private:
  QImage m_reference;  // the window shown by a click without any warm-up
};

void TestWarmUp::initTestCase() {
  QApplication::setCursorFlashTime(0);  // the text cursor shows the same in every picture
  ZpTestEnv env;
  auto form = newForm();
  m_reference = clickedOpen(*form);
  QVERIFY(!m_reference.isNull());
}

// Left alone, the warm-up makes the title and the page the window opens on, shows nothing,
// builds no other page, and the click then shows the same window as without it.
void TestWarmUp::readyWithoutShowing() {
  ZpTestEnv env;
  auto form = newForm();
  emptyFontDatabase();
  form->StartWarmUp();
  ZpWarmUp* warmUp = form->warmUp();
  QVERIFY(warmUp && warmUp->isRunning());
  QSignalSpy done(warmUp, &ZpWarmUp::finished);
  QVERIFY(done.wait(10000));
  QCOMPARE(done.count(), 1);
  QVERIFY(!warmUp->isRunning());
  QVERIFY(!form->isVisible());
  QVERIFY(!form->ZPNameImage->pixmap().isNull());
  QCOMPARE(builtPages(*form), QStringList{QStringLiteral("LookUpPanel")});
  const int steps = warmUp->stepsDone();
  QVERIFY(steps > 3);

  QCOMPARE(clickedOpen(*form), m_reference);
  QCOMPARE(form->focusWidget(), form->lookUpPage()->zpLookUpComboBox);
  QCOMPARE(warmUp->stepsDone(), steps);
  QCOMPARE(done.count(), 1);
}

void TestWarmUp::clickDuringTheWarmUp_data() {
  QTest::addColumn<int>("after");  // steps done when the click comes; -1: at once
  QTest::newRow("at once") << -1;
  for (int steps = 1; steps <= 5; ++steps) QTest::addRow("after %d steps", steps) << steps;
}

// A click at any moment of the warm-up shows the whole window at once, as it is without a
// warm-up, and the steps left are dropped.
void TestWarmUp::clickDuringTheWarmUp() {
  QFETCH(int, after);
  ZpTestEnv env;
  auto form = newForm();
  emptyFontDatabase();
  form->StartWarmUp();
  ZpWarmUp* warmUp = form->warmUp();
  QVERIFY(warmUp);
  QSignalSpy done(warmUp, &ZpWarmUp::finished);
  QImage shown;
  if (after < 0) {
    shown = clickedOpen(*form);
  } else {
    // The click comes between two steps, as an event handled in the turn after the step.
    connect(warmUp, &ZpWarmUp::stepDone, this, [&] {
      if (warmUp->stepsDone() == after) form->TrayIconActivated(QSystemTrayIcon::Trigger);
    });
    QTRY_VERIFY_WITH_TIMEOUT(form->isVisible(), 10000);
    shown = clickedOpen(*form);
    QCOMPARE(warmUp->stepsDone(), after);
  }
  QVERIFY(form->isActiveWindow());
  QCOMPARE(done.count(), 1);
  QVERIFY(!warmUp->isRunning());
  QCOMPARE(shown, m_reference);
  QCOMPARE(builtPages(*form), QStringList{QStringLiteral("LookUpPanel")});
  QCOMPARE(form->focusWidget(), form->lookUpPage()->zpLookUpComboBox);
  // Nothing of it runs later, over the shown window.
  const int steps = warmUp->stepsDone();
  QTest::qWait(100);
  QCOMPARE(warmUp->stepsDone(), steps);
}

// Where the window was shown before start-up went idle (no tray host), there is nothing left to
// get ready.
void TestWarmUp::noWarmUpOnceShown() {
  ZpTestEnv env;
  auto form = newForm();
  form->ShowAndFocus();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  form->StartWarmUp();
  QVERIFY(!form->warmUp());
}

// "Exit" before the warm-up's first step ends the program cleanly: the settings are saved and
// nothing more is built.
void TestWarmUp::exitDuringTheWarmUp() {
  ZpTestEnv env;
  auto form = newForm();
  emptyFontDatabase();
  form->StartWarmUp();
  QVERIFY(form->warmUp()->isRunning());
  form->ExitItem->trigger();
  QVERIFY(!form->warmUp()->isRunning());
  QCOMPARE(env.setting(QStringLiteral("ZPActive")).toInt(), 0);
  QTest::qWait(100);
  QCOMPARE(form->warmUp()->stepsDone(), 0);
  QVERIFY(builtPages(*form).isEmpty());
  QVERIFY(form->ZPNameImage->pixmap().isNull());
  form.reset();
}

QTEST_MAIN(TestWarmUp)
#include "tst_warmup.moc"
