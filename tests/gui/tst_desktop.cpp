#include <QComboBox>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "ZpTestEnv.h"
#include "ZpTestFiles.h"
#include "platform/ZpPlatform.h"
#include "shell/TZPMainForm.h"

// Living on a desktop with or without a tray host: what a close request and Escape do, and
// the log-on entry the desktop reads.
class TestDesktop : public QObject {
  Q_OBJECT
 private slots:
  void closeRequest_data();
  void closeRequest();
  void escapeHidesOnlyWhenTheTrayCanBringTheWindowBack_data();
  void escapeHidesOnlyWhenTheTrayCanBringTheWindowBack();
  void withoutATrayExitKeepsThePlaceAndTheChoicesShown_data();
  void withoutATrayExitKeepsThePlaceAndTheChoicesShown();
  void autostartEntryIsValid_data();
  void autostartEntryIsValid();
};

void TestDesktop::closeRequest_data() {
  QTest::addColumn<bool>("tray");
  QTest::addColumn<bool>("altF4");  // the key itself, where no window manager takes it
  QTest::addColumn<bool>("exits");
  QTest::newRow("no tray, window manager's close") << false << false << true;
  QTest::newRow("no tray, Alt+F4") << false << true << true;
  QTest::newRow("tray, window manager's close") << true << false << false;
  QTest::newRow("tray, Alt+F4") << true << true << false;
}

void TestDesktop::closeRequest() {
  QFETCH(bool, tray);
  QFETCH(bool, altF4);
  QFETCH(bool, exits);
  ZpTestEnv env;
  ZpPlatform::SetTrayHostForTests(tray);
  TZPMainForm form(TZPMainForm::Options{{}, false});
  form.ShowAndFocus();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(env.setting(QStringLiteral("ZPActive")).toInt(), 1);
  form.move(70, 80);
  form.hide();  // Done captures the place that Exit saves
  form.ShowAndFocus();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  if (altF4)
    QTest::keyClick(form.focusWidget() ? form.focusWidget() : &form, Qt::Key_F4, Qt::AltModifier);
  else
    form.close();
  QCOMPARE(form.isVisible(), !exits);
  QCOMPARE(env.setting(QStringLiteral("ZPActive")).toInt(), exits ? 0 : 1);
  if (exits) {
    QCOMPARE(env.setting(QStringLiteral("DialogLeft")).toInt(), 70);
    QCOMPARE(env.setting(QStringLiteral("DialogTop")).toInt(), 80);
  }
}

void TestDesktop::escapeHidesOnlyWhenTheTrayCanBringTheWindowBack_data() {
  QTest::addColumn<bool>("tray");
  QTest::newRow("tray") << true;
  QTest::newRow("no tray") << false;
}

void TestDesktop::escapeHidesOnlyWhenTheTrayCanBringTheWindowBack() {
  QFETCH(bool, tray);
  ZpTestEnv env;
  ZpPlatform::SetTrayHostForTests(tray);
  TZPMainForm form(TZPMainForm::Options{{}, false});
  form.ShowAndFocus();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  // The panel looks as it acts: grey where it cannot hide the window, whatever the page asks.
  QCOMPARE(form.ButtonEnabled(form.DoneButtonPanel), tray);
  form.EnableButton(true, form.DoneButtonPanel);
  QCOMPARE(form.ButtonEnabled(form.DoneButtonPanel), tray);
  QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
  QCOMPARE(form.isVisible(), !tray);
  if (!tray) {
    form.RunPanelCommand(form.DoneButtonPanel);  // the "ESC = DONE" panel alike
    QVERIFY(form.isVisible());
    QCOMPARE(env.setting(QStringLiteral("ZPActive")).toInt(), 1);
  }
}

void TestDesktop::withoutATrayExitKeepsThePlaceAndTheChoicesShown_data() {
  QTest::addColumn<bool>("tray");
  QTest::addColumn<bool>("moved");
  QTest::newRow("no tray, window moved") << false << true;
  QTest::newRow("no tray, window left where it was") << false << false;
  QTest::newRow("tray: the choices of the last hide") << true << true;
}

// Without a tray the window never hides, so Exit keeps what a hide would have kept; a window
// the user did not move keeps the saved place, not the one it was shown at instead.
void TestDesktop::withoutATrayExitKeepsThePlaceAndTheChoicesShown() {
  QFETCH(bool, tray);
  QFETCH(bool, moved);
  ZpTestEnv env;
  env.setSetting(QStringLiteral("DialogLeft"), 5000);  // a place of a larger screen
  env.setSetting(QStringLiteral("DialogTop"), 40);
  env.setSetting(QStringLiteral("fromCurrencyIndex"), 1);
  ZpPlatform::SetTrayHostForTests(tray);
  TZPMainForm form(TZPMainForm::Options{{}, false});
  form.ShowAndFocus();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QVERIFY(form.x() < 5000);
  form.FromToItem->trigger();
  auto* from = form.findChild<QComboBox*>(QStringLiteral("zpFromCurrencyComboBox"));
  QVERIFY(from);
  from->setCurrentIndex(7);
  if (moved) form.move(70, 80);
  form.ExitItem->trigger();
  QCOMPARE(env.setting(QStringLiteral("ZPActive")).toInt(), 0);
  const bool keepsShown = !tray;
  QCOMPARE(env.setting(QStringLiteral("fromCurrencyIndex")).toInt(), keepsShown ? 7 : 1);
  const QPoint saved(env.setting(QStringLiteral("DialogLeft")).toInt(),
                     env.setting(QStringLiteral("DialogTop")).toInt());
  QCOMPARE(saved, keepsShown && moved ? QPoint(70, 80) : QPoint(5000, 40));
}

void TestDesktop::autostartEntryIsValid_data() {
  QTest::addColumn<QString>("path");
  QTest::newRow("plain") << "/usr/bin/zorvikpad";
  QTest::newRow("blank") << "/opt/Zorvik Pad/zorvikpad";
  QTest::newRow("quote dollar backtick") << R"(/tmp/a"b$c`d/zp)";
  QTest::newRow("backslash percent") << R"(/tmp/a\b%c/zp)";
}

void TestDesktop::autostartEntryIsValid() {
  if (ZpPlatform::settingsLocation().startsWith(QLatin1String("HKEY_")))
    QSKIP("Windows starts the program at log-on from the Run value (gui_settings), not an entry");
  QFETCH(QString, path);
  ZpTestEnv env;
  ZpPlatform::SetStartWithWindows(QStringLiteral("Zorvik Pad"), path, true);
  const QString file = env.configDir() + QStringLiteral("/autostart/Zorvik Pad.desktop");
  const QList<QByteArray> lines = ZpTestFiles::readAll(file).split('\n');
  // TryExec= is a string value: the path with its backslashes doubled, nothing quoted.
  QString tryExec = path;
  tryExec.replace(QLatin1String("\\"), QLatin1String("\\\\"));
  QVERIFY(lines.contains("TryExec=" + tryExec.toUtf8()));
  QVERIFY(lines.contains("Icon=com.brightfen.ZorvikPad"));
  const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
  if (validator.isEmpty()) QSKIP("desktop-file-validate is not installed");
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(validator, {file});
  QVERIFY(p.waitForFinished(30000));
  QVERIFY2(p.exitCode() == 0 && p.readAll().trimmed().isEmpty(), qPrintable(file));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
