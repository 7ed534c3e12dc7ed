#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "ZpTestEnv.h"
#include "ZpTestFiles.h"
#include "common/ZpClock.h"
#include "common/ZpDates.h"
#include "pages/calendar/CalendarPage.h"
#include "pages/notes/NotesPage.h"
#include "shell/TZPMainForm.h"
#include "shell/TbfMessageDialog.h"
#include "shell/TzpRestoreForm.h"
#include "storage/TbfFlatFile.h"
#include "storage/ZpDataFolder.h"

namespace {

using ZpTestFiles::readAll;
using ZpTestFiles::writeAll;

const QDate kToday(2008, 9, 21);

// Shown whole by the message dialog: the lines it wraps into fit its memo.
bool fitsMessageDialog(QWidget* owner, const QString& text) {
  TbfMessageDialog dialog(owner);
  dialog.setMessage(text);
  dialog.show();
  if (!QTest::qWaitForWindowExposed(&dialog)) return false;
  QPlainTextEdit* memo = dialog.MessageMemo;
  const qreal lines = memo->document()->documentLayout()->documentSize().height();
  const qreal room = memo->viewport()->height() - 2 * memo->document()->documentMargin();
  return lines * memo->fontMetrics().lineSpacing() <= room;
}

QByteArray record(const QDate& day, const QByteArray& line) {
  return "[" + ZpDates::dateKey(day).toLatin1() + "]\r\n00=" + line + "\r\n";
}

}  // namespace

// The calendar and notes pages with their data folder changed by other programs, the daily
// copies and the Restore... item of the tray menu.
class TestDataFolder : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void othersChangesShowWithinASecond();
  void othersChangesBeforeThePagesAreShown();
  void openNoteEditIsLeftAlone();
  void openReminderEditIsLeftAlone();
  void restoreFromTheTrayMenu();
  void failedBackupIsToldOnce();
  void restoreFormShowsItsRowsWhole();
  void backupDaysSetting_data();
  void backupDaysSetting();

 private:
  void start();
  // What a sync tool does: the new file is written beside the old one under a temporary
  // name and renamed over it, by a process of its own.
  void replaceByAnotherProcess(const QString& name, const QByteArray& bytes) {
    const QString staged = m_env->root() + QStringLiteral("/staged");
    writeAll(staged, bytes);
    const QString tmp = m_env->dataFile(QStringLiteral(".syncthing.") + name + ".tmp");
    if (QStandardPaths::findExecutable(QStringLiteral("sh")).isEmpty()) {
      // Windows has no sh: the same copy and rename from this process.
      QVERIFY(QFile::copy(staged, tmp));
      QFile::remove(m_env->dataFile(name));
      QVERIFY(QFile::rename(tmp, m_env->dataFile(name)));
      return;
    }
    QCOMPARE(QProcess::execute(
                 QStringLiteral("sh"),
                 {QStringLiteral("-c"), QStringLiteral("cp \"$0\" \"$1\" && mv \"$1\" \"$2\""),
                  staged, tmp, m_env->dataFile(name)}),
             0);
  }
  void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* focused = m_form->focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key(k), mods);
  }
  QStringList notes(const QString& title) const {
    QStringList lines;
    TbfFlatFile(m_env->dataFile(QStringLiteral("NOTES"))).ReadLines(title, lines);
    return lines;
  }

  std::unique_ptr<ZpTestEnv> m_env;
  std::unique_ptr<TZPMainForm> m_form;
  CalendarPage* m_cal = nullptr;
  NotesPage* m_notes = nullptr;
};

void TestDataFolder::init() {
  ZpClock::setNow(QDateTime(kToday, QTime(10, 0)));
  m_env = std::make_unique<ZpTestEnv>();
  writeAll(m_env->dataFile(QStringLiteral("REMINDERS.FXF")), record(kToday, "Vet at 10"));
  writeAll(m_env->dataFile(QStringLiteral("NOTES.FXF")),
           "[Apple]\r\n00=red\r\n01=round\r\n[Pear]\r\n00=green\r\n");
}

void TestDataFolder::cleanup() {
  m_form.reset();
  m_env.reset();
  ZpClock::setNow(QDateTime());
}

void TestDataFolder::start() {
  m_form = std::make_unique<TZPMainForm>(TZPMainForm::Options{{}, false});
  m_cal = m_form->calendarPage();
  m_notes = m_form->notesPage();
  m_form->show();
  QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
  ZpModalStandIn::clear();
}

void TestDataFolder::othersChangesShowWithinASecond() {
  start();
  m_form->AppointmentsItemClick();
  QCOMPARE(m_cal->zpRemindersMemo->toPlainText(), QStringLiteral("Vet at 10"));
  QCOMPARE(m_notes->SelectedTitle(), QStringLiteral("Apple"));

  const QDate later = kToday.addDays(4);
  replaceByAnotherProcess(QStringLiteral("REMINDERS.FXF"),
                          record(kToday, "Vet at 11") + record(later, "Zoo"));
  replaceByAnotherProcess(QStringLiteral("NOTES.FXF"),
                          "[Apple]\r\n00=green now\r\n[Pear]\r\n00=green\r\n[Zebra]\r\n00=z\r\n");
  QTRY_VERIFY_WITH_TIMEOUT(
      m_cal->HasReminders(later) && m_cal->zpRemindersMemo->toPlainText() == "Vet at 11" &&
          m_notes->Titles().contains("Zebra") && m_notes->zpNotesMemo->toPlainText() == "green now",
      1000);
  // Shown in place: the day, the note and the focus stay where they were.
  QCOMPARE(m_cal->SelectedDate(), kToday);
  QCOMPARE(m_notes->SelectedTitle(), QStringLiteral("Apple"));
  QCOMPARE(m_form->focusWidget(), static_cast<QWidget*>(m_cal->zpDatesGrid));

  // The note shown is removed elsewhere: its neighbour is shown.
  replaceByAnotherProcess(QStringLiteral("NOTES.FXF"), "[Pear]\r\n00=green\r\n");
  QTRY_COMPARE_WITH_TIMEOUT(m_notes->Titles(), QStringList{"Pear"}, 1000);
  QCOMPARE(m_notes->SelectedTitle(), QStringLiteral("Pear"));
  QCOMPARE(m_notes->zpNotesMemo->toPlainText(), QStringLiteral("green"));
}

// The pages are built when first shown: a change made before shows in them then.
void TestDataFolder::othersChangesBeforeThePagesAreShown() {
  m_form = std::make_unique<TZPMainForm>(TZPMainForm::Options{{}, false});
  QSignalSpy changed(m_form->dataFolder(), &ZpDataFolder::fileChanged);
  const QDate later = kToday.addDays(4);
  replaceByAnotherProcess(QStringLiteral("REMINDERS.FXF"),
                          record(kToday, "Vet at 11") + record(later, "Zoo"));
  replaceByAnotherProcess(QStringLiteral("NOTES.FXF"), "[Pear]\r\n00=green\r\n");
  QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 5000);
  for (ZpPage* page : m_form->Pages())
    if (page->objectName() == "CalendarPanel" || page->objectName() == "NotesPanel")
      QVERIFY(!page->IsBuilt());
  m_form->AppointmentsItemClick();
  QCOMPARE(m_form->calendarPage()->zpRemindersMemo->toPlainText(), QStringLiteral("Vet at 11"));
  QVERIFY(m_form->calendarPage()->HasReminders(later));
  m_form->NotesItemClick();
  QCOMPARE(m_form->notesPage()->Titles(), QStringList({QStringLiteral("Pear")}));
  QCOMPARE(m_form->notesPage()->zpNotesMemo->toPlainText(), QStringLiteral("green"));
}

void TestDataFolder::openNoteEditIsLeftAlone() {
  start();
  m_form->NotesItemClick();
  key(Qt::Key_Return);
  QTest::keyClicks(m_notes->zpNotesMemo, "mine ");
  replaceByAnotherProcess(QStringLiteral("NOTES.FXF"),
                          "[Apple]\r\n00=theirs\r\n[Pear]\r\n00=green\r\n[Zebra]\r\n00=z\r\n");
  QTest::qWait(1000);
  QVERIFY(m_form->Editing);
  QCOMPARE(m_notes->zpNotesMemo->toPlainText(), QStringLiteral("mine red\nround"));
  QCOMPARE(m_notes->Titles(), (QStringList{"Apple", "Pear"}));

  // The save writes over the file as it is now: the other program's note stays.
  ZpModalStandIn::queueAnswer(QStringLiteral("Apple"));
  ZpModalStandIn::queueAnswer(true);
  key(Qt::Key_Return, Qt::ControlModifier);
  QVERIFY(!m_form->Editing);
  QCOMPARE(notes(QStringLiteral("Apple")), (QStringList{"mine red", "round"}));
  QCOMPARE(notes(QStringLiteral("Zebra")), QStringList{"z"});
  QCOMPARE(m_notes->Titles(), (QStringList{"Apple", "Pear", "Zebra"}));
  QCOMPARE(m_notes->SelectedTitle(), QStringLiteral("Apple"));
}

void TestDataFolder::openReminderEditIsLeftAlone() {
  start();
  m_form->AppointmentsItemClick();
  key(Qt::Key_Return);
  QTest::keyClicks(m_cal->zpRemindersMemo, "mine ");
  const QDate later = kToday.addDays(2);
  replaceByAnotherProcess(QStringLiteral("REMINDERS.FXF"),
                          record(kToday, "theirs") + record(later, "Zoo"));
  QTest::qWait(1000);
  QVERIFY(m_form->Editing);
  QCOMPARE(m_cal->zpRemindersMemo->toPlainText(), QStringLiteral("mine Vet at 10"));
  QVERIFY(!m_cal->HasReminders(later));

  key(Qt::Key_Return, Qt::ControlModifier);
  QVERIFY(!m_form->Editing);
  QVERIFY(m_cal->HasReminders(later));
  QStringList lines;
  m_cal->remindersFile()->ReadLines(ZpDates::dateKey(kToday), lines);
  QCOMPARE(lines, QStringList{"mine Vet at 10"});
  m_cal->remindersFile()->ReadLines(ZpDates::dateKey(later), lines);
  QCOMPARE(lines, QStringList{"Zoo"});
}

void TestDataFolder::restoreFromTheTrayMenu() {
  start();
  m_form->RestoreItem->trigger();
  QCOMPARE(ZpModalStandIn::recorded(), QStringList{"There are no backup\r\ncopies yet."});
  const QByteArray original = readAll(m_env->dataFile(QStringLiteral("NOTES.FXF")));
  m_form->NotesItemClick();
  ZpModalStandIn::queueAnswer(true);
  key(Qt::Key_Delete);  // Apple, gone by mistake
  QCOMPARE(m_notes->Titles(), QStringList{"Pear"});
  const QByteArray afterDelete = readAll(m_env->dataFile(QStringLiteral("NOTES.FXF")));

  // Not while something is edited.
  key(Qt::Key_Return);
  m_form->RestoreItem->trigger();
  QCOMPARE(ZpModalStandIn::lastRecorded(),
           QStringLiteral("Please save or cancel\r\nthe edit first."));
  key(Qt::Key_Escape);

  // Cancelled in the list: nothing changes.
  ZpModalStandIn::clear();
  m_form->RestoreItem->trigger();
  const QString day = ZpDates::dateKey(kToday);
  QCOMPARE(ZpModalStandIn::recorded(),
           QStringList{QStringLiteral("Bring back a copy:\n") + day + "  Notes"});
  QCOMPARE(readAll(m_env->dataFile(QStringLiteral("NOTES.FXF"))), afterDelete);

  m_form->LookUpItemClick();
  ZpModalStandIn::clear();
  ZpModalStandIn::queueAnswer(0);
  ZpModalStandIn::queueAnswer(true);
  m_form->RestoreItem->trigger();
  QCOMPARE(ZpModalStandIn::lastRecorded(), QStringLiteral("Bring back the\r\nNotes of\r\n") + day +
                                               "?\r\nThose of now are\r\nkept as a copy.");
  QCOMPARE(readAll(m_env->dataFile(QStringLiteral("NOTES.FXF"))), original);
  QCOMPARE(m_form->CurrentPage(), static_cast<ZpPage*>(m_notes));
  QCOMPARE(m_notes->Titles(), (QStringList{"Apple", "Pear"}));
  QCOMPARE(m_form->StatusText(), QStringLiteral("The Notes of ") + day + " are back.");

  // The file the restore replaced is listed too, and brings the restore back undone.
  ZpModalStandIn::clear();
  ZpModalStandIn::queueAnswer(0);
  ZpModalStandIn::queueAnswer(true);
  m_form->RestoreItem->trigger();
  QCOMPARE(ZpModalStandIn::recorded().first(), QStringLiteral("Bring back a copy:\n") + day +
                                                   "  10:00 am  Notes, before a restore\n" + day +
                                                   "  Notes");
  QCOMPARE(readAll(m_env->dataFile(QStringLiteral("NOTES.FXF"))), afterDelete);
  QCOMPARE(m_notes->Titles(), QStringList{"Pear"});
  const QString undo = ZpModalStandIn::lastRecorded();
  QVERIFY2(undo.contains(day + " 10:00 am?"), qPrintable(undo));

  for (const QString& text :
       {undo,
        QStringLiteral("Bring back the\r\nReminders of\r\n12/28/2026 12:58 pm?\r\nThose of "
                       "now are\r\nkept as a copy."),
        QStringLiteral("Please save or cancel\r\nthe edit first."),
        QStringLiteral("There are no backup\r\ncopies yet."),
        QStringLiteral("There are no data\r\nfiles to restore.")})
    QVERIFY2(fitsMessageDialog(m_form.get(), text), qPrintable(text));
}

void TestDataFolder::failedBackupIsToldOnce() {
  writeAll(m_env->dataFile(QStringLiteral("backups")), "not a folder");
  start();
  m_form->NotesItemClick();
  const QString told = QStringLiteral("Backup of NOTES.FXF failed: no backups folder");
  for (const char* text : {"a ", "b "}) {
    key(Qt::Key_Return);
    QTest::keyClicks(m_notes->zpNotesMemo, text);
    ZpModalStandIn::queueAnswer(QStringLiteral("Apple"));
    ZpModalStandIn::queueAnswer(true);
    key(Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(!m_form->Editing);
    QCOMPARE(m_form->StatusText(), QString(text[0] == 'a' ? told : QString()));
    m_form->NotesItemClick();  // a page change clears the line
  }
  QCOMPARE(notes(QStringLiteral("Apple")), (QStringList{"b a red", "round"}));
  const QFontMetrics fm(m_form->zpMessagePanel->font());
  QVERIFY(fm.horizontalAdvance(told) < m_form->zpMessagePanel->width() - 8);
}

void TestDataFolder::restoreFormShowsItsRowsWhole() {
  start();
  TzpRestoreForm form(m_form.get());
  QStringList rows(20, QStringLiteral("12/28/2026  Reminders"));
  rows.prepend(QStringLiteral("12/28/2026  12:58 pm  Reminders, before a restore"));
  form.setCopies(rows);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QListWidget* list = form.zpCopiesListBox;
  QVERIFY(list->verticalScrollBar()->isVisible());
  QVERIFY(list->fontMetrics().horizontalAdvance(rows.first()) + 8 <= list->viewport()->width());
  QCOMPARE(form.chosen(), 0);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  QCOMPARE(form.result(), int(TzpRestoreForm::OK));
  QCOMPARE(form.chosen(), 1);
}

void TestDataFolder::backupDaysSetting_data() {
  QTest::addColumn<QVariant>("value");
  QTest::addColumn<int>("days");
  QTest::newRow("as the setup tool writes it") << QVariant() << 7;
  QTest::newRow("off") << QVariant(0) << 0;
  QTest::newRow("thirty") << QVariant(30) << 30;
  QTest::newRow("not a number") << QVariant(QStringLiteral("seven")) << 7;
  QTest::newRow("negative") << QVariant(-3) << 0;
}

void TestDataFolder::backupDaysSetting() {
  QFETCH(QVariant, value);
  QFETCH(int, days);
  if (value.isValid()) m_env->setSetting(QStringLiteral("BackupDays"), value);
  QCOMPARE(m_env->setting(QStringLiteral("BackupDays")).toString(),
           value.isValid() ? value.toString() : QStringLiteral("7"));
  start();
  QCOMPARE(m_form->dataFolder()->backupDays(), days);
}

QTEST_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
