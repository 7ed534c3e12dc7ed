#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "ZpTestEnv.h"
#include "ZpTestFiles.h"
#include "common/ZpClock.h"
#include "pages/calendar/CalendarPage.h"
#include "pages/contacts/ContactsPage.h"
#include "pages/lookup/LookUpPage.h"
#include "pages/lookup/ZpResultsMemo.h"
#include "pages/mathmoney/CalcKey.h"
#include "pages/mathmoney/MathMoneyPage.h"
#include "pages/notes/NotesPage.h"
#include "pages/places/PlacesPage.h"
#include "shell/TZPMainForm.h"
#include "ui/ZpButtonPanel.h"

namespace {
// A program with a note, a reminder on 02/11/2009 and, when asked, a contacts file; today
// is 02/10/2009 (February and March 2009 both begin on a Sunday).
struct Pad {
  explicit Pad(bool contacts = false) {
    ZpClock::setNow(QDateTime(QDate(2009, 2, 10), QTime(10, 0)));
    ZpTestFiles::writeAll(env.dataFile(QStringLiteral("REMINDERS.FXF")),
                          "[02/11/2009]\r\n00=Vet at 10\r\n");
    ZpTestFiles::writeAll(env.dataFile(QStringLiteral("NOTES.FXF")), "[Shopping]\r\n00=Tea\r\n");
    if (contacts)
      ZpTestFiles::writeAll(env.dataFile(QStringLiteral("zpContacts.csv")),
                            "\"Doe\",\"John\",\"555-0100\"\r\n");
    form = std::make_unique<TZPMainForm>(TZPMainForm::Options{{}, false});
    form->show();
    if (!QTest::qWaitForWindowActive(form.get())) qWarning("the window did not become active");
  }
  ~Pad() { ZpClock::setNow(QDateTime()); }

  ZpTestEnv env;
  std::unique_ptr<TZPMainForm> form;
};

QString where(QAccessibleInterface* iface) {
  QString path;
  for (QAccessibleInterface* i = iface; i; i = i->parent()) {
    const QObject* o = i->object();
    const QString part = o && !o->objectName().isEmpty() ? o->objectName()
                         : o ? QString::fromLatin1(o->metaObject()->className())
                             : QStringLiteral("role %1").arg(i->role());
    path.prepend(QLatin1Char('/') + part);
    if (o && o->objectName() == QLatin1String("ZPMainForm")) break;
  }
  return path;
}

// The role a screen reader must hear for each kind of control.
QAccessible::Role expectedRole(const QWidget* w) {
  if (qobject_cast<const ZpButtonPanel*>(w) || qobject_cast<const CalcKey*>(w))
    return QAccessible::Button;
  if (qobject_cast<const QToolButton*>(w) && w->parentWidget() &&
      w->parentWidget()->objectName() == QLatin1String("ButtonsPanel"))
    return QAccessible::Button;
  if (w->objectName() == QLatin1String("zpPlacesButtonImage")) return QAccessible::Button;
  if (w->objectName() == QLatin1String("DonateLink")) return QAccessible::Link;
  if (qobject_cast<const ZpTextGrid*>(w)) return QAccessible::Table;
  if (qobject_cast<const QListView*>(w)) return QAccessible::List;
  if (qobject_cast<const QTreeWidget*>(w)) return QAccessible::Tree;
  if (qobject_cast<const QComboBox*>(w)) return QAccessible::ComboBox;
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
    return QAccessible::EditableText;
  return QAccessible::NoRole;
}

bool interactiveRole(QAccessible::Role r) {
  switch (r) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Tree:
    case QAccessible::TreeItem:
    case QAccessible::Table:
    case QAccessible::Cell:
    case QAccessible::Link:
      return true;
    default:
      return false;
  }
}

// Walks what a screen reader can reach, noting every interactive control without a name
// and every control with the wrong role or a button without a press action.
void walk(QAccessibleInterface* iface, QStringList& problems, QSet<const QObject*>& seen) {
  if (!iface || !iface->isValid()) return;
  const QAccessible::State s = iface->state();
  if (s.invisible) return;
  if (iface->object()) seen.insert(iface->object());
  const QAccessible::Role role = iface->role();
  if ((s.focusable || interactiveRole(role)) && iface->text(QAccessible::Name).trimmed().isEmpty())
    problems << where(iface) + QStringLiteral(" has no name");
  if (auto* w = qobject_cast<QWidget*>(iface->object())) {
    const QAccessible::Role expected = expectedRole(w);
    if (expected != QAccessible::NoRole && role != expected)
      problems << where(iface) + QStringLiteral(" has role %1, not %2").arg(role).arg(expected);
    if (expected == QAccessible::Button || expected == QAccessible::Link) {
      QAccessibleActionInterface* actions = iface->actionInterface();
      if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        problems << where(iface) + QStringLiteral(" cannot be pressed");
    }
  }
  for (int i = 0; i < iface->childCount(); ++i) walk(iface->child(i), problems, seen);
}

QAccessibleInterface* accessible(QObject* o) {
  return QAccessible::queryAccessibleInterface(o);
}

}  // namespace

class TestAccessibility : public QObject {
  Q_OBJECT
 private slots:
  void everyControlHasANameAndItsRole_data();
  void everyControlHasANameAndItsRole();
  void pressActions();
  void namesAReaderHears_data();
  void namesAReaderHears();
  void monthGridReadsDates();
  void tabReachesEveryTabStop_data();
  void tabReachesEveryTabStop();
};

void TestAccessibility::everyControlHasANameAndItsRole_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<bool>("contacts");
  for (const char* item : {"AppointmentsItem", "ElephantsItem", "FromToItem", "LookUpItem",
                           "MiscellaneousItem", "NotesItem", "PlacesItem"})
    QTest::newRow(item) << QString::fromLatin1(item) << false;
  QTest::newRow("ElephantsItem with contacts") << QStringLiteral("ElephantsItem") << true;
}

void TestAccessibility::everyControlHasANameAndItsRole() {
  QFETCH(QString, item);
  QFETCH(bool, contacts);
  Pad pad(contacts);
  pad.form->findChild<QAction*>(item)->trigger();
  QApplication::processEvents();
  if (item == QLatin1String("PlacesItem")) {
    // Nodes of every depth: a country, a state, an ocean.
    pad.form->placesPage()->LocationsTreeView->expandAll();
    pad.form->placesPage()->GlobalInfoTreeView->expandAll();
  }

  QStringList problems;
  QSet<const QObject*> seen;
  walk(accessible(pad.form.get()), problems, seen);
  // The walk reached every control of the page a user can see and work.
  for (QWidget* w : pad.form->CurrentPage()->findChildren<QWidget*>())
    if (w->isVisible() &&
        (w->focusPolicy() != Qt::NoFocus || expectedRole(w) != QAccessible::NoRole) &&
        !seen.contains(w))
      problems << w->objectName() + QStringLiteral(" is out of a screen reader's reach");
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestAccessibility::pressActions() {
  Pad pad;
  auto press = [](QObject* o) {
    accessible(o)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
  };
  TZPMainForm& form = *pad.form;

  // Page buttons: one group, the one down is checked.
  press(form.zpNotesButton);
  QCOMPARE(form.CurrentPage(), form.notesPage());
  QVERIFY(accessible(form.zpNotesButton)->state().checked);
  QVERIFY(!accessible(form.zpLookUpButton)->state().checked);
  QCOMPARE(accessible(form.zpNotesButton)->text(QAccessible::Name), QStringLiteral("Notes"));
  QCOMPARE(accessible(form.zpNotesButton)->text(QAccessible::Description),
           QStringLiteral("NOTES = ALT-N"));

  // A calculator key is named by its label and presses like a click.
  press(form.zpMiscellaneousButton);
  auto* seven = form.findChild<CalcKey*>(QStringLiteral("SevenButton"));
  QCOMPARE(accessible(seven)->text(QAccessible::Name), QStringLiteral("7"));
  QCOMPARE(
      accessible(form.findChild<CalcKey*>(QStringLiteral("EnterButton")))->text(QAccessible::Name),
      QStringLiteral("Enter"));
  press(seven);
  QCOMPARE(form.findChild<QLabel*>(QStringLiteral("zpCalcDisplay"))->text(), QStringLiteral("7"));

  // A panel in its grey look is unavailable and ignores the press: EDIT on a day without
  // reminders starts no edit.
  form.AppointmentsItemClick();
  CalendarPage* cal = form.calendarPage();
  QVERIFY(!cal->HasReminders(cal->SelectedDate()));
  QVERIFY(accessible(cal->EditReminderButtonPanel)->state().disabled);
  press(cal->EditReminderButtonPanel);
  QVERIFY(!form.IsEditing());
  QCOMPARE(accessible(cal->InsertReminderButtonPanel)->text(QAccessible::Name),
           QStringLiteral("INS = CREATE"));
  QVERIFY(!accessible(cal->InsertReminderButtonPanel)->state().disabled);
  press(cal->InsertReminderButtonPanel);
  QVERIFY(form.IsEditing());
  press(cal->CancelReminderButtonPanel);
  QVERIFY(!form.IsEditing());

  // The Places arrow widens and narrows the memo.
  form.PlacesItemClick();
  PlacesPage* places = form.placesPage();
  places->FramePanel->setEnabled(true);  // as after a look-up
  press(places->zpPlacesButtonImage);
  QVERIFY(places->PlacesViewExpanded());
  press(places->zpPlacesButtonImage);
  QVERIFY(!places->PlacesViewExpanded());

  press(form.DoneButtonPanel);
  QVERIFY(!form.isVisible());
}

void TestAccessibility::namesAReaderHears_data() {
  QTest::addColumn<QString>("object");
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("role");
  QTest::newRow("window") << "ZPMainForm"
                          << "Zorvik Pad" << int(QAccessible::Window);
  QTest::newRow("from currency") << "zpFromCurrencyComboBox"
                                 << "From currency" << int(QAccessible::ComboBox);
  QTest::newRow("to currency") << "zpToCurrencyComboBox"
                               << "To currency" << int(QAccessible::ComboBox);
  QTest::newRow("languages") << "zpFromToLanguageComboBox"
                             << "Languages" << int(QAccessible::ComboBox);
  QTest::newRow("distance to") << "zpToDistanceComboBox"
                               << "Distance to" << int(QAccessible::ComboBox);
  QTest::newRow("temperature from") << "zpFromTemperatureComboBox"
                                    << "Temperature from" << int(QAccessible::ComboBox);
  QTest::newRow("word to look up (editable)") << "zpLookUpComboBox"
                                              << "Word to look up" << int(QAccessible::ComboBox);
}

// The name a reader speaks is the one the control was given, not its current choice (which
// is its value) nor the window's hidden caption.
void TestAccessibility::namesAReaderHears() {
  QFETCH(QString, object);
  QFETCH(QString, name);
  QFETCH(int, role);
  Pad pad;
  pad.form->FromToItemClick();
  pad.form->lookUpPage();
  QWidget* w = object == QLatin1String("ZPMainForm") ? pad.form.get()
                                                     : pad.form->findChild<QWidget*>(object);
  QVERIFY(w);
  QAccessibleInterface* iface = accessible(w);
  QCOMPARE(int(iface->role()), role);
  QCOMPARE(iface->text(QAccessible::Name), name);
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    if (combo->isEditable()) combo->setEditText(QStringLiteral("elephant"));
    QVERIFY(!combo->currentText().isEmpty());
    QCOMPARE(iface->text(QAccessible::Value), combo->currentText());
    QCOMPARE(iface->text(QAccessible::Name), name);  // after a change of the choice as well
    QVERIFY(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
    QCOMPARE(iface->child(0)->object(), combo->view());
  }
}

void TestAccessibility::monthGridReadsDates() {
  Pad pad;
  pad.form->AppointmentsItemClick();
  CalendarPage* cal = pad.form->calendarPage();
  ZpTextGrid* grid = cal->zpDatesGrid;
  QAccessibleInterface* table = accessible(grid);
  QCOMPARE(table->role(), QAccessible::Table);
  QAccessibleTableInterface* t = table->tableInterface();
  QVERIFY(t);
  QCOMPARE(t->rowCount(), 6);
  QCOMPARE(t->columnCount(), 7);
  auto nameAt = [&](int row, int column) {
    return t->cellAt(row, column)->text(QAccessible::Name);
  };
  const int row = grid->currentRow(), column = grid->currentColumn();
  QCOMPARE(nameAt(row, column), QStringLiteral("Tuesday, February 10, 2009, today"));
  QCOMPARE(nameAt(row, column + 1), QStringLiteral("Wednesday, February 11, 2009, has reminders"));
  // The neighbour months' days say their own month.
  QCOMPARE(nameAt(5, 6), QStringLiteral("Saturday, March 7, 2009"));
  QAccessibleInterface* current = t->cellAt(row, column);
  QVERIFY(current->state().selected);
  QVERIFY(current->state().focused);
  QCOMPARE(table->focusChild(), current);
  QCOMPARE(table->indexOfChild(current), row * 7 + column);
  QCOMPARE(table->childAt(current->rect().center().x(), current->rect().center().y()), current);
  QCOMPARE(current->tableCellInterface()->table(), table);
  QCOMPARE(accessible(cal->zpDaysGrid)->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
           QStringLiteral("Sunday"));

  // The focus cell follows the arrows, also when a new month puts another date into the
  // same cell. (What the screen reader is told is checked over AT-SPI by e2e_screenreader.)
  auto focusName = [&] { return table->focusChild()->text(QAccessible::Name); };
  QTest::keyClick(grid, Qt::Key_Right);
  QCOMPARE(focusName(), QStringLiteral("Wednesday, February 11, 2009, has reminders"));
  const int cell = table->indexOfChild(table->focusChild());
  QTest::keyClick(grid, Qt::Key_PageDown);
  QCOMPARE(focusName(), QStringLiteral("Wednesday, March 11, 2009"));
  QCOMPARE(table->indexOfChild(table->focusChild()), cell);
  QVERIFY(!t->cellAt(row, column)->state().selected);
}

void TestAccessibility::tabReachesEveryTabStop_data() {
  QTest::addColumn<QString>("item");
  // Where Tab does not leave a control, by that page's own rules.
  QTest::addColumn<QStringList>("unreached");
  QTest::newRow("From / To") << QStringLiteral("FromToItem") << QStringList();
  QTest::newRow("LookUp") << QStringLiteral("LookUpItem") << QStringList();
  QTest::newRow("Math & Money") << QStringLiteral("MiscellaneousItem") << QStringList();
  QTest::newRow("Places") << QStringLiteral("PlacesItem") << QStringList();
  // Tab is swallowed by the dates grid; the memo is entered by INS and ENTER.
  QTest::newRow("Appointments") << QStringLiteral("AppointmentsItem")
                                << QStringList{QStringLiteral("zpRemindersMemo")};
  QTest::newRow("Notes") << QStringLiteral("NotesItem") << QStringList();
}

void TestAccessibility::tabReachesEveryTabStop() {
  QFETCH(QString, item);
  QFETCH(QStringList, unreached);
  Pad pad;
  // Lists and results to move through: an empty list or memo passes the focus on.
  pad.form->mathMoneyPage()->SetInvestmentListText(QStringLiteral("IBM"));
  LookUpPage* lookUp = pad.form->lookUpPage();
  lookUp->zpMainIndexTree->setCurrentItem(
      new QTreeWidgetItem(lookUp->zpMainIndexTree, QStringList{QStringLiteral("gcide")}));
  lookUp->zpResultsMemo->setPlainText(QStringLiteral("elephant"));
  pad.form->findChild<QAction*>(item)->trigger();
  QApplication::processEvents();
  QStringList stops;
  for (QWidget* w : pad.form->CurrentPage()->findChildren<QWidget*>())
    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
        !unreached.contains(w->objectName()))
      stops << w->objectName();
  QSet<QString> reached;
  for (int i = 0; i < 3 * stops.size() + 3; ++i) {
    QWidget* f = QApplication::focusWidget();
    QVERIFY(f);
    for (QWidget* w = f; w; w = w->parentWidget())
      if (stops.contains(w->objectName())) reached.insert(w->objectName());
    QTest::keyClick(f, Qt::Key_Tab);
    QApplication::processEvents();
  }
  QStringList missing;
  for (const QString& s : stops)
    if (!reached.contains(s)) missing << s;
  QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
