#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTest>

#include "ZpTestEnv.h"
#include "ZpTestFiles.h"
#include "common/ZpClock.h"
#include "common/ZpDates.h"
#include "net/dict/ZpDictConnection.h"
#include "pages/calendar/CalendarPage.h"
#include "pages/lookup/LookUpPage.h"
#include "pages/lookup/ZpResultsMemo.h"
#include "pages/notes/NotesPage.h"
#include "shell/TZPMainForm.h"
#include "shell/tasks/TzpTaskDialog.h"
#include "storage/TbfFlatFile.h"
#include "ui/ZpButtonPanel.h"
#include "ui/ZpColors.h"
#include "ui/ZpShape.h"

namespace {

const QDate kToday(2008, 9, 21);
const QString kElephant = QStringLiteral("Elephant Appreciation Day");

using ZpTestFiles::readAll;
using ZpTestFiles::writeAll;

// One program on a fixed day, its calendar page shown.
struct Pad {
  explicit Pad(const QByteArray& reminders = QByteArray(), const QDateTime& now = {}) {
    ZpClock::setNow(now.isValid() ? now : QDateTime(kToday, QTime(10, 0)));
    if (!reminders.isNull()) writeAll(env.dataFile(QStringLiteral("REMINDERS.FXF")), reminders);
    form = std::make_unique<TZPMainForm>(TZPMainForm::Options{{}, false});
    cal = form->calendarPage();
    form->AppointmentsItemClick();
    form->activateWindow();
    QApplication::processEvents();
  }
  ~Pad() { ZpClock::setNow(QDateTime()); }

  QString file() const { return env.dataFile(QStringLiteral("REMINDERS.FXF")); }
  QByteArray bytes() const { return readAll(file()); }
  void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(cal->zpDatesGrid, Qt::Key(k), m);
  }
  void memoKey(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(cal->zpRemindersMemo, Qt::Key(k), m);
  }
  void type(const QStringList& lines) {
    for (int i = 0; i < lines.size(); ++i) {
      if (i) memoKey(Qt::Key_Return);
      QTest::keyClicks(cal->zpRemindersMemo, lines[i]);
    }
  }
  void save() { memoKey(Qt::Key_Return, Qt::ControlModifier); }
  QPoint cell() const {
    return QPoint(cal->zpDatesGrid->currentColumn(), cal->zpDatesGrid->currentRow());
  }
  QPoint cellCentre(int c, int r) const { return cal->zpDatesGrid->cellRect(c, r).center(); }
  QStringList stored(const QDate& d) const {
    QStringList lines;
    cal->remindersFile()->ReadLines(ZpDates::dateKey(d), lines);
    return lines;
  }
  // CREATE EDIT DELETE SAVE CANCEL DONE, page buttons, dates grid: 1 on, 0 off.
  QString state() const {
    QString s;
    for (ZpButtonPanel* p : {cal->InsertReminderButtonPanel, cal->EditReminderButtonPanel,
                             cal->DeleteReminderButtonPanel, cal->SaveReminderButtonPanel,
                             cal->CancelReminderButtonPanel, form->DoneButtonPanel})
      s += form->ButtonEnabled(p) ? '1' : '0';
    s += form->ButtonsPanel->isEnabled() ? '1' : '0';
    s += cal->zpDatesGrid->isEnabled() ? '1' : '0';
    return s;
  }

  ZpTestEnv env;
  std::unique_ptr<TZPMainForm> form;
  CalendarPage* cal = nullptr;
};

const QByteArray kTwoDays(
    "[09/21/2008]\r\n00=Vet at 10\r\n01=\r\n[09/22/2008]\r\n00=Elephants\r\n");

}  // namespace

class TestCalendar : public QObject {
  Q_OBJECT
 private slots:
  void navigation_data();
  void navigation();
  void mouse();
  void states();
  void saveFlow();
  void cancelFlow();
  void deleteFlow();
  void capacity_data();
  void capacity();
  void memoKeys();
  void painting();
  void refusedOrMissingStore();
  void dayChange();
  void dayChangeWaitsForARunningTask();
  void noteEditLeavesTheCalendarViewing();
  void shiftEnterStoresPlainLines();
  void ownEditKeepsTheMemoAcrossPages();
};

void TestCalendar::navigation_data() {
  QTest::addColumn<QDate>("start");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QDate>("selected");
  QTest::addColumn<QPoint>("cell");
  QTest::addColumn<QString>("status");
  const QPoint any(-1, -1);
  QTest::newRow("PgDn keeps the day or takes the last")
      << QDate(2009, 1, 31) << "PgDn" << QDate(2009, 2, 28) << QPoint(6, 4) << "";
  QTest::newRow("Ctrl+PgDn is a year")
      << QDate(2008, 2, 29) << "Ctrl+PgDn" << QDate(2009, 2, 28) << any << "";
  QTest::newRow("PgUp from 31 March")
      << QDate(2008, 3, 31) << "PgUp" << QDate(2008, 2, 29) << any << "";
  QTest::newRow("Ctrl+PgUp") << QDate(2008, 2, 29) << "Ctrl+PgUp" << QDate(2007, 2, 28) << any
                             << "";
  QTest::newRow("Left on day 1") << QDate(2008, 6, 1) << "Left" << QDate(2008, 5, 31)
                                 << QPoint(6, 4) << "";
  QTest::newRow("Right on the last day")
      << QDate(2008, 6, 30) << "Right" << QDate(2008, 7, 1) << QPoint(2, 0) << "";
  QTest::newRow("Left in column 0")
      << QDate(2008, 6, 15) << "Left" << QDate(2008, 6, 14) << QPoint(6, 2) << "";
  QTest::newRow("Left in column 0, column 6 of the row outside")
      << QDate(2008, 6, 29) << "Left" << QDate(2008, 6, 28) << QPoint(6, 4) << "";
  QTest::newRow("Right in column 6")
      << QDate(2008, 6, 7) << "Right" << QDate(2008, 6, 8) << QPoint(0, 2) << "";
  QTest::newRow("Right in column 6, column 0 of the row outside")
      << QDate(2008, 9, 6) << "Right" << QDate(2008, 9, 7) << QPoint(0, 1) << "";
  QTest::newRow("Left and Right inside a row")
      << QDate(2008, 6, 17) << "Left Left Right" << QDate(2008, 6, 16) << QPoint(1, 3) << "";
  QTest::newRow("Down on 23 of 30 rebuilds on 30")
      << QDate(2008, 6, 23) << "Down" << QDate(2008, 6, 30) << QPoint(1, 5) << "";
  QTest::newRow("Down on 22 moves down")
      << QDate(2008, 6, 22) << "Down" << QDate(2008, 6, 29) << QPoint(0, 5) << "";
  QTest::newRow("Down past the month")
      << QDate(2008, 6, 24) << "Down" << QDate(2008, 7, 1) << QPoint(2, 0) << "";
  QTest::newRow("Up on day 7") << QDate(2008, 6, 7) << "Up" << QDate(2008, 5, 31) << any << "";
  QTest::newRow("Up on day 8") << QDate(2008, 6, 8) << "Up" << QDate(2008, 6, 1) << QPoint(0, 1)
                               << "";
  QTest::newRow("Home") << QDate(2008, 6, 17) << "Home" << QDate(2008, 6, 1) << any << "";
  QTest::newRow("End") << QDate(2008, 6, 17) << "End" << QDate(2008, 6, 30) << any << "";
  QTest::newRow("Backspace goes to today")
      << QDate(2011, 1, 5) << "Backspace" << kToday << QPoint(0, 3) << "";
  QTest::newRow("Tab stays") << QDate(2008, 6, 17) << "Tab" << QDate(2008, 6, 17) << any << "";
  QTest::newRow("22 September by arrow")
      << QDate(2008, 9, 21) << "Right" << QDate(2008, 9, 22) << any << kElephant;
  QTest::newRow("arrow off 22 September clears")
      << QDate(2008, 9, 21) << "Right Right" << QDate(2008, 9, 23) << any << "";
  QTest::newRow("rebuild onto 22 September shows nothing")
      << QDate(2008, 8, 22) << "PgDn" << QDate(2008, 9, 22) << any << "";
  QTest::newRow("rebuild off 22 September keeps the text")
      << QDate(2008, 9, 21) << "Right PgDn" << QDate(2008, 10, 22) << any << kElephant;
}

void TestCalendar::navigation() {
  QFETCH(QDate, start);
  QFETCH(QString, keys);
  QFETCH(QDate, selected);
  QFETCH(QPoint, cell);
  QFETCH(QString, status);
  Pad pad;
  pad.cal->ShowMonth(start);
  static const QHash<QString, int> names{
      {"PgDn", Qt::Key_PageDown}, {"PgUp", Qt::Key_PageUp}, {"Left", Qt::Key_Left},
      {"Right", Qt::Key_Right},   {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},
      {"Home", Qt::Key_Home},     {"End", Qt::Key_End},     {"Backspace", Qt::Key_Backspace},
      {"Tab", Qt::Key_Tab}};
  for (QString k : keys.split(' ')) {
    Qt::KeyboardModifiers mods;
    if (k.startsWith("Ctrl+")) {
      mods = Qt::ControlModifier;
      k = k.mid(5);
    }
    QVERIFY2(names.contains(k), qPrintable(k));
    pad.key(names[k], mods);
  }
  QCOMPARE(pad.cal->SelectedDate(), selected);
  QCOMPARE(pad.cal->DisplayedMonth, selected.month());
  QCOMPARE(pad.cal->CellDate(pad.cell().x(), pad.cell().y()), selected);
  if (cell != QPoint(-1, -1)) QCOMPARE(pad.cell(), cell);
  QCOMPARE(pad.form->StatusText(), status);
  QVERIFY(pad.cal->zpDatesGrid->hasFocus() || !pad.cal->zpDatesGrid->window()->isActiveWindow());
}

void TestCalendar::mouse() {
  Pad pad(kTwoDays);
  QCOMPARE(pad.cal->zpTitleLabel->text(), QStringLiteral("SEPTEMBER 2008"));
  QCOMPARE(pad.cal->zpDaysGrid->cell(0, 0), QStringLiteral("SUN"));
  QCOMPARE(pad.cal->zpDaysGrid->cell(6, 0), QStringLiteral("SAT"));
  // At start-up the day is selected and shown without the special-day text.
  QCOMPARE(pad.cal->zpRemindersMemo->toPlainText(), QStringLiteral("Vet at 10\n"));

  QTest::mouseClick(pad.cal->zpDatesGrid, Qt::LeftButton, {}, pad.cellCentre(0, 0));  // 31 Aug
  QCOMPARE(pad.cal->SelectedDate(), kToday);
  QTest::mouseClick(pad.cal->zpDatesGrid, Qt::LeftButton, {}, pad.cellCentre(1, 3));  // 22 Sep
  QCOMPARE(pad.cal->SelectedDate(), QDate(2008, 9, 22));
  QCOMPARE(pad.form->StatusText(), kElephant);
  QCOMPARE(pad.cal->zpRemindersMemo->toPlainText(), QStringLiteral("Elephants"));
  QTest::mouseClick(pad.cal->zpDatesGrid, Qt::LeftButton, {}, pad.cellCentre(4, 4));  // 2 Oct
  QCOMPARE(pad.cal->SelectedDate(), QDate(2008, 9, 22));
  QTest::mouseClick(pad.cal->zpDatesGrid, Qt::LeftButton, {}, pad.cellCentre(2, 3));  // 23 Sep
  QCOMPARE(pad.form->StatusText(), QString());
  QCOMPARE(pad.cal->zpRemindersMemo->toPlainText(), QString());
  // A click on the header passes the focus on to the dates.
  QTest::mouseClick(pad.cal->zpDaysGrid, Qt::LeftButton);
  QVERIFY(pad.cal->zpDaysGrid->hasFocus() == false);
}

void TestCalendar::states() {
  Pad pad(kTwoDays);
  QCOMPARE(pad.state(), QStringLiteral("01100111"));  // 21 Sep has reminders
  QCOMPARE(pad.cal->zpRemindersFrame->penColor(), ZpColors::grey());
  QVERIFY(pad.cal->zpRemindersMemo->isReadOnly());
  pad.key(Qt::Key_Right);
  pad.key(Qt::Key_Right);  // 23 Sep, none
  QCOMPARE(pad.state(), QStringLiteral("10000111"));
  pad.key(Qt::Key_Insert);
  QVERIFY(pad.form->IsEditing());
  QCOMPARE(pad.state(), QStringLiteral("00011000"));
  QCOMPARE(pad.cal->zpRemindersFrame->penColor(), ZpColors::red());
  QVERIFY(!pad.cal->zpRemindersMemo->isReadOnly());
  QVERIFY(pad.cal->zpRemindersMemo->toPlainText().isEmpty());
  // Alt shortcuts are swallowed and the grid takes no keys while editing.
  QTest::keyClick(pad.cal->zpRemindersMemo, Qt::Key_N, Qt::AltModifier);
  QCOMPARE(pad.form->CurrentPage(), static_cast<ZpPage*>(pad.cal));
  pad.memoKey(Qt::Key_Escape);
  QVERIFY(!pad.form->IsEditing());
  QCOMPARE(pad.state(), QStringLiteral("10000111"));
  // A click on a disabled panel runs nothing; a click on an enabled one does.
  QTest::mousePress(pad.cal->EditReminderButtonPanel->shape(), Qt::LeftButton);
  QTest::mouseRelease(pad.cal->EditReminderButtonPanel->shape(), Qt::LeftButton);
  QVERIFY(!pad.form->IsEditing());
  QTest::mousePress(pad.cal->InsertReminderButtonPanel->shape(), Qt::LeftButton);
  QTest::mouseRelease(pad.cal->InsertReminderButtonPanel->shape(), Qt::LeftButton);
  QVERIFY(pad.form->IsEditing());
}

void TestCalendar::saveFlow() {
  Pad pad;
  QVERIFY(!QFile::exists(pad.file()));
  pad.key(Qt::Key_Return);  // no reminders: EDIT does nothing
  QVERIFY(!pad.form->IsEditing());
  pad.key(Qt::Key_Insert);
  QVERIFY(pad.cal->zpRemindersMemo->hasFocus() || !pad.form->isActiveWindow());
  pad.type({"Vet at 10", "Bring the cat"});
  pad.save();
  QVERIFY(!pad.form->IsEditing());
  QCOMPARE(pad.bytes(), QByteArray("[09/21/2008]\r\n00=Vet at 10\r\n01=Bring the cat\r\n"));
  QVERIFY(pad.cal->HasReminders(kToday));
  QCOMPARE(pad.state(), QStringLiteral("01100111"));

  // Insert on a day with reminders edits its text; five lines cut to three stay three.
  pad.key(Qt::Key_Insert);
  QTest::keyClick(pad.cal->zpRemindersMemo, Qt::Key_End, Qt::ControlModifier);
  pad.memoKey(Qt::Key_Return);
  pad.type({"three", "four", "five"});
  pad.save();
  QCOMPARE(pad.stored(kToday).size(), 5);
  pad.key(Qt::Key_Return);
  QVERIFY(pad.form->IsEditing());
  QTest::keyClick(pad.cal->zpRemindersMemo, Qt::Key_A, Qt::ControlModifier);
  pad.type({"one", "two", "three"});
  pad.save();
  QCOMPARE(pad.stored(kToday), (QStringList{"one", "two", "three"}));

  // A paragraph the memo wraps is stored as the lines it shows.
  const QString para = QStringLiteral("word ").repeated(30).trimmed();
  pad.key(Qt::Key_Return);
  QTest::keyClick(pad.cal->zpRemindersMemo, Qt::Key_A, Qt::ControlModifier);
  pad.type({para});
  pad.save();
  const QStringList wrapped = pad.stored(kToday);
  QVERIFY(wrapped.size() >= 2);
  QCOMPARE(wrapped.join(' ').simplified(), para);

  // An emptied memo removes the record and the mark.
  pad.key(Qt::Key_Return);
  QTest::keyClick(pad.cal->zpRemindersMemo, Qt::Key_A, Qt::ControlModifier);
  pad.memoKey(Qt::Key_Delete);
  pad.save();
  QVERIFY(!pad.cal->HasReminders(kToday));
  QVERIFY(!pad.cal->remindersFile()->RecordExists(ZpDates::dateKey(kToday)));
  QCOMPARE(pad.state(), QStringLiteral("10000111"));
}

void TestCalendar::cancelFlow() {
  Pad pad(kTwoDays);
  const QByteArray before = pad.bytes();
  pad.key(Qt::Key_Return);
  QTest::keyClick(pad.cal->zpRemindersMemo, Qt::Key_A, Qt::ControlModifier);
  pad.type({"changed"});
  pad.memoKey(Qt::Key_Escape);
  QVERIFY(!pad.form->IsEditing());
  QCOMPARE(pad.cal->zpRemindersMemo->toPlainText(), QStringLiteral("Vet at 10\n"));
  QCOMPARE(pad.bytes(), before);
  QVERIFY(pad.cal->zpDatesGrid->isEnabled());

  pad.key(Qt::Key_Right);
  pad.key(Qt::Key_Right);  // 23 Sep
  pad.key(Qt::Key_Insert);
  pad.type({"never kept"});
  pad.memoKey(Qt::Key_Escape);
  QVERIFY(!pad.cal->HasReminders(QDate(2008, 9, 23)));
  QVERIFY(pad.cal->zpRemindersMemo->toPlainText().isEmpty());
  QCOMPARE(pad.bytes(), before);
}

void TestCalendar::deleteFlow() {
  Pad pad(kTwoDays);
  ZpModalStandIn::queueAnswer(false);
  pad.key(Qt::Key_Delete);
  QCOMPARE(ZpModalStandIn::lastRecorded(),
           QStringLiteral("Are you sure you want\r\nto delete this reminder?"));
  QVERIFY(pad.cal->remindersFile()->RecordExists(QStringLiteral("09/21/2008")));
  QCOMPARE(pad.cal->zpRemindersMemo->toPlainText(), QStringLiteral("Vet at 10\n"));

  ZpModalStandIn::queueAnswer(true);
  pad.key(Qt::Key_Delete);
  QCOMPARE(pad.bytes(), QByteArray("[09/22/2008]\r\n00=Elephants\r\n"));
  QVERIFY(!pad.cal->HasReminders(kToday));
  QVERIFY(pad.cal->zpRemindersMemo->toPlainText().isEmpty());
  QCOMPARE(pad.state(), QStringLiteral("10000111"));

  ZpModalStandIn::clear();
  pad.key(Qt::Key_Delete);  // nothing to delete: nothing asked
  QVERIFY(ZpModalStandIn::recorded().isEmpty());
  QVERIFY(!pad.form->IsEditing());
}

void TestCalendar::capacity_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<bool>("edits");
  QTest::newRow("55,999 bytes") << 55999 << true;
  QTest::newRow("56,000 bytes") << 56000 << false;
}

void TestCalendar::capacity() {
  QFETCH(int, size);
  QFETCH(bool, edits);
  QByteArray file("[09/01/2008]\r\n00=");
  file += QByteArray(size - file.size() - 2, 'x') + "\r\n";
  QCOMPARE(file.size(), size);
  Pad pad(file);
  ZpModalStandIn::clear();
  pad.key(Qt::Key_Insert);
  QCOMPARE(pad.form->IsEditing(), edits);
  if (edits) {
    QVERIFY(ZpModalStandIn::recorded().isEmpty());
    QCOMPARE(pad.state(), QStringLiteral("00011000"));
  } else {
    QCOMPARE(ZpModalStandIn::recorded(),
             QStringList{"The ZP Reminders file is nearly full.\r\nPlease delete at least "
                         "some\r\nsome existing Reminders."});
    QCOMPARE(pad.state(), QStringLiteral("10000111"));
  }
}

void TestCalendar::memoKeys() {
  Pad pad(kTwoDays);
  if (!QTest::qWaitForWindowActive(pad.form.get())) QSKIP("window cannot be activated here");
  // Tab while viewing returns to the grid.
  pad.cal->zpRemindersMemo->setFocus();
  pad.memoKey(Qt::Key_Tab);
  QVERIFY(pad.cal->zpDatesGrid->hasFocus());
  // Tab while editing is typed.
  pad.key(Qt::Key_Return);
  QVERIFY(pad.cal->zpRemindersMemo->hasFocus());
  pad.memoKey(Qt::Key_Tab);
  QVERIFY(pad.cal->zpRemindersMemo->hasFocus());
  QVERIFY(pad.cal->zpRemindersMemo->toPlainText().startsWith('\t'));
  // Esc while editing cancels; while viewing it hides the window.
  pad.memoKey(Qt::Key_Escape);
  QVERIFY(!pad.form->IsEditing());
  QVERIFY(pad.form->isVisible());
  pad.key(Qt::Key_Escape);
  QVERIFY(!pad.form->isVisible());
}

void TestCalendar::painting() {
  Pad pad(QByteArray("[09/24/2008]\r\n00=x\r\n"));
  auto colours = [&](int c, int r, const QRect& part = QRect()) {
    const QImage img = pad.cal->zpDatesGrid->grab().toImage();
    QRect area = pad.cal->zpDatesGrid->cellRect(c, r);
    if (part.isValid()) area = part.translated(area.topLeft());
    QSet<QRgb> seen;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) seen.insert(img.pixel(x, y) & 0xffffff);
    return seen;
  };
  const QRgb red = ZpColors::red().rgb() & 0xffffff, maroon = ZpColors::maroon().rgb() & 0xffffff;
  const QRgb navy = ZpColors::navy().rgb() & 0xffffff;
  const QRgb silver = ZpColors::silver().rgb() & 0xffffff;
  const QRect mark(35 - 9, 0, 9, 9), body(0, 9, 26, 21);
  QVERIFY(colours(0, 3).contains(red));  // today, 21 Sep
  QVERIFY(!colours(0, 3).contains(maroon));
  QVERIFY(colours(0, 0).contains(silver));  // 31 Aug
  QVERIFY(colours(1, 3).contains(navy));
  QVERIFY(colours(3, 3, mark).contains(navy));   // 24 Sep has the mark
  QVERIFY(!colours(2, 3, mark).contains(navy));  // 23 Sep has none
  QVERIFY(!colours(3, 3, body).contains(silver));
  pad.key(Qt::Key_Insert);
  QVERIFY(colours(0, 3).contains(maroon));
  QVERIFY(!colours(0, 3).contains(red));
  pad.type({"now marked"});
  pad.save();
  QVERIFY(colours(0, 3, mark).contains(navy));
}

void TestCalendar::refusedOrMissingStore() {
  {
    Pad pad;
    pad.form->SetDataDir(pad.env.dataFile(QStringLiteral("gone/away")));
    QVERIFY(pad.cal->OpenRemindersFile());
    pad.key(Qt::Key_Insert);
    pad.type({"kept in the memo"});
    pad.save();
    QCOMPARE(ZpModalStandIn::lastRecorded(),
             QStringLiteral("Unable to write to ") +
                 QDir::toNativeSeparators(pad.form->DataDir() + "/REMINDERS.FXF"));
    QVERIFY(pad.form->IsEditing());
    QCOMPARE(pad.cal->zpRemindersMemo->toPlainText(), QStringLiteral("kept in the memo"));
    QCOMPARE(pad.state(), QStringLiteral("00011000"));
    pad.memoKey(Qt::Key_Escape);
    QCOMPARE(pad.state(), QStringLiteral("10000111"));
  }
  {
    ZpTestEnv env;
    env.setSetting(QStringLiteral("DataDir"), QString());
    TZPMainForm form(TZPMainForm::Options{{}, false});
    QVERIFY(ZpModalStandIn::recorded().contains(
        QStringLiteral("Cannot open data files.\r\nDisabling ZP Calendar and ZP Notes.")));
    QVERIFY(!form.calendarPage()->remindersFile());
    QTest::keyClick(form.calendarPage()->zpDatesGrid, Qt::Key_Insert);
    QVERIFY(!form.IsEditing());
  }
}

void TestCalendar::dayChange() {
  const QByteArray file(
      "[09/21/2008]\r\n00=today's\r\n[09/22/2008]\r\n00=Vet at 10\r\n01=\r\n02=bring papers\r\n"
      "[09/25/2008]\r\n00=after sleep\r\n");
  Pad pad(file, QDateTime(kToday, QTime(23, 59)));
  auto popups = [] {
    QStringList out;
    for (const QString& r : ZpModalStandIn::recorded())
      if (r.startsWith(QLatin1String("ZP Reminder: "))) out << r;
    return out;
  };
  QVERIFY(popups().isEmpty());  // none at start-up
  pad.cal->ShowMonth(QDate(2009, 3, 3));

  pad.form->zpTimerTimer();  // same day: nothing
  QCOMPARE(pad.cal->SelectedDate(), QDate(2009, 3, 3));

  ZpClock::setNow(QDateTime(QDate(2008, 9, 22), QTime(0, 0, 30)));
  pad.form->zpTimerTimer();
  QCOMPARE(pad.cal->SelectedDate(), QDate(2008, 9, 22));
  QCOMPARE(pad.form->LastDate, QStringLiteral("9/22/2008"));
  QCOMPARE(popups(), QStringList{"ZP Reminder: 9/22/2008\nVet at 10\n\nbring papers"});
  QCOMPARE(pad.cal->zpRemindersMemo->toPlainText(), QStringLiteral("Vet at 10\n\nbring papers"));
  // Reaching 22 September by the day change is a rebuild: no special-day text. (The update
  // check that follows may report on the status line.)
  QVERIFY(pad.form->StatusText() != QLatin1String("Elephant Appreciation Day"));
  pad.form->zpTimerTimer();
  QCOMPARE(popups().size(), 1);

  // While editing nothing happens; the first tick after it moves on.
  pad.key(Qt::Key_Right);  // 23 Sep
  pad.key(Qt::Key_Insert);
  ZpClock::setNow(QDateTime(QDate(2008, 9, 25), QTime(0, 1)));  // slept over two days
  pad.form->zpTimerTimer();
  QCOMPARE(pad.cal->SelectedDate(), QDate(2008, 9, 23));
  QCOMPARE(popups().size(), 1);
  pad.memoKey(Qt::Key_Escape);
  pad.form->zpTimerTimer();
  QCOMPARE(pad.cal->SelectedDate(), QDate(2008, 9, 25));
  QCOMPARE(popups().size(), 2);
  QCOMPARE(popups().last(), QStringLiteral("ZP Reminder: 9/25/2008\nafter sleep"));

  // A day without reminders: the calendar moves, no popup.
  ZpClock::setNow(QDateTime(QDate(2008, 9, 26), QTime(0, 1)));
  pad.form->hide();
  pad.form->zpTimerTimer();
  QCOMPARE(pad.cal->SelectedDate(), QDate(2008, 9, 26));
  QCOMPARE(popups().size(), 2);
}

// The minute's tick that finds a new day during a network task: its popup and the update
// check wait until the task has ended, so that "Please Wait..." closes with its task.
void TestCalendar::dayChangeWaitsForARunningTask() {
  QTcpServer silent;  // takes the connection and never answers: the task lasts its time-out
  QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
  ZpDictConnection::setReadTimeoutMs(400);
  ZpTestEnv env;
  env.setSetting(QStringLiteral("DictServer"),
                 QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
  writeAll(env.dataFile(QStringLiteral("REMINDERS.FXF")), "[09/22/2008]\r\n00=Vet at 10\r\n");
  ZpClock::setNow(QDateTime(kToday, QTime(23, 59)));
  TZPMainForm form(TZPMainForm::Options{{}, false});
  auto popups = [] {
    int n = 0;
    for (const QString& r : ZpModalStandIn::recorded())
      n += r.startsWith(QLatin1String("ZP Reminder: 9/22/2008"));
    return n;
  };
  int popupsInTask = -1;
  bool taskRan = false;
  QTimer::singleShot(100, &form, [&] {
    taskRan = form.findChild<TzpTaskDialog*>() != nullptr;
    ZpClock::setNow(QDateTime(kToday.addDays(1), QTime(0, 0, 30)));
    form.zpTimerTimer();
    popupsInTask = popups();
  });
  form.RunDictTask(QStringLiteral("STATUS"), {}, {}, form.lookUpPage()->zpResultsMemo);
  ZpDictConnection::setReadTimeoutMs(ZpDictConnection::kDefaultReadTimeoutMs);
  QVERIFY(taskRan);
  QCOMPARE(popupsInTask, 0);
  QCOMPARE(form.LastDate, QStringLiteral("9/21/2008"));
  QTRY_COMPARE(popups(), 1);
  QCOMPARE(form.LastDate, QStringLiteral("9/22/2008"));
  QCOMPARE(form.calendarPage()->SelectedDate(), QDate(2008, 9, 22));
  ZpClock::setNow(QDateTime());
}

void TestCalendar::noteEditLeavesTheCalendarViewing() {
  // A note being edited while the calendar is looked at through the tray menu: the
  // calendar shows and keeps its viewing state, and its keys neither take nor end the edit.
  Pad pad(kTwoDays);
  NotesPage* notes = pad.form->notesPage();
  pad.form->NotesItem->trigger();
  QTest::keyClick(notes->zpNotesListBox, Qt::Key_Insert);
  QVERIFY(pad.form->IsEditing());
  QTest::keyClicks(notes->zpNotesMemo, "draft");
  pad.form->AppointmentsItem->trigger();
  pad.key(Qt::Key_Right);  // 22 Sep, with reminders
  QCOMPARE(pad.cal->SelectedDate(), QDate(2008, 9, 22));
  QVERIFY(pad.cal->zpRemindersMemo->isReadOnly());
  QCOMPARE(pad.cal->zpRemindersFrame->penColor(), ZpColors::grey());
  QCOMPARE(pad.state(), QStringLiteral("00000001"));  // commands, page buttons, DONE locked
  pad.key(Qt::Key_Left);
  pad.memoKey(Qt::Key_Return, Qt::ControlModifier);
  pad.memoKey(Qt::Key_Escape);
  QVERIFY(pad.form->IsEditing());
  QCOMPARE(pad.stored(kToday), QStringList({"Vet at 10", ""}));
  pad.form->NotesItem->trigger();
  QCOMPARE(notes->zpNotesMemo->toPlainText(), QStringLiteral("draft"));
  QVERIFY(!notes->zpNotesMemo->isReadOnly());
  QTest::keyClick(notes->zpNotesMemo, Qt::Key_Escape);
  QVERIFY(!pad.form->IsEditing());
  pad.form->AppointmentsItem->trigger();
  QCOMPARE(pad.state(), QStringLiteral("01100111"));
}

void TestCalendar::shiftEnterStoresPlainLines() {
  // Shift+Enter breaks the line inside its paragraph; it is stored as a line of its own,
  // and the file stays in its single-byte encoding.
  Pad pad;
  pad.key(Qt::Key_Insert);
  QTest::keyClicks(pad.cal->zpRemindersMemo, "Vet");
  pad.memoKey(Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(pad.cal->zpRemindersMemo, "at 10");
  pad.save();
  QCOMPARE(pad.bytes(), QByteArray("[09/21/2008]\r\n00=Vet\r\n01=at 10\r\n"));
}

void TestCalendar::ownEditKeepsTheMemoAcrossPages() {
  // Back on the page through the tray menu while its day is edited: typing goes on.
  Pad pad;
  pad.key(Qt::Key_Insert);
  QTest::keyClicks(pad.cal->zpRemindersMemo, "Vet");
  pad.form->NotesItem->trigger();
  QVERIFY(pad.form->IsEditing());
  NotesPage* notes = pad.form->notesPage();
  for (ZpButtonPanel* p : {notes->InsertNoteButtonPanel, notes->EditNoteButtonPanel,
                           notes->DeleteNoteButtonPanel, pad.form->DoneButtonPanel})
    QVERIFY2(!pad.form->ButtonEnabled(p), qPrintable(p->objectName()));
  pad.form->AppointmentsItem->trigger();
  QCOMPARE(pad.form->focusWidget(), static_cast<QWidget*>(pad.cal->zpRemindersMemo));
  QCOMPARE(pad.state(), QStringLiteral("00011000"));
  pad.save();
  QCOMPARE(pad.stored(kToday), QStringList({"Vet"}));
  pad.form->NotesItem->trigger();
  QVERIFY(pad.form->ButtonEnabled(notes->InsertNoteButtonPanel));
  QVERIFY(pad.form->ButtonEnabled(pad.form->DoneButtonPanel));
}

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
