#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "ZpTestEnv.h"
#include "ZpTestFiles.h"
#include "common/ZpClock.h"
#include "pages/calendar/CalendarPage.h"
#include "pages/contacts/ContactsPage.h"
#include "pages/fromto/CurrencyGroup.h"
#include "pages/fromto/FromToPage.h"
#include "pages/fromto/MeasureGroup.h"
#include "pages/lookup/LookUpPage.h"
#include "pages/mathmoney/InvestmentsGroup.h"
#include "pages/mathmoney/MathMoneyPage.h"
#include "pages/notes/NotesPage.h"
#include "pages/places/PlacesPage.h"
#include "shell/TZPMainForm.h"
#include "shell/ZpTrayMenu.h"
#include "ui/ZpButtonPanel.h"
#include "ui/ZpColors.h"
#include "ui/ZpShape.h"

namespace {
// Counts the presses of one key (not of its modifiers) that reach a widget.
class KeySpy : public QObject {
 public:
  KeySpy(QWidget* w, int key) : m_key(key) { w->installEventFilter(this); }
  int presses = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == m_key) ++presses;
    return false;
  }

 private:
  int m_key;
};

QString pageName(const TZPMainForm& form) {
  return form.CurrentPage() ? form.CurrentPage()->objectName() : QString();
}

void writeContactsFile(const ZpTestEnv& env) {
  QFile f(env.dataFile(QStringLiteral("zpContacts.csv")));
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write("\"Doe\",\"John\",\"555-0100\"\r\n");
}

bool shownAndActive(TZPMainForm& form) {
  form.ShowAndFocus();
  return QTest::qWaitForWindowActive(&form);
}
}  // namespace

// The main window's own behaviour: keys, page selection, tray menu, button panels, status.
class TestShell : public QObject {
  Q_OBJECT
 private slots:
  void altLetters_data();
  void altLetters();
  void trayPageItemsAreRadioItemsThatFlip();
  void trayBannerIsFortyPixelsWide();
  void pageButtonsFollowTheGroupAndEnableAllButtons();
  void escape_data();
  void escape();
  void f1_data();
  void f1();
  void trayMenuOpensAtTheWindow_data();
  void trayMenuOpensAtTheWindow();
  void runPanelCommandMatchesCaseSensitivePrefix_data();
  void runPanelCommandMatchesCaseSensitivePrefix();
  void buttonPanelPressReleaseAndLooks();
  void flashStatusDoesNotHoldTheWindowAndTurnsWindowText();
  void pageChangeClearsStatus();
  void captionAndTitle();
  void pagesAreBuiltWhenFirstShown();
  void shownAgainAfterAHideLooksAsBefore();
};

void TestShell::altLetters_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("shift");
  QTest::addColumn<bool>("editing");
  QTest::addColumn<bool>("contacts");
  QTest::addColumn<QString>("page");    // page shown afterwards
  QTest::addColumn<QString>("button");  // page button down afterwards
  QTest::addColumn<bool>("reaches");    // the focused control sees the key

  const QString look = QStringLiteral("LookUpPanel"), lookB = QStringLiteral("zpLookUpButton");
  QTest::newRow("A") << int(Qt::Key_A) << false << false << false << QStringLiteral("CalendarPanel")
                     << QStringLiteral("zpCalendarButton") << false;
  QTest::newRow("E") << int(Qt::Key_E) << false << false << false
                     << QStringLiteral("ElephantsPanel") << QStringLiteral("zpElephantsButton")
                     << false;
  QTest::newRow("C without contacts")
      << int(Qt::Key_C) << false << false << false << look << lookB << false;
  QTest::newRow("C with contacts")
      << int(Qt::Key_C) << false << false << true << QStringLiteral("ContactsPanel")
      << QStringLiteral("zpContactsButton") << false;
  QTest::newRow("E with contacts")
      << int(Qt::Key_E) << false << false << true << look << lookB << false;
  QTest::newRow("F") << int(Qt::Key_F) << false << false << false << QStringLiteral("FromToPanel")
                     << QStringLiteral("zpFromToButton") << false;
  QTest::newRow("M") << int(Qt::Key_M) << false << false << false
                     << QStringLiteral("MathMoneyPanel") << QStringLiteral("zpMiscellaneousButton")
                     << false;
  QTest::newRow("N") << int(Qt::Key_N) << false << false << false << QStringLiteral("NotesPanel")
                     << QStringLiteral("zpNotesButton") << false;
  QTest::newRow("Shift N") << int(Qt::Key_N) << true << false << false
                           << QStringLiteral("NotesPanel") << QStringLiteral("zpNotesButton")
                           << false;
  QTest::newRow("P") << int(Qt::Key_P) << false << false << false << QStringLiteral("PlacesPanel")
                     << QStringLiteral("zpPlacesButton") << false;
  QTest::newRow("N while editing")
      << int(Qt::Key_N) << false << true << false << look << lookB << false;
  QTest::newRow("X is passed on") << int(Qt::Key_X) << false << false << false << look << lookB
                                  << true;
}

void TestShell::altLetters() {
  QFETCH(int, key);
  QFETCH(bool, shift);
  QFETCH(bool, editing);
  QFETCH(bool, contacts);
  QFETCH(QString, page);
  QFETCH(QString, button);
  QFETCH(bool, reaches);

  ZpTestEnv env;
  if (contacts) writeContactsFile(env);
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QCOMPARE(form.ContactsLoaded, contacts);
  QVERIFY(shownAndActive(form));
  form.LookUpItem->trigger();
  form.LookUpItem->setChecked(true);
  form.SetEditing(editing);
  QWidget* focused = form.focusWidget();
  QVERIFY(focused);
  KeySpy spy(focused, key);

  Qt::KeyboardModifiers mods = Qt::AltModifier;
  if (shift) mods |= Qt::ShiftModifier;
  QTest::keyClick(focused, Qt::Key(key), mods);

  QCOMPARE(pageName(form), page);
  QCOMPARE(form.PageButtonGroup->checkedButton()->objectName(), button);
  QCOMPARE(spy.presses > 0, reaches);
  QVERIFY(form.isVisible());
}

void TestShell::trayPageItemsAreRadioItemsThatFlip() {
  ZpTestEnv env;
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QVERIFY(form.LookUpItem->isChecked());
  QVERIFY(form.zpLookUpButton->isChecked());

  // Choosing the checked item clears its mark; the page stays (and is shown again).
  QVERIFY(shownAndActive(form));
  QTest::keyClick(form.focusWidget(), Qt::Key_L, Qt::AltModifier);
  QVERIFY(!form.LookUpItem->isChecked());
  QCOMPARE(pageName(form), QStringLiteral("LookUpPanel"));
  QTest::keyClick(form.focusWidget(), Qt::Key_L, Qt::AltModifier);
  QVERIFY(form.LookUpItem->isChecked());

  // A different item takes the mark from the others.
  form.NotesItem->trigger();
  QVERIFY(form.NotesItem->isChecked());
  for (QAction* a : form.PageItems)
    if (a != form.NotesItem) QVERIFY2(!a->isChecked(), qPrintable(a->objectName()));
  QCOMPARE(pageName(form), QStringLiteral("NotesPanel"));

  // The items in their order, and the two that are not page items.
  QStringList captions;
  for (QAction* a : form.ZPPopupMenu->actions()) captions << a->text();
  QCOMPARE(captions, (QStringList{"Appointments && Reminders", "Elephants", "From / To", "LookUp",
                                  "Math && Money", "Notes", "Places", "-", "Restore...",
                                  "Start with Windows", "Exit"}));
  QVERIFY(form.bar->isSeparator());
  QVERIFY(form.StartwithWindowsItem->isCheckable());
  QVERIFY(!form.StartwithWindowsItem->actionGroup());
}

// The banner fills (0, 0)-(40, 180) without its right and bottom edges, and reaches down to
// the bottom of a taller menu.
void TestShell::trayBannerIsFortyPixelsWide() {
  ZpTrayMenu menu(QStringLiteral("2.1"), QStringLiteral("Copyright"));
  for (int height : {200, 260}) {
    QImage image(195, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter p(&image);
      menu.PaintMenuBanner(p, image.rect());
    }
    for (int y = 0; y < height; ++y) {
      QCOMPARE(image.pixelColor(39, y), QColor(128, 128, 128));
      QCOMPARE(image.pixelColor(40, y), QColor(Qt::white));
    }
  }
}

void TestShell::pageButtonsFollowTheGroupAndEnableAllButtons() {
  ZpTestEnv env;
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QVERIFY(shownAndActive(form));
  QTest::mouseClick(form.zpNotesButton, Qt::LeftButton);
  QCOMPARE(pageName(form), QStringLiteral("NotesPanel"));
  QVERIFY(form.NotesItem->isChecked());
  QCOMPARE(form.PageButtonGroup->checkedButton(), form.zpNotesButton);
  QCOMPARE(form.zpNotesButton->toolTip(), QStringLiteral("NOTES = ALT-N"));

  // While buttons are disabled they do not react, but the tray items still switch pages.
  form.EnableAllButtons(false);
  QTest::mouseClick(form.zpPlacesButton, Qt::LeftButton);
  QCOMPARE(pageName(form), QStringLiteral("NotesPanel"));
  form.PlacesItem->trigger();
  QCOMPARE(pageName(form), QStringLiteral("PlacesPanel"));
  form.EnableAllButtons(true);
  QTest::mouseClick(form.zpCalendarButton, Qt::LeftButton);
  QCOMPARE(pageName(form), QStringLiteral("CalendarPanel"));

  // Exactly one page panel is active, and it fills the page area.
  int active = 0;
  for (ZpPage* p : form.Pages()) {
    if (p->isActive()) {
      ++active;
      QCOMPARE(p->geometry(), form.ZPMainPanel->rect());
      QVERIFY(p->isEnabled());
    } else {
      QCOMPARE(p->size(), QSize(133, 33));
      QVERIFY(!p->isEnabled());
    }
  }
  QCOMPARE(active, 1);
}

void TestShell::escape_data() {
  QTest::addColumn<QString>("focus");  // "combo", "dropped combo", "list"
  QTest::addColumn<bool>("editing");
  QTest::addColumn<bool>("hides");
  QTest::newRow("combo") << "combo" << false << true;
  QTest::newRow("combo while editing") << "combo" << true << true;
  QTest::newRow("dropped combo") << "dropped combo" << false << false;
  QTest::newRow("list") << "list" << false << true;
  QTest::newRow("list while editing") << "list" << true << false;
}

void TestShell::escape() {
  QFETCH(QString, focus);
  QFETCH(bool, editing);
  QFETCH(bool, hides);
  ZpTestEnv env;
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QVERIFY(shownAndActive(form));
  QWidget* target = nullptr;
  QComboBox* combo = form.lookUpPage()->zpLookUpComboBox;
  if (focus == QLatin1String("list")) {
    form.NotesItem->trigger();
    target = form.notesPage()->zpNotesListBox;
  } else {
    form.LookUpItem->trigger();
    if (combo->count() == 0) combo->addItems({QStringLiteral("elephant"), QStringLiteral("ant")});
    target = combo;
  }
  target->setFocus();
  QTRY_VERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));
  form.SetEditing(editing);
  if (focus == QLatin1String("dropped combo")) {
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
  }
  QWidget* receiver = form.focusWidget();
  KeySpy spy(receiver, Qt::Key_Escape);
  QTest::keyClick(receiver, Qt::Key_Escape);
  QCOMPARE(!form.isVisible(), hides);
  QCOMPARE(spy.presses > 0, !hides);
}

void TestShell::f1_data() {
  QTest::addColumn<bool>("inCombo");
  QTest::addColumn<int>("mods");
  QTest::addColumn<bool>("dictMenu");
  QTest::newRow("Ctrl+Shift+F1 in the combo")
      << true << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
  QTest::newRow("Ctrl+F1 in the combo") << true << int(Qt::ControlModifier) << false;
  QTest::newRow("Ctrl+Shift+F1 elsewhere")
      << false << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
}

void TestShell::f1() {
  QFETCH(bool, inCombo);
  QFETCH(int, mods);
  QFETCH(bool, dictMenu);
  ZpTestEnv env;
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QVERIFY(shownAndActive(form));
  form.move(10, 10);
  if (form.dictCommandsPopupMenu->actions().isEmpty())
    form.dictCommandsPopupMenu->addAction(QStringLiteral("Servers"));
  QComboBox* combo = form.lookUpPage()->zpLookUpComboBox;
  QWidget* target = combo;
  if (!inCombo) {
    form.NotesItem->trigger();
    target = form.notesPage()->zpNotesListBox;
  }
  target->setFocus();
  QWidget* receiver = form.focusWidget();
  KeySpy spy(receiver, Qt::Key_F1);
  QTest::keyClick(receiver, Qt::Key_F1, Qt::KeyboardModifiers(mods));
  QCOMPARE(spy.presses, 0);
  QCOMPARE(form.dictCommandsPopupMenu->isVisible(), dictMenu);
  if (dictMenu) {
    const QPoint expected(form.x() + 25,
                          form.y() + combo->mapTo(form.lookUpPage(), QPoint(0, 0)).y());
    QCOMPARE(form.dictCommandsPopupMenu->pos(), expected);
    form.dictCommandsPopupMenu->hide();
  }
}

void TestShell::trayMenuOpensAtTheWindow_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("opens");
  QTest::newRow("context-menu key") << "Menu" << true;
  QTest::newRow("Shift+F10") << "Shift+F10" << true;
  QTest::newRow("F10") << "F10" << false;
  QTest::newRow("Ctrl+Shift+F10") << "Ctrl+Shift+F10" << false;
  QTest::newRow("right-click on the title") << "title" << true;
  QTest::newRow("right-click on the status line") << "status" << true;
}

// Exit, Restore... and Start with Windows are in the tray menu, which the keyboard (and a
// desktop without a tray) reaches at the window; the menu opens over it and its items run.
void TestShell::trayMenuOpensAtTheWindow() {
  QFETCH(QString, how);
  QFETCH(bool, opens);
  ZpTestEnv env;
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QVERIFY(shownAndActive(form));
  form.move(100, 100);
  form.NotesItem->trigger();
  QWidget* receiver = form.focusWidget();
  QVERIFY(receiver);
  KeySpy spy(receiver, how == QLatin1String("Menu") ? Qt::Key_Menu : Qt::Key_F10);
  if (how == QLatin1String("Menu"))
    QTest::keyClick(receiver, Qt::Key_Menu);
  else if (how.endsWith(QLatin1String("F10")))
    QTest::keyClick(receiver, Qt::Key_F10,
                    how.startsWith(QLatin1String("Ctrl")) ? Qt::ControlModifier | Qt::ShiftModifier
                    : how.startsWith(QLatin1String("Shift")) ? Qt::ShiftModifier
                                                             : Qt::NoModifier);
  else
    QTest::mouseClick(how == QLatin1String("title") ? static_cast<QWidget*>(form.ZPNameImage)
                                                    : form.messagePanelShape,
                      Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  QMenu* menu = form.ZPPopupMenu;
  QCOMPARE(menu->isVisible(), opens);
  if (!opens) return;
  if (how == QLatin1String("Menu") || how == QLatin1String("Shift+F10")) {
    QCOMPARE(spy.presses, 0);
    QVERIFY(form.frameGeometry().contains(menu->geometry().topLeft()));
  }
  QVERIFY(menu->actions().contains(form.ExitItem));
  QVERIFY(menu->actions().contains(form.RestoreItem));
  QVERIFY(menu->actions().contains(form.StartwithWindowsItem));
  // The arrow keys and Enter run an item: up from the top is the last one, Exit.
  QTest::keyClick(menu, Qt::Key_Up);
  QCOMPARE(menu->activeAction(), form.ExitItem);
  QTest::keyClick(menu, Qt::Key_Escape);
  QTRY_VERIFY(!menu->isVisible());
  QVERIFY(form.isVisible());
}

void TestShell::runPanelCommandMatchesCaseSensitivePrefix_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("hides");
  QTest::newRow("DoneButtonPanel") << "DoneButtonPanel" << true;
  QTest::newRow("name only") << "Done" << true;
  QTest::newRow("lower case") << "doneButtonPanel" << false;
  QTest::newRow("not a prefix") << "MyDoneButtonPanel" << false;
  QTest::newRow("no command") << "Panel1" << false;
}

void TestShell::runPanelCommandMatchesCaseSensitivePrefix() {
  QFETCH(QString, name);
  QFETCH(bool, hides);
  ZpTestEnv env;
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QVERIFY(shownAndActive(form));
  ZpButtonPanel panel(name, QStringLiteral("X"), &form);
  form.RunPanelCommand(&panel);
  QCOMPARE(!form.isVisible(), hides);
}

void TestShell::buttonPanelPressReleaseAndLooks() {
  ZpTestEnv env;
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QVERIFY(shownAndActive(form));
  ZpButtonPanel* done = form.DoneButtonPanel;
  ZpShape* shape = done->shape();
  QCOMPARE(done->geometry(), QRect(533, 282, 78, 23));
  QCOMPARE(done->caption(), QStringLiteral("ESC = DONE"));

  // Disabled look: grey caption and pen of width 1, flat; presses do nothing.
  form.EnableButton(false, done);
  QVERIFY(!form.ButtonEnabled(done));
  QCOMPARE(done->captionColor(), QColor(128, 128, 128));
  QCOMPARE(shape->penColor(), QColor(128, 128, 128));
  QCOMPARE(shape->penWidth(), 1);
  QCOMPARE(done->outerBevel(), ZpButtonPanel::Bevel::Flat);
  QTest::mousePress(shape, Qt::LeftButton);
  QTest::mouseRelease(shape, Qt::LeftButton);
  QVERIFY(form.isVisible());
  QCOMPARE(done->outerBevel(), ZpButtonPanel::Bevel::Flat);

  // Enabled look: navy, pen 2, raised. Press lowers; release (any button) raises and runs.
  form.EnableButton(true, done);
  QVERIFY(form.ButtonEnabled(done));
  QCOMPARE(shape->penColor(), QColor(0, 0, 128));
  QCOMPARE(shape->penWidth(), 2);
  QCOMPARE(done->outerBevel(), ZpButtonPanel::Bevel::Raised);
  QTest::mousePress(shape, Qt::RightButton);
  QCOMPARE(done->outerBevel(), ZpButtonPanel::Bevel::Lowered);
  QVERIFY(form.isVisible());
  QTest::mouseRelease(shape, Qt::RightButton);
  QCOMPARE(done->outerBevel(), ZpButtonPanel::Bevel::Raised);
  QVERIFY(!form.isVisible());
}

void TestShell::flashStatusDoesNotHoldTheWindowAndTurnsWindowText() {
  ZpTestEnv env;
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QVERIFY(shownAndActive(form));
  QCOMPARE(form.StatusColor(), QColor(0, 0, 128));

  QElapsedTimer clock;
  clock.start();
  form.FlashStatus(QStringLiteral("Saved."), 1);
  QVERIFY(clock.elapsed() < 500);
  QCOMPARE(form.StatusText(), QStringLiteral("Saved."));
  QCOMPARE(form.StatusColor(), QColor(255, 0, 0));
  QTRY_COMPARE_WITH_TIMEOUT(form.StatusText(), QString(), 3000);
  QCOMPARE(form.StatusColor(), ZpColors::windowText());
  form.ShowStatus(QStringLiteral("later"));
  QCOMPARE(form.StatusColor(), ZpColors::windowText());

  // A text that replaces the flashed one is in the window-text colour at once, and stays
  // when the time is up; a second flash is red again.
  form.FlashStatus(QStringLiteral("Saved."), 1);
  form.ShowStatus(QStringLiteral("Looking up..."));
  QCOMPARE(form.StatusColor(), ZpColors::windowText());
  QTest::qWait(1300);
  QCOMPARE(form.StatusText(), QStringLiteral("Looking up..."));
  form.FlashStatus(QStringLiteral("Saved."), 1);
  QCOMPARE(form.StatusColor(), QColor(255, 0, 0));
  form.FlashStatus(QStringLiteral("Saved again."), 1);
  QCOMPARE(form.StatusColor(), QColor(255, 0, 0));
  QTRY_COMPARE_WITH_TIMEOUT(form.StatusText(), QString(), 3000);

  // Hidden status line: nothing is flashed.
  form.hide();
  form.FlashStatus(QStringLiteral("unseen"), 1);
  QCOMPARE(form.StatusText(), QString());
}

void TestShell::pageChangeClearsStatus() {
  ZpTestEnv env;
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QVERIFY(shownAndActive(form));
  form.ShowStatus(QStringLiteral("Error: Web Service Unavailable."));
  form.NotesItem->trigger();
  QCOMPARE(form.StatusText(), QString());
  form.ShowStatus(QStringLiteral("x"));
  QTest::mouseClick(form.zpCalendarButton, Qt::LeftButton);
  QCOMPARE(form.StatusText(), QString());
}

void TestShell::captionAndTitle() {
  ZpTestEnv env;
  TZPMainForm form(TZPMainForm::Options{{}, false});
  QCOMPARE(form.windowTitle(), QStringLiteral("zpw"));
  QCOMPARE(form.size(), QSize(617, 312));
  QCOMPARE(form.minimumSize(), form.maximumSize());
  QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
  QCOMPARE(form.FileVersionText, QStringLiteral("2.1.0.0"));
  QCOMPARE(ZpVersion::ShortVersion(form.FileVersionText), QStringLiteral("2.1"));

  // The painted title: info background, navy text running upward near the bottom.
  const QImage title = form.PaintTitleImage().toImage();
  QCOMPARE(title.size(), QSize(29, 138));
  QCOMPARE(title.pixelColor(27, 2), ZpColors::infoBackground());
  bool navyLow = false, navyHigh = false;
  for (int y = 0; y < title.height(); ++y)
    for (int x = 0; x < 16; ++x)
      if (title.pixelColor(x, y) == QColor(0, 0, 128)) (y > 100 ? navyLow : navyHigh) = true;
  QVERIFY(navyLow);
  QVERIFY(navyHigh);
}

// Start-up builds no page and paints no title: a page's controls are made when it is first
// shown, with what the start-up steps left for it (saved lists, today's month, the first
// note, the contacts file).
void TestShell::pagesAreBuiltWhenFirstShown() {
  ZpTestEnv env;
  ZpClock::setNow(QDateTime(QDate(2009, 2, 10), QTime(10, 0)));
  env.setSetting(QStringLiteral("fromCurrencyIndex"), 5);
  env.setSetting(QStringLiteral("toWeightIndex"), 3);
  env.setSetting(QStringLiteral("InvestmentList"), QStringLiteral("IBM, MSFT, "));
  ZpTestFiles::writeAll(env.dataFile(QStringLiteral("REMINDERS.FXF")),
                        "[02/10/2009]\r\n00=Vet at 10\r\n");
  ZpTestFiles::writeAll(env.dataFile(QStringLiteral("NOTES.FXF")),
                        "[beta]\r\n00=second\r\n[Alpha]\r\n00=first note\r\n");
  ZpTestFiles::writeAll(env.dataFile(QStringLiteral("zpContacts.csv")),
                        "Smith,Anna,,,,,5551112222\r\n");
  TZPMainForm form(TZPMainForm::Options{{}, false});
  for (ZpPage* page : form.Pages()) QVERIFY2(!page->IsBuilt(), qPrintable(page->objectName()));
  QVERIFY(form.ZPNameImage->pixmap().isNull());
  // Saved before any page was built, the pages' values go back as they were loaded.
  form.SaveSettings();
  QCOMPARE(env.setting(QStringLiteral("InvestmentList")).toString(), QStringLiteral("IBM, MSFT, "));

  // The window's first show builds the title and the page it shows, and no other.
  QVERIFY(shownAndActive(form));
  QVERIFY(!form.ZPNameImage->pixmap().isNull());
  for (ZpPage* page : form.Pages())
    QCOMPARE(page->IsBuilt(), page->objectName() == QLatin1String("LookUpPanel"));
  QCOMPARE(form.focusWidget(), form.lookUpPage()->zpLookUpComboBox);

  form.AppointmentsItem->trigger();
  CalendarPage* cal = form.calendarPage();
  QCOMPARE(cal->zpTitleLabel->text(), QStringLiteral("FEBRUARY 2009"));
  QCOMPARE(cal->zpDaysGrid->cell(0, 0), QStringLiteral("SUN"));
  QCOMPARE(cal->SelectedDate(), QDate(2009, 2, 10));
  QCOMPARE(cal->zpRemindersMemo->toPlainText(), QStringLiteral("Vet at 10"));
  QCOMPARE(form.focusWidget(), cal->zpDatesGrid);

  form.NotesItem->trigger();
  NotesPage* notes = form.notesPage();
  QCOMPARE(notes->Titles(), QStringList({QStringLiteral("Alpha"), QStringLiteral("beta")}));
  QCOMPARE(notes->SelectedTitle(), QStringLiteral("Alpha"));
  QCOMPARE(notes->zpNotesMemo->toPlainText(), QStringLiteral("first note"));

  form.ElephantsItem->trigger();
  const QAbstractItemModel* contacts = form.contactsPage()->zpContactsListBox->model();
  QCOMPARE(contacts->rowCount(), 1);
  QCOMPARE(contacts->index(0, 0).data().toString(), QStringLiteral("Smith, Anna"));

  form.FromToItem->trigger();
  QCOMPARE(form.fromToPage()->currency()->zpFromCurrencyComboBox->currentIndex(), 5);
  QCOMPARE(form.fromToPage()->measure()->zpToWeightComboBox->currentIndex(), 3);
  QCOMPARE(form.focusWidget(), form.fromToPage()->currency()->zpInitialCurrencyValue);

  form.MiscellaneousItem->trigger();
  QListWidget* symbols = form.mathMoneyPage()->investments()->zpInvestmentsListBox;
  QCOMPARE(symbols->count(), 2);
  QCOMPARE(symbols->item(1)->text(), QStringLiteral("MSFT"));
  // The list colours of the window reach the lists of a page built late.
  QCOMPARE(symbols->palette().color(QPalette::Base), form.CurrentBackground());

  form.PlacesItem->trigger();
  QCOMPARE(form.placesPage()->LocationsTreeView->currentItem()->text(0),
           QStringLiteral("United States"));
  ZpClock::setNow(QDateTime());
}

// A hide lets go of what the style painted ahead; the window shown again paints it anew, as
// at the show before (the first show differs: it puts the focus on the page). Hidden, the
// program sleeps but for its minute's tick.
void TestShell::shownAgainAfterAHideLooksAsBefore() {
  ZpTestEnv env;
  QByteArray notes;
  for (int i = 0; i < 40; ++i) notes += "[Note " + QByteArray::number(i) + "]\r\n00=text\r\n";
  ZpTestFiles::writeAll(env.dataFile(QStringLiteral("NOTES.FXF")), notes);
  TZPMainForm form(TZPMainForm::Options{{}, false});
  for (QAction* page : {form.NotesItem, form.FromToItem, form.LookUpItem}) {
    QImage before;
    for (int show = 0; show < 3; ++show) {
      QVERIFY(shownAndActive(form));
      if (show == 0) page->trigger();
      const QImage shown = form.grab().toImage();
      if (show == 1) before = shown;
      if (show == 2) QCOMPARE(shown, before);
      QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
      QVERIFY(!form.isVisible());
      // Hidden, the minute's tick goes on: it pops up the day's reminders.
      QVERIFY(form.zpTimer->isActive());
      QCOMPARE(form.zpTimer->interval(), 60000);
    }
  }
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
