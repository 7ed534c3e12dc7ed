#include <QComboBox>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>

#include "ZpTestEnv.h"
#include "ZpTestFiles.h"
#include "pages/mathmoney/MathMoneyPage.h"
#include "pages/mathmoney/core/InvestmentListText.h"
#include "platform/ZpPlatform.h"
#include "shell/TZPMainForm.h"

namespace {
const QString kLoadWarning = QStringLiteral(
    "Zorvik Pad is not properly installed on this machine\r\nPlease use Add/Remove Programs to "
    "uninstall it, and then\r\nrun the Zorvik Pad installer, SETUP_ZP.EXE, again.");
const QString kSaveWarning =
    QStringLiteral("ERROR: Zorvik Pad was unable to\r\nupdate the Registry on this machine.");
const QString kCannotWrite = QStringLiteral("\r\n\r\nUnable to write to %1");

const QString kRunKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");

// On Windows the key is a registry key: the tests of its file do not apply there.
bool keyIsRegistry() {
  return ZpPlatform::settingsLocation().startsWith(QLatin1String("HKEY_"));
}

QString autostartFile() {
  return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/Zorvik Pad.desktop");
}

// The command the log-on entry starts: the Run value on Windows, the Exec= line elsewhere.
QString logOnCommand() {
  if (keyIsRegistry())
    return QSettings(kRunKey, QSettings::NativeFormat)
        .value(QStringLiteral("Zorvik Pad"))
        .toString();
  QFile f(autostartFile());
  if (!f.open(QIODevice::ReadOnly)) return QString();
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("Exec=")) return QString::fromUtf8(line.mid(5));
  return QString();
}
}  // namespace

// The settings key: load, save, the default position, the saved investment list, and the
// log-on entry of "Start with Windows".
class TestSettings : public QObject {
  Q_OBJECT
 private slots:
  void loadAndSaveRoundTrip();
  void handWrittenStringsWithCommasReadAsWritten();
  void loadMarksTheKeyRunningInItsOwnLine_data();
  void loadMarksTheKeyRunningInItsOwnLine();
  void exitSavesThePositionOfTheLastHide();
  void investmentText_data();
  void investmentText();
  void defaultPosition_data();
  void defaultPosition();
  void aPlaceOffTheScreenGivesWayToTheDefault_data();
  void aPlaceOffTheScreenGivesWayToTheDefault();
  void taskBarTopKeepsClearOfTheTrayIcon_data();
  void taskBarTopKeepsClearOfTheTrayIcon();
  void absentValuesReadAsZero();
  void firstStartSetsUpTheKey();
  void keyThatCannotBeMadeOrReadWarns_data();
  void keyThatCannotBeMadeOrReadWarns();
  void settingsThatCannotBeSavedAreReported_data();
  void settingsThatCannotBeSavedAreReported();
  void savedIndexOutsideAListLeavesItUnselected();
  void startWithWindowsWritesAQuotedEntry_data();
  void startWithWindowsWritesAQuotedEntry();
  void startWithWindowsItemTogglesTheEntry();
  void setupToolSetAddsAndReplaceChanges();
};

void TestSettings::loadAndSaveRoundTrip() {
  ZpTestEnv env;
  env.setSetting(QStringLiteral("StartWithWindows"), 1);
  env.setSetting(QStringLiteral("ShowUpDateReminder"), 1);
  env.setSetting(QStringLiteral("DialogLeft"), 120);
  env.setSetting(QStringLiteral("DialogTop"), 200);
  env.setSetting(QStringLiteral("toTemperatureIndex"), 3);
  env.setSetting(QStringLiteral("InvestmentList"), QStringLiteral("IBM, MSFT, "));
  env.setSetting(QStringLiteral("DictServer"), QStringLiteral("127.0.0.1:2700"));
  {
    TZPMainForm form(TZPMainForm::Options{{}, false});
    QCOMPARE(env.setting(QStringLiteral("ZPActive")).toInt(), 1);  // written by the load
    QVERIFY(form.StartwithWindowsItem->isChecked());
    QVERIFY(form.ShowUpDateReminder);
    QCOMPARE(form.DataDir(), QDir::toNativeSeparators(env.dataDir()));
    QCOMPARE(form.DialogLeft, 120);
    QCOMPARE(form.DialogTop, 200);
    QCOMPARE(form.pos(), QPoint(120, 200));
    QCOMPARE(form.toTemperatureIndex, 3);
    QCOMPARE(form.SettingValue(QStringLiteral("DictServer")), QStringLiteral("127.0.0.1:2700"));
    QCOMPARE(form.SettingValue(QStringLiteral("UpdateUrl")),
             QStringLiteral("http://127.0.0.1:8734/ZPUpDate.txt"));
    QCOMPARE(form.mathMoneyPage()->InvestmentListText(), QStringLiteral("IBM, MSFT, "));

    form.StartwithWindowsItem->setChecked(false);
    form.ShowUpDateReminder = false;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.move(7, 200);  // moved by the user, then hidden
    form.hide();
    form.fromWeightIndex = 5;
    form.mathMoneyPage()->SetInvestmentListText(QStringLiteral("T, "));
    form.SaveSettings();
  }
  QCOMPARE(env.setting(QStringLiteral("ZPActive")).toInt(), 1);
  QCOMPARE(env.setting(QStringLiteral("StartWithWindows")).toInt(), 0);
  QCOMPARE(env.setting(QStringLiteral("ShowUpDateReminder")).toInt(), 0);
  QCOMPARE(env.setting(QStringLiteral("DialogLeft")).toInt(), 7);
  QCOMPARE(env.setting(QStringLiteral("DialogTop")).toInt(), 200);
  QCOMPARE(env.setting(QStringLiteral("fromWeightIndex")).toInt(), 5);
  QCOMPARE(env.setting(QStringLiteral("InvestmentList")).toString(), QStringLiteral("T, "));
  QCOMPARE(env.setting(QStringLiteral("DataDir")).toString(),
           QDir::toNativeSeparators(env.dataDir()));
}

// Commas outside quotes, as a user types them, make a list of strings of the key file's
// value: each string value still reads as the text written, the start writes none of them
// (DataDir is never written), and Exit saves them whole.
void TestSettings::handWrittenStringsWithCommasReadAsWritten() {
  if (keyIsRegistry()) QSKIP("the settings key is a registry key, not a file");
  ZpTestEnv env(false);
  const QString dataDir = env.root() + QStringLiteral("/my data, 2024,old");
  QDir().mkpath(QFileInfo(ZpPlatform::settingsLocation()).absolutePath());
  ZpTestFiles::writeAll(ZpPlatform::settingsLocation(),
                        "[General]\n"
                        "DataDir=" +
                            dataDir.toUtf8() +
                            "\n"
                            "InvestmentList=IBM, MSFT, \n"
                            "DialogLeft=10\n"
                            "DialogTop=20\n"
                            "ZPActive=0\n"
                            "DictServer = dict.example, old:2628\n"
                            "[Other]\n"
                            "InvestmentList=not, this\n");
  {
    TZPMainForm form(TZPMainForm::Options{{}, false});
    QCOMPARE(form.DataDir(), dataDir);
    QCOMPARE(form.mathMoneyPage()->InvestmentListText(), QStringLiteral("IBM, MSFT, "));
    QCOMPARE(form.SettingValue(QStringLiteral("DictServer")),
             QStringLiteral("dict.example, old:2628"));
    QCOMPARE(QPoint(form.DialogLeft, form.DialogTop), QPoint(10, 20));
    const QByteArray started = ZpTestFiles::readAll(ZpPlatform::settingsLocation());
    QVERIFY2(started.contains("\nDataDir=" + dataDir.toUtf8() + "\n"), started.constData());
    QVERIFY(started.contains("\nZPActive=1\n"));
    form.ExitItem->trigger();
  }
  QCOMPARE(env.setting(QStringLiteral("InvestmentList")).toString(), QStringLiteral("IBM, MSFT, "));
  TZPMainForm again(TZPMainForm::Options{{}, false});
  QCOMPARE(again.mathMoneyPage()->InvestmentListText(), QStringLiteral("IBM, MSFT, "));
  QCOMPARE(again.DataDir(), dataDir);
}

// The load writes ZPActive by changing its one line in the file, over the old value when that
// has as many digits, so that the file is not forced to disk twice; where the file has no such
// line, the value goes in through the key.
void TestSettings::loadMarksTheKeyRunningInItsOwnLine_data() {
  QTest::addColumn<QByteArray>("old");
  QTest::addColumn<QByteArray>("more");
  QTest::newRow("as the setup tool writes it") << QByteArray("0") << QByteArray();
  // Rewritten whole, the file would lose the comment.
  QTest::newRow("a comment, and the name in another section")
      << QByteArray("0") << QByteArray("; written by hand\n[Other]\nZPActive=0\n");
  QTest::newRow("a longer old value") << QByteArray("10") << QByteArray("; written by hand\n");
  QTest::newRow("no line of its own") << QByteArray() << QByteArray();
}

void TestSettings::loadMarksTheKeyRunningInItsOwnLine() {
  if (keyIsRegistry()) QSKIP("the settings key is a registry key, not a file");
  QFETCH(QByteArray, old);
  QFETCH(QByteArray, more);
  ZpTestEnv env;
  const QString path = ZpPlatform::settingsLocation();
  QByteArray before = ZpTestFiles::readAll(path);
  QVERIFY(before.contains("\nZPActive=0\n"));
  const QByteArray line = old.isEmpty() ? QByteArray("\n") : "\nZPActive=" + old + "\n";
  before.replace("\nZPActive=0\n", line);
  before += more;
  ZpTestFiles::writeAll(path, before);
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QCOMPARE(env.setting(QStringLiteral("ZPActive")).toInt(), 1);
  if (!old.isEmpty()) {
    QByteArray expected = before;
    expected.replace(expected.indexOf(line), line.size(), "\nZPActive=1\n");
    QCOMPARE(ZpTestFiles::readAll(path), expected);
  }
  form.ExitItem->trigger();
  QCOMPARE(env.setting(QStringLiteral("ZPActive")).toInt(), 0);
}

void TestSettings::exitSavesThePositionOfTheLastHide() {
  ZpTestEnv env;
  env.setSetting(QStringLiteral("DialogLeft"), 40);
  env.setSetting(QStringLiteral("DialogTop"), 50);
  TZPMainForm form(TZPMainForm::Options{{}, false});
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(form.pos(), QPoint(40, 50));
  form.move(60, 70);
  QWidget* focused = form.focusWidget() ? form.focusWidget() : &form;
  QTest::keyClick(focused, Qt::Key_Escape);  // Done: hides and captures
  QVERIFY(!form.isVisible());
  QCOMPARE(QPoint(form.DialogLeft, form.DialogTop), QPoint(60, 70));

  form.LookUpItem->trigger();  // shown again at the captured place, then moved
  QCOMPARE(form.pos(), QPoint(60, 70));
  form.move(300, 310);
  form.ExitItem->trigger();
  QCOMPARE(env.setting(QStringLiteral("ZPActive")).toInt(), 0);
  QCOMPARE(env.setting(QStringLiteral("DialogLeft")).toInt(), 60);
  QCOMPARE(env.setting(QStringLiteral("DialogTop")).toInt(), 70);
}

void TestSettings::investmentText_data() {
  QTest::addColumn<QStringList>("items");
  QTest::addColumn<QString>("saved");
  QTest::newRow("empty") << QStringList() << QString();
  QTest::newRow("one") << QStringList{"IBM"} << QStringLiteral("IBM, ");
  QTest::newRow("two") << QStringList{"IBM", "MSFT"} << QStringLiteral("IBM, MSFT, ");
}

void TestSettings::investmentText() {
  QFETCH(QStringList, items);
  QFETCH(QString, saved);
  QCOMPARE(InvestmentListText::join(items), saved);
  QCOMPARE(InvestmentListText::split(saved), items);
  // Text written by hand, without the final separator, reads the same.
  QString bare = saved;
  if (bare.endsWith(QLatin1String(", "))) bare.chop(2);
  QCOMPARE(InvestmentListText::split(bare), items);
}

void TestSettings::defaultPosition_data() {
  QTest::addColumn<int>("left");
  QTest::addColumn<int>("top");
  QTest::addColumn<bool>("isDefault");
  QTest::newRow("(0, 0) is unset") << 0 << 0 << true;
  QTest::newRow("(0, 200) is kept") << 0 << 200 << false;
  QTest::newRow("(150, 0) is kept") << 150 << 0 << false;
}

void TestSettings::defaultPosition() {
  QFETCH(int, left);
  QFETCH(int, top);
  QFETCH(bool, isDefault);
  ZpTestEnv env;
  env.setSetting(QStringLiteral("DialogLeft"), left);
  env.setSetting(QStringLiteral("DialogTop"), top);
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QScreen* screen = QGuiApplication::primaryScreen();
  const QPoint expected = isDefault ? QPoint(screen->geometry().width() - 617,
                                             screen->availableGeometry().bottom() + 1 - 312)
                                    : QPoint(left, top);
  QCOMPARE(QPoint(form.DialogLeft, form.DialogTop), expected);
  QCOMPARE(form.pos(), expected);
  // Shown and hidden where it was put, the window leaves the saved place as it was: an unset
  // one stays unset, to follow the screen and the tray.
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.hide();
  form.ExitItem->trigger();
  QCOMPARE(QPoint(env.setting(QStringLiteral("DialogLeft")).toInt(),
                  env.setting(QStringLiteral("DialogTop")).toInt()),
           QPoint(left, top));
}

// A place saved under another screen set-up, which the screens do not show whole, gives way
// to the default place when the window shows; the saved place stays for that set-up.
void TestSettings::aPlaceOffTheScreenGivesWayToTheDefault_data() {
  QTest::addColumn<QPoint>("saved");  // from the screen's bottom right corner when negative
  QTest::addColumn<bool>("kept");
  QTest::newRow("whole on the screen") << QPoint(40, 30) << true;
  QTest::newRow("at the bottom right corner") << QPoint(-617, -312) << true;
  QTest::newRow("bottom edge below") << QPoint(40, -100) << false;
  QTest::newRow("right edge beyond") << QPoint(-200, 30) << false;
  QTest::newRow("wholly beyond") << QPoint(5000, 5000) << false;
  QTest::newRow("above and left") << QPoint(-5000, -5000) << false;
}

void TestSettings::aPlaceOffTheScreenGivesWayToTheDefault() {
  QFETCH(QPoint, saved);
  QFETCH(bool, kept);
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect g = screen->geometry();
  QPoint place = saved;
  if (saved.x() < 0 && saved.x() > -1000) place.rx() += g.right() + 1;
  if (saved.y() < 0 && saved.y() > -1000) place.ry() += g.bottom() + 1;
  const QPoint expected =
      kept ? place : QPoint(g.width() - 617, screen->availableGeometry().bottom() + 1 - 312);
  ZpTestEnv env;
  env.setSetting(QStringLiteral("DialogLeft"), place.x());
  env.setSetting(QStringLiteral("DialogTop"), place.y());
  {
    TZPMainForm form(TZPMainForm::Options{{}, false});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.pos(), expected);
    form.hide();
    form.SaveSettings();
  }
  QCOMPARE(QPoint(env.setting(QStringLiteral("DialogLeft")).toInt(),
                  env.setting(QStringLiteral("DialogTop")).toInt()),
           place);
}

// Without a window manager a tray host reserves no screen area; the default place must
// still leave the tray icon uncovered, or clicks on the icon land on the window.
void TestSettings::taskBarTopKeepsClearOfTheTrayIcon_data() {
  QTest::addColumn<QRect>("icon");
  QTest::addColumn<bool>("iconTop");
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const int bottom = QGuiApplication::primaryScreen()->availableGeometry().bottom();
  QTest::newRow("no icon") << QRect() << false;
  QTest::newRow("icon at the bottom") << QRect(screen.right() - 22, bottom - 22, 22, 22) << true;
  QTest::newRow("icon at the top") << QRect(screen.right() - 22, 1, 22, 22) << false;
  QTest::newRow("icon below the available area")
      << QRect(screen.right() - 22, bottom + 2, 22, 22) << false;
  QTest::newRow("icon not docked yet") << QRect(0, 0, 22, 22) << false;
}

void TestSettings::taskBarTopKeepsClearOfTheTrayIcon() {
  QFETCH(QRect, icon);
  QFETCH(bool, iconTop);
  const int available = QGuiApplication::primaryScreen()->availableGeometry().bottom() + 1;
  QCOMPARE(ZpPlatform::TaskBarTop(icon), iconTop ? icon.top() : available);
}

void TestSettings::absentValuesReadAsZero() {
  ZpTestEnv env;
  env.setSetting(QStringLiteral("DialogLeft"), 10);
  env.setSetting(QStringLiteral("DialogTop"), 20);
  {
    std::unique_ptr<QSettings> key = ZpPlatform::openSettingsKey();
    for (const char* name : {"StartWithWindows", "ShowUpDateReminder", "DataDir", "toVolumeIndex",
                             "InvestmentList", "DictServer"})
      key->remove(QLatin1String(name));
  }
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QVERIFY(!ZpModalStandIn::recorded().contains(kLoadWarning));
  QVERIFY(!form.StartwithWindowsItem->isChecked());
  QVERIFY(!form.ShowUpDateReminder);
  QCOMPARE(form.DataDir(), QString());
  QCOMPARE(form.toVolumeIndex, 0);
  QCOMPARE(form.mathMoneyPage()->InvestmentListText(), QString());
  QCOMPARE(form.SettingValue(QStringLiteral("DictServer")), QStringLiteral("dict.org"));
  QCOMPARE(QPoint(form.DialogLeft, form.DialogTop), QPoint(10, 20));  // the rest still loads
}

// Without a settings key (a new user of an installed copy) the program writes the values
// the setup tool writes, makes the data directory and starts with no warning.
void TestSettings::firstStartSetsUpTheKey() {
  ZpTestEnv env(false);
  // On Windows the default data folder is the user's local application data folder.
  const QString dataDir =
      keyIsRegistry() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/Zorvik Pad")
                      : env.dataDir();
  QVERIFY(QDir(dataDir).removeRecursively());
  QVERIFY(!ZpPlatform::settingsKeyExists());
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QCOMPARE(ZpModalStandIn::recorded(), QStringList());
  QCOMPARE(form.DataDir(), QDir::toNativeSeparators(dataDir));
  QVERIFY(QFileInfo(dataDir).isDir());
  QCOMPARE(form.fromCurrencyIndex, 139);
  QCOMPARE(form.toCurrencyIndex, 42);
  QVERIFY(form.ShowUpDateReminder);
  for (const auto& [name, value] : ZpSettingsDefaults::values(dataDir))
    if (name != QLatin1String("ZPActive")) QVERIFY2(env.setting(name) == value, qPrintable(name));

  form.ExitItem->trigger();
  QCOMPARE(ZpModalStandIn::recorded(), QStringList());
  QCOMPARE(env.setting(QStringLiteral("ZPActive")).toInt(), 0);
}

void TestSettings::keyThatCannotBeMadeOrReadWarns_data() {
  QTest::addColumn<bool>("directoryAsKey");
  // A file where the key's folder would be: no key can be made (also as root).
  QTest::newRow("cannot be made") << false;
  // A directory where the key's file would be: it is there, but cannot be read or written.
  QTest::newRow("cannot be read") << true;
}

void TestSettings::keyThatCannotBeMadeOrReadWarns() {
  if (keyIsRegistry()) QSKIP("the settings key is a registry key, not a file");
  QFETCH(bool, directoryAsKey);
  ZpTestEnv env(false);
  const QString location = ZpPlatform::settingsLocation();
  if (directoryAsKey)
    QVERIFY(QDir().mkpath(location));
  else
    ZpTestFiles::writeAll(QFileInfo(location).absolutePath(), "not a folder");
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QCOMPARE(ZpModalStandIn::recorded().value(0), kLoadWarning);
  QCOMPARE(form.DataDir(), QString());
  QVERIFY(form.DialogLeft != 0 || form.DialogTop != 0);  // the default position

  form.ExitItem->trigger();
  QCOMPARE(ZpModalStandIn::lastRecorded(),
           directoryAsKey ? (kSaveWarning + kCannotWrite).arg(location) : kSaveWarning);
  QCOMPARE(QFileInfo(location).isDir(), directoryAsKey);  // nothing was written
  QVERIFY(!QFileInfo(location).isFile());
}

void TestSettings::settingsThatCannotBeSavedAreReported_data() {
  QTest::addColumn<bool>("readOnlyFile");
  QTest::newRow("read-only file") << true;
  QTest::newRow("directory in its place") << false;
}

// The key was read at start, but by Exit its file can no longer be written: the user is told,
// as after a refused write of a record file.
void TestSettings::settingsThatCannotBeSavedAreReported() {
  if (keyIsRegistry()) QSKIP("the settings key is a registry key, not a file");
  QFETCH(bool, readOnlyFile);
  ZpTestEnv env;
  const QString location = ZpPlatform::settingsLocation();
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QCOMPARE(ZpModalStandIn::recorded(), QStringList());
  form.mathMoneyPage()->SetInvestmentListText(QStringLiteral("IBM, "));
  const QByteArray before = ZpTestFiles::readAll(location);
  if (readOnlyFile) {
    QVERIFY(QFile::setPermissions(location, QFile::ReadOwner));
    if (QFile(location).open(QIODevice::Append)) {
      QFile::setPermissions(location, QFile::ReadOwner | QFile::WriteOwner);
      QSKIP("this user (root) writes files whatever their mode");
    }
  } else {
    QVERIFY(QFile::remove(location));
    QVERIFY(QDir().mkpath(location));
  }
  form.ExitItem->trigger();
  QCOMPARE(ZpModalStandIn::lastRecorded(), (kSaveWarning + kCannotWrite).arg(location));
  if (readOnlyFile) {
    QCOMPARE(ZpTestFiles::readAll(location), before);
    QFile::setPermissions(location, QFile::ReadOwner | QFile::WriteOwner);
  }
}

void TestSettings::savedIndexOutsideAListLeavesItUnselected() {
  ZpTestEnv env;
  env.setSetting(QStringLiteral("fromCurrencyIndex"), 100000);
  env.setSetting(QStringLiteral("toCurrencyIndex"), -3);
  env.setSetting(QStringLiteral("fromtoLanguageIndex"), 1);
  TZPMainForm form(TZPMainForm::Options{{}, false});
  form.BuildPages();
  auto combo = [&form](const char* name) {
    return form.findChild<QComboBox*>(QLatin1String(name));
  };
  QVERIFY(combo("zpFromCurrencyComboBox"));
  QCOMPARE(combo("zpFromCurrencyComboBox")->currentIndex(), -1);
  QCOMPARE(combo("zpToCurrencyComboBox")->currentIndex(), -1);
  QComboBox* language = combo("zpFromToLanguageComboBox");
  QCOMPARE(language->currentIndex(), language->count() > 1 ? 1 : -1);

  // The hide captures the lists as they are; an unselected list is saved as -1.
  form.show();
  form.hide();
  QCOMPARE(form.fromCurrencyIndex, -1);
}

void TestSettings::startWithWindowsWritesAQuotedEntry_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("command");
  if (keyIsRegistry()) {
    // The Run value: the program path in Windows form, in double quotes.
    QTest::newRow("plain") << "C:/Zorvik/zorvikpad.exe"
                           << R"("C:\Zorvik\zorvikpad.exe")";
    QTest::newRow("blank") << "C:/Program Files/Zorvik Pad/zorvikpad.exe"
                           << R"("C:\Program Files\Zorvik Pad\zorvikpad.exe")";
    QTest::newRow("percent") << R"(C:\100%\zp.exe)"
                             << R"("C:\100%\zp.exe")";
    return;
  }
  QTest::newRow("plain") << "/usr/bin/zorvikpad"
                         << R"("/usr/bin/zorvikpad")";
  QTest::newRow("blank") << "/opt/Zorvik Pad/zorvikpad"
                         << R"("/opt/Zorvik Pad/zorvikpad")";
  QTest::newRow("quote dollar backtick") << R"(/tmp/a"b$c`d/zp)"
                                         << R"("/tmp/a\\"b\\$c\\`d/zp")";
  QTest::newRow("backslash") << R"(/tmp/a\b/zp)"
                             << R"("/tmp/a\\\\b/zp")";
  QTest::newRow("percent") << "/tmp/100%/zp"
                           << R"("/tmp/100%%/zp")";
}

void TestSettings::startWithWindowsWritesAQuotedEntry() {
  QFETCH(QString, path);
  QFETCH(QString, command);
  ZpTestEnv env;
  ZpPlatform::SetStartWithWindows(QStringLiteral("Zorvik Pad"), path, true);
  QVERIFY(ZpPlatform::StartWithWindowsEntryExists(QStringLiteral("Zorvik Pad")));
  QCOMPARE(logOnCommand(), command);
  ZpPlatform::SetStartWithWindows(QStringLiteral("Zorvik Pad"), path, false);
  QVERIFY(!ZpPlatform::StartWithWindowsEntryExists(QStringLiteral("Zorvik Pad")));
  QCOMPARE(logOnCommand(), QString());
}

void TestSettings::startWithWindowsItemTogglesTheEntry() {
  ZpTestEnv env;
  const QString program = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
  {
    TZPMainForm form(TZPMainForm::Options{{}, false});
    QVERIFY(!form.StartwithWindowsItem->isChecked());
    form.StartwithWindowsItem->trigger();
    QVERIFY(form.StartwithWindowsItem->isChecked());
    QCOMPARE(logOnCommand(), QLatin1Char('"') + program + QLatin1Char('"'));
    // The settings value follows only at the next save.
    QCOMPARE(env.setting(QStringLiteral("StartWithWindows")).toInt(), 0);
  }
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QVERIFY(!form.StartwithWindowsItem->isChecked());  // the old mark, from the settings value
  form.StartwithWindowsItem->trigger();              // checks it: the entry is written again
  form.StartwithWindowsItem->trigger();
  QVERIFY(!form.StartwithWindowsItem->isChecked());
  QVERIFY(!ZpPlatform::StartWithWindowsEntryExists(QStringLiteral("Zorvik Pad")));
  QCOMPARE(logOnCommand(), QString());
}

// zp-setup: --set only adds a value the key lacks, --replace writes it in any case.
void TestSettings::setupToolSetAddsAndReplaceChanges() {
  ZpTestEnv env;
  env.setSetting(QStringLiteral("DictServer"), QStringLiteral("old:1"));
  env.setSetting(QStringLiteral("UpdateUrl"), QStringLiteral("http://old/ZPUpDate.txt"));
  const QString tool =
      qEnvironmentVariable("ZP_BINARY_DIR") + QStringLiteral("/tools/setup/zp-setup");
  auto run = [&tool](const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(10000)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  };
  QCOMPARE(
      run({QStringLiteral("--set"), QStringLiteral("DictServer=new:2"), QStringLiteral("--replace"),
           QStringLiteral("UpdateUrl=http://new/ZPUpDate.txt"), QStringLiteral("--replace"),
           QStringLiteral("ZipServiceUrl=http://new/uszip.asmx")}),
      0);
  QCOMPARE(env.setting(QStringLiteral("DictServer")).toString(), QStringLiteral("old:1"));
  QCOMPARE(env.setting(QStringLiteral("UpdateUrl")).toString(),
           QStringLiteral("http://new/ZPUpDate.txt"));
  QCOMPARE(env.setting(QStringLiteral("ZipServiceUrl")).toString(),
           QStringLiteral("http://new/uszip.asmx"));
  QCOMPARE(run({QStringLiteral("--replace"), QStringLiteral("UpdateUrl")}), 2);
  QCOMPARE(env.setting(QStringLiteral("UpdateUrl")).toString(),
           QStringLiteral("http://new/ZPUpDate.txt"));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
