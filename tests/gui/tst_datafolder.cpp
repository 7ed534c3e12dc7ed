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
#include "shell/TzpRestoreForm.h"
#include "storage/TbfFlatFile.h"
#include "storage/ZpDataFolder.h"
#include "ui/TbfMessageDialog.h"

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
  void othersChangesWhileHiddenShowWhenShownAgain();
  void changesOfTheSameSizeAreSeen();
  void openNoteEditIsLeftAlone();
  void openReminderEditIsLeftAlone_data();
  void openReminderEditIsLeftAlone();
  void unchangedSaveKeepsOthersChange_data();
  void unchangedSaveKeepsOthersChange();
  void deleteQuestionActsOnItsNote();
  void refreshKeepsTheReadersPlace();
  void halfWrittenFileIsNeverTheTruth();
  void conflictCopiesAreToldAndOffered();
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

// Hidden after a show, the window still takes in another copy's saves: shown again, it shows
// them at once.
void TestDataFolder::othersChangesWhileHiddenShowWhenShownAgain() {
  start();
  m_form->NotesItemClick();
  QCOMPARE(m_notes->SelectedTitle(), QStringLiteral("Apple"));
  key(Qt::Key_Escape);
  QVERIFY(!m_form->isVisible());
  QSignalSpy changed(m_form->dataFolder(), &ZpDataFolder::fileChanged);
  replaceByAnotherProcess(QStringLiteral("NOTES.FXF"),
                          "[Apple]\r\n00=green now\r\n[Pear]\r\n00=green\r\n");
  QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 5000);
  m_form->ShowAndFocus();
  QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
  QCOMPARE(m_notes->SelectedTitle(), QStringLiteral("Apple"));
  QCOMPARE(m_notes->zpNotesMemo->toPlainText(), QStringLiteral("green now"));
}

// Start-up only looks at the files' stamps. Another copy's save of the same size soon after is
// seen, and so is one made later in place with the file's old time put back.
void TestDataFolder::changesOfTheSameSizeAreSeen() {
  m_form = std::make_unique<TZPMainForm>(TZPMainForm::Options{{}, false});
  QSignalSpy changed(m_form->dataFolder(), &ZpDataFolder::fileChanged);
  const QString path = m_env->dataFile(QStringLiteral("NOTES.FXF"));
  replaceByAnotherProcess(QStringLiteral("NOTES.FXF"),
                          "[Apple]\r\n00=RED\r\n01=round\r\n[Pear]\r\n00=green\r\n");
  auto notesChanges = [&] {
    return std::count_if(changed.cbegin(), changed.cend(),
                         [&](const QList<QVariant>& args) { return args.value(0) == path; });
  };
  QTRY_COMPARE_WITH_TIMEOUT(notesChanges(), 1, 5000);
  QCOMPARE(changed.count(), 1);  // the reminders, untouched, are no news
  m_form->NotesItemClick();
  QCOMPARE(m_form->notesPage()->zpNotesMemo->toPlainText(), QStringLiteral("RED\nround"));

  QTest::qWait(3100);  // past any file system's tick: the stamps alone tell
  QFile f(path);
  QVERIFY(f.open(QIODevice::ReadWrite));
  const QDateTime time = f.fileTime(QFileDevice::FileModificationTime);
  QVERIFY(f.seek(12));
  f.write("B");
  QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
  f.close();
  QTRY_COMPARE_WITH_TIMEOUT(notesChanges(), 2, 5000);
  QCOMPARE(m_form->notesPage()->zpNotesMemo->toPlainText(), QStringLiteral("BED\nround"));
}

void TestDataFolder::openNoteEditIsLeftAlone() {
  start();
  m_form->NotesItemClick();
  key(Qt::Key_Return);
  QTest::keyClicks(m_notes->zpNotesMemo, "mine ");
  replaceByAnotherProcess(QStringLiteral("NOTES.FXF"),
                          "[Apple]\r\n00=theirs\r\n[Pear]\r\n00=green\r\n[Zebra]\r\n00=z\r\n");
  QTest::qWait(1000);
  QVERIFY(m_form->IsEditing());
  QCOMPARE(m_notes->zpNotesMemo->toPlainText(), QStringLiteral("mine red\nround"));
  QCOMPARE(m_notes->Titles(), (QStringList{"Apple", "Pear"}));

  // The note was changed elsewhere meanwhile: the save asks, and keeping both keeps the
  // other text as a note of its own; the other program's new note stays.
  ZpModalStandIn::clear();
  ZpModalStandIn::queueAnswer(QStringLiteral("Apple"));
  ZpModalStandIn::queueAnswer(true);
  ZpModalStandIn::queueAnswer(2);
  key(Qt::Key_Return, Qt::ControlModifier);
  QVERIFY(!m_form->IsEditing());
  QCOMPARE(ZpModalStandIn::lastRecorded(),
           QStringLiteral("This note was changed\r\nelsewhere while you\r\nedited it."));
  QCOMPARE(notes(QStringLiteral("Apple")), (QStringList{"mine red", "round"}));
  QCOMPARE(notes(QStringLiteral("Apple (changed elsewhere)")), QStringList{"theirs"});
  QCOMPARE(notes(QStringLiteral("Zebra")), QStringList{"z"});
  QCOMPARE(m_notes->Titles(), (QStringList{"Apple", "Apple (changed elsewhere)", "Pear", "Zebra"}));
  QCOMPARE(m_notes->SelectedTitle(), QStringLiteral("Apple"));
}

void TestDataFolder::openReminderEditIsLeftAlone_data() {
  QTest::addColumn<int>("choice");
  QTest::addColumn<QStringList>("kept");
  QTest::newRow("keep mine") << 0 << QStringList{"mine Vet at 10"};
  QTest::newRow("take theirs") << 1 << QStringList{"theirs"};
  QTest::newRow("keep both") << 2 << QStringList{"mine Vet at 10", "theirs"};
  QTest::newRow("cancel: go on editing") << -1 << QStringList{"theirs"};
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
  QVERIFY(m_form->IsEditing());
  QCOMPARE(m_cal->zpRemindersMemo->toPlainText(), QStringLiteral("mine Vet at 10"));
  QVERIFY(!m_cal->HasReminders(later));

  QFETCH(int, choice);
  QFETCH(QStringList, kept);
  ZpModalStandIn::clear();
  ZpModalStandIn::queueAnswer(choice);
  key(Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(ZpModalStandIn::recorded(),
           QStringList{"This day's reminders\r\nwere changed elsewhere\r\nwhile you edited them."});
  QCOMPARE(m_form->IsEditing(), choice < 0);
  if (choice >= 0) {
    QCOMPARE(m_cal->zpRemindersMemo->toPlainText(), kept.join('\n'));
    QVERIFY(m_cal->HasReminders(later));
  }
  QStringList lines;
  m_cal->remindersFile()->ReadLines(ZpDates::dateKey(kToday), lines);
  QCOMPARE(lines, kept);
  m_cal->remindersFile()->ReadLines(ZpDates::dateKey(later), lines);
  QCOMPARE(lines, QStringList{"Zoo"});
}

// A day or note opened for editing and saved unchanged writes nothing: what another copy
// wrote meanwhile, also a removal, stays as it is.
void TestDataFolder::unchangedSaveKeepsOthersChange_data() {
  QTest::addColumn<bool>("notesPage");
  QTest::addColumn<QByteArray>("theirs");
  QTest::newRow("day rewritten") << false << record(kToday, "new 3");
  QTest::newRow("day deleted") << false << record(kToday.addDays(1), "other day");
  QTest::newRow("note rewritten") << true
                                  << QByteArray("[Apple]\r\n00=new\r\n[Pear]\r\n00=green\r\n");
  QTest::newRow("note deleted") << true << QByteArray("[Pear]\r\n00=green\r\n");
}

void TestDataFolder::unchangedSaveKeepsOthersChange() {
  QFETCH(bool, notesPage);
  QFETCH(QByteArray, theirs);
  writeAll(m_env->dataFile(QStringLiteral("REMINDERS.FXF")),
           "[" + ZpDates::dateKey(kToday).toLatin1() + "]\r\n00=old one\r\n01=old two\r\n");
  start();
  const QString name = notesPage ? QStringLiteral("NOTES.FXF") : QStringLiteral("REMINDERS.FXF");
  notesPage ? m_form->NotesItemClick() : m_form->AppointmentsItemClick();
  key(Qt::Key_Return);
  QVERIFY(m_form->IsEditing());
  replaceByAnotherProcess(name, theirs);
  QTest::qWait(2 * ZpDataFolder::kSettleMs);
  ZpModalStandIn::queueAnswer(QStringLiteral("Apple"));
  ZpModalStandIn::queueAnswer(true);
  key(Qt::Key_Return, Qt::ControlModifier);
  QVERIFY(!m_form->IsEditing());
  QCOMPARE(readAll(m_env->dataFile(name)), theirs);
  QTRY_VERIFY_WITH_TIMEOUT(notesPage
                               ? m_notes->Titles().contains("Apple") == theirs.contains("Apple")
                               : m_cal->HasReminders(kToday) == theirs.contains("new 3"),
                           1000);
}

// The refresh runs while "delete this note?" is open and the note asked about is gone:
// OK deletes that note or nothing, never the one shown in its place.
void TestDataFolder::deleteQuestionActsOnItsNote() {
  start();
  m_form->NotesItemClick();
  QCOMPARE(m_notes->SelectedTitle(), QStringLiteral("Apple"));
  ZpModalStandIn::whileNextAsked([this] {
    replaceByAnotherProcess(QStringLiteral("NOTES.FXF"), "[Pear]\r\n00=green\r\n");
    QTest::qWait(1000);
  });
  ZpModalStandIn::queueAnswer(true);
  key(Qt::Key_Delete);
  QCOMPARE(ZpModalStandIn::recorded().first(),
           QStringLiteral("Are you sure you want\r\nto delete this note?"));
  QCOMPARE(notes(QStringLiteral("Pear")), QStringList{"green"});
  QCOMPARE(m_notes->Titles(), QStringList{"Pear"});
}

void TestDataFolder::refreshKeepsTheReadersPlace() {
  QByteArray longNote = "[Apple]\r\n";
  for (int i = 0; i < 60; ++i)
    longNote += "0" + QByteArray::number(i) + "=line " + QByteArray::number(i) + "\r\n";
  writeAll(m_env->dataFile(QStringLiteral("NOTES.FXF")), longNote + "[Pear]\r\n00=green\r\n");
  start();
  m_form->NotesItemClick();
  QScrollBar* bar = m_notes->zpNotesMemo->verticalScrollBar();
  QVERIFY(bar->maximum() > 10);
  bar->setValue(bar->maximum() / 2);
  const int place = bar->value();
  // Another note changes: the reader stays where they were.
  replaceByAnotherProcess(QStringLiteral("NOTES.FXF"), longNote + "[Pear]\r\n00=ripe\r\n");
  QTRY_COMPARE_WITH_TIMEOUT(notes(QStringLiteral("Pear")), QStringList{"ripe"}, 1000);
  QTest::qWait(3 * ZpDataFolder::kSettleMs);
  QCOMPARE(m_notes->SelectedTitle(), QStringLiteral("Apple"));
  QCOMPARE(bar->value(), place);
  // The shown note itself changes: it is shown afresh.
  replaceByAnotherProcess(QStringLiteral("NOTES.FXF"),
                          "[Apple]\r\n00=short\r\n[Pear]\r\n00=ripe\r\n");
  QTRY_COMPARE_WITH_TIMEOUT(m_notes->zpNotesMemo->toPlainText(), QStringLiteral("short"), 1500);
}

// Another program writes the notes file in place, with a pause half way: neither the list
// nor a save in that gap takes the half file for the notes.
void TestDataFolder::halfWrittenFileIsNeverTheTruth() {
  start();
  m_form->NotesItemClick();
  const QByteArray whole =
      "[Apple]\r\n00=red\r\n01=round\r\n[Banana]\r\n00=yellow\r\n[Pear]\r\n00=green\r\n";
  const QByteArray half = whole.left(whole.indexOf("[Banana]") + 5);  // ends in "[Bana"
  // Into the file as it is, not by a rename, as a tool that writes in place does.
  auto writeInPlace = [&](qsizetype bytes) {
    QFile f(m_env->dataFile(QStringLiteral("NOTES.FXF")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(whole.left(bytes)), bytes);
  };
  writeInPlace(half.size());
  QTest::qWait(1000);
  QCOMPARE(m_notes->Titles(), (QStringList{"Apple", "Pear"}));
  QCOMPARE(m_notes->zpNotesMemo->toPlainText(), QStringLiteral("red\nround"));
  key(Qt::Key_Return);
  QTest::keyClicks(m_notes->zpNotesMemo, "ripe ");

  // The save in the gap is refused, and the edit stays to be saved again.
  ZpModalStandIn::clear();
  ZpModalStandIn::queueAnswer(QStringLiteral("Apple"));
  ZpModalStandIn::queueAnswer(true);
  key(Qt::Key_Return, Qt::ControlModifier);
  QVERIFY(m_form->IsEditing());
  QCOMPARE(ZpModalStandIn::lastRecorded(),
           QStringLiteral("Unable to write to ") +
               QDir::toNativeSeparators(m_env->dataFile(QStringLiteral("NOTES.FXF"))));
  QCOMPARE(readAll(m_env->dataFile(QStringLiteral("NOTES.FXF"))), half);

  writeInPlace(whole.size());
  ZpModalStandIn::queueAnswer(QStringLiteral("Apple"));
  ZpModalStandIn::queueAnswer(true);
  key(Qt::Key_Return, Qt::ControlModifier);
  QVERIFY(!m_form->IsEditing());
  QCOMPARE(notes(QStringLiteral("Apple")), (QStringList{"ripe red", "round"}));
  QCOMPARE(notes(QStringLiteral("Banana")), QStringList{"yellow"});
  QCOMPARE(notes(QStringLiteral("Pear")), QStringList{"green"});
  QTRY_COMPARE_WITH_TIMEOUT(m_notes->Titles(), (QStringList{"Apple", "Banana", "Pear"}), 1000);
}

// A sync tool moved this computer's version aside and put the other's in place: the user is
// told once which notes are only in the copy, and Restore... offers it first.
void TestDataFolder::conflictCopiesAreToldAndOffered() {
  start();
  m_form->NotesItemClick();
  const QByteArray mine = readAll(m_env->dataFile(QStringLiteral("NOTES.FXF")));
  const QString copyName = QStringLiteral("NOTES.sync-conflict-20080921-095900-ABCDEF7.FXF");
  QVERIFY(QFile::rename(m_env->dataFile(QStringLiteral("NOTES.FXF")), m_env->dataFile(copyName)));
  replaceByAnotherProcess(QStringLiteral("NOTES.FXF"), "[Apple]\r\n00=theirs\r\n");
  const QString told = QStringLiteral("A sync tool kept a conflict copy of NOTES.FXF:\r\n") +
                       copyName +
                       "\r\nOnly there: Pear.\r\nDifferent there: Apple.\r\n"
                       "Restore... offers it.";
  QTRY_COMPARE_WITH_TIMEOUT(ZpModalStandIn::recorded(), QStringList{told}, 1500);
  QTRY_COMPARE_WITH_TIMEOUT(m_notes->Titles(), QStringList{"Apple"}, 1000);
  // Told once.
  replaceByAnotherProcess(QStringLiteral("NOTES.FXF"), "[Apple]\r\n00=theirs again\r\n");
  QTRY_COMPARE_WITH_TIMEOUT(m_notes->zpNotesMemo->toPlainText(), QStringLiteral("theirs again"),
                            1500);
  QCOMPARE(ZpModalStandIn::recorded(), QStringList{told});

  ZpModalStandIn::clear();
  ZpModalStandIn::queueAnswer(0);
  ZpModalStandIn::queueAnswer(true);
  m_form->RestoreItem->trigger();
  const QStringList asked = ZpModalStandIn::recorded();
  QVERIFY2(asked.first().startsWith(
               QStringLiteral("Bring back a copy:\n") +
               ZpDates::dateKey(QFileInfo(m_env->dataFile(copyName)).lastModified().date())),
           qPrintable(asked.first()));
  QVERIFY2(asked.first().section('\n', 1, 1).endsWith(QStringLiteral("Notes, conflict copy")),
           qPrintable(asked.first()));
  QCOMPARE(readAll(m_env->dataFile(QStringLiteral("NOTES.FXF"))), mine);
  QCOMPARE(m_notes->Titles(), (QStringList{"Apple", "Pear"}));
  QVERIFY(QFile::exists(m_env->dataFile(copyName)));
  QVERIFY(fitsMessageDialog(m_form.get(), asked.last()));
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
    QVERIFY(!m_form->IsEditing());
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
