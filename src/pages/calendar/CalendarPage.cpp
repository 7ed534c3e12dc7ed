#include "pages/calendar/CalendarPage.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include "common/ZpClock.h"
#include "common/ZpDates.h"
#include "pages/calendar/ZpTextGrid.h"
#include "storage/TbfFlatFile.h"
#include "ui/TzpPopUpForm.h"
#include "ui/ZpButtonPanel.h"
#include "ui/ZpColors.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpHost.h"
#include "ui/ZpShape.h"

namespace {
const QString kElephantDay = QStringLiteral("Elephant Appreciation Day");
const QChar kMark(0x00A4);  // the currency sign, code 164 of Windows-1252

// The system's short date with the full year (9/22/2008 on a U.S. English system).
QString shortDate(const QDate& d) {
  QString fmt = QLocale::system().dateFormat(QLocale::ShortFormat);
  if (!fmt.contains(QLatin1String("yyyy"))) fmt.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  return QLocale::system().toString(d, fmt);
}
}  // namespace

CalendarPage::CalendarPage(ZpHost* form, QWidget* parent)
    : ZpPage(form, QStringLiteral("CalendarPanel"), QPoint(8, 8), parent) {}

void CalendarPage::BuildControls() {
  zpCalendarPanel = new QFrame(this);
  zpCalendarPanel->setObjectName(QStringLiteral("zpCalendarPanel"));
  zpCalendarPanel->setGeometry(5, 5, 255, 233);
  zpCalendarPanel->setFrameShape(QFrame::Box);
  zpCalendarPanel->setLineWidth(1);

  zpTitleLabel = new QLabel(zpCalendarPanel);
  zpTitleLabel->setObjectName(QStringLiteral("zpTitleLabel"));
  zpTitleLabel->setGeometry(1, 1, 253, 20);
  zpTitleLabel->setAlignment(Qt::AlignCenter);
  zpTitleLabel->setFont(ZpForms::arial(19, true));
  ZpForms::setTextColor(zpTitleLabel, ZpColors::navy());

  zpDaysGrid = new ZpTextGrid(QStringLiteral("zpDaysGrid"), 7, 1, 35, 24, zpCalendarPanel);
  zpDaysGrid->move(5, 21);
  zpDaysGrid->setFont(ZpForms::arial(13, true));
  zpDaysGrid->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  ZpForms::setTextColor(zpDaysGrid, ZpColors::navy());
  zpDaysGrid->drawCell = [this](QPainter& p, int c, int r, const QRect& rect, bool f) {
    AnyGridDrawCell(zpDaysGrid, p, c, r, rect, f);
  };
  zpDaysGrid->entered = [this] { zpDatesGrid->setFocus(); };
  zpDaysGrid->cellName = [](int c, int) { return QLocale::system().dayName(c == 0 ? 7 : c); };

  zpDatesGrid = new ZpTextGrid(QStringLiteral("zpDatesGrid"), 7, 6, 35, 30, zpCalendarPanel);
  zpDatesGrid->move(5, 232 - 180);
  zpDatesGrid->setFont(ZpForms::arial(16, true));
  zpDatesGrid->setWantsTab(true);
  ZpForms::setTextColor(zpDatesGrid, ZpColors::navy());
  zpDatesGrid->drawCell = [this](QPainter& p, int c, int r, const QRect& rect, bool f) {
    AnyGridDrawCell(zpDatesGrid, p, c, r, rect, f);
  };
  zpDatesGrid->selectCell = [this](int c, int r) { return zpDatesGridSelectCell(c, r); };
  zpDatesGrid->keyDown = [this](QKeyEvent* e) { return zpDatesGridKeyDown(e); };
  zpDatesGrid->entered = [this] { zpDatesGridEnter(); };
  zpDatesGrid->cellName = [this](int c, int r) { return CellSpokenName(c, r); };
  zpDatesGrid->installEventFilter(this);

  zpReminderPanel = new QWidget(this);
  zpReminderPanel->setObjectName(QStringLiteral("zpReminderPanel"));
  zpReminderPanel->setGeometry(273, 5, 284, 233);
  zpRemindersFrame = new ZpShape(zpReminderPanel, ZpColors::grey(), 2);
  zpRemindersFrame->setObjectName(QStringLiteral("zpRemindersFrame"));
  zpRemindersFrame->setGeometry(zpReminderPanel->rect());
  zpRemindersFrame->setAttribute(Qt::WA_TransparentForMouseEvents);

  zpRemindersMemo = new QPlainTextEdit(zpReminderPanel);
  zpRemindersMemo->setObjectName(QStringLiteral("zpRemindersMemo"));
  zpRemindersMemo->setGeometry(2, 2, 280, 228);
  zpRemindersMemo->setFrameShape(QFrame::NoFrame);
  zpRemindersMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  zpRemindersMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  zpRemindersMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  zpRemindersMemo->setTabChangesFocus(false);
  zpRemindersMemo->setReadOnly(true);
  // The page's own colour shows through, whichever the window has now.
  ZpForms::setBase(zpRemindersMemo, Qt::transparent);
  zpRemindersMemo->viewport()->setAutoFillBackground(false);
  zpRemindersMemo->installEventFilter(this);

  InsertReminderButtonPanel =
      AddPanel(QStringLiteral("InsertReminderButtonPanel"), QStringLiteral("INS = CREATE"), 5, 83);
  EditReminderButtonPanel =
      AddPanel(QStringLiteral("EditReminderButtonPanel"), QStringLiteral("ENTER = EDIT"), 91, 83);
  DeleteReminderButtonPanel = AddPanel(QStringLiteral("DeleteReminderButtonPanel"),
                                       QStringLiteral("DEL = DELETE"), 177, 83);
  SaveReminderButtonPanel = AddPanel(QStringLiteral("SaveReminderButtonPanel"),
                                     QStringLiteral("Ctrl-ENTER = SAVE"), 272, 109);
  CancelReminderButtonPanel = AddPanel(QStringLiteral("CancelReminderButtonPanel"),
                                       QStringLiteral("ESC = CANCEL"), 470, 87);
}

void CalendarPage::ApplyKeptState() {
  // The index and the day shown come from one reading of the file.
  const TbfFlatFile::ReadScope readOnce;
  if (m_indexKept) LoadReminderIndex();
  WriteDayNames();
  if (m_monthToShow.isValid()) ShowMonth(m_monthToShow);
}

CalendarPage::~CalendarPage() = default;

ZpButtonPanel* CalendarPage::AddPanel(const QString& name, const QString& caption, int left,
                                      int width) {
  auto* panel = new ZpButtonPanel(name, caption, this);
  panel->setGeometry(left, 242, width, 23);
  form()->AddButtonPanel(panel);
  return panel;
}

// ---------------------------------------------------------------------------------------
// Store

bool CalendarPage::OpenRemindersFile() {
  m_remindersFile.reset();
  // Without a data directory there is no place for the file; never fall back to the
  // working directory or the file-system root.
  if (form()->DataDir().trimmed().isEmpty()) return false;
  m_remindersFile =
      std::make_unique<TbfFlatFile>(QDir(form()->DataDir()).filePath(QStringLiteral("REMINDERS")));
  return true;
}

bool CalendarPage::LoadReminderIndex() {
  m_index.clear();
  if (!m_remindersFile) return false;
  // Reads never fail: before the page is built, the index waits for it.
  m_indexKept = !IsBuilt();
  if (m_indexKept) return true;
  try {
    QStringList names;
    m_remindersFile->ReadRecordNames(names);
    m_index.load(names);
  } catch (const std::exception&) {
    m_index.clear();
    return false;
  }
  return true;
}

bool CalendarPage::HasReminders(const QDate& date) const {
  return m_index.contains(ZpDates::dateKey(date));
}

void CalendarPage::ShowReminders(int column, int row) {
  ZpForms::setTextColor(zpRemindersMemo, Qt::black);
  QStringList lines;
  if (m_remindersFile) m_remindersFile->ReadLines(ZpDates::dateKey(CellDate(column, row)), lines);
  zpRemindersMemo->setPlainText(lines.join(QLatin1Char('\n')));
  zpRemindersMemo->document()->setModified(false);
  m_shownLines = lines;
  zpRemindersMemo->moveCursor(QTextCursor::Start);
  // Painted with the rest of the step: a repaint of its own would paint the grid twice.
  zpRemindersMemo->update();
  if (!FillingCalendar) zpDatesGrid->setFocus();
}

QStringList CalendarPage::MemoLines() const {
  QStringList out;
  QTextDocument* doc = zpRemindersMemo->document();
  auto* layout = qobject_cast<QPlainTextDocumentLayout*>(doc->documentLayout());
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    const QString text = b.text();
    if (layout) layout->ensureBlockLayout(b);
    QTextLayout* tl = b.layout();
    // A Shift+Enter break is a line of its own, never a character in the stored line.
    if (!tl || tl->lineCount() <= 1 || zpRemindersMemo->viewport()->width() <= 0) {
      out << text.split(QChar::LineSeparator);
      continue;
    }
    for (int i = 0; i < tl->lineCount(); ++i) {
      const QTextLine line = tl->lineAt(i);
      out << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
  }
  return out;
}

bool CalendarPage::StoreReminders(const QString& dateKey) {
  // An edit that changed nothing writes nothing, so another copy's change of the day stays.
  if (!m_remindersFile || !zpRemindersMemo->document()->isModified()) return true;
  QStringList mine = zpRemindersMemo->toPlainText().isEmpty() ? QStringList() : MemoLines();
  // The text replaces the record, so no line of a longer, older text stays behind.
  if (!m_remindersFile->ReplaceRecordsIfUnchanged(dateKey, m_editBase, {dateKey}, dateKey, mine)) {
    QStringList theirs;
    m_remindersFile->ReadLines(dateKey, theirs);
    const ZpHost::ConflictChoice choice = form()->AskConflict(
        theirs.isEmpty()
            ? QStringLiteral(
                  "This day's reminders\r\nwere deleted elsewhere\r\nwhile you edited them.")
            : QStringLiteral(
                  "This day's reminders\r\nwere changed elsewhere\r\nwhile you edited them."));
    if (choice == ZpHost::ConflictChoice::Cancel) return false;
    // The day is shown again as the choice left it.
    m_reloadPending = true;
    if (choice == ZpHost::ConflictChoice::TakeTheirs) return true;
    if (choice == ZpHost::ConflictChoice::KeepBoth)
      for (const QString& line : theirs)
        if (!mine.contains(line)) mine << line;
    m_remindersFile->ReplaceRecords({dateKey}, dateKey, mine);
  }
  zpRemindersMemo->document()->setModified(false);
  m_shownLines = TbfFlatFile::AsRead(mine);
  if (mine.isEmpty())
    m_index.remove(dateKey);
  else
    m_index.add(dateKey);
  return true;
}

void CalendarPage::ReloadReminders() {
  if (editingReminder()) {
    m_reloadPending = true;
    return;
  }
  m_reloadPending = false;
  if (!m_remindersFile || !LoadReminderIndex() || DisplayedMonth == 0) return;
  const int c = zpDatesGrid->currentColumn(), r = zpDatesGrid->currentRow();
  // Refilled in place: the focus stays wherever the user has it.
  FillingCalendar = true;
  SetCalendarState(c, r);
  if (HasReminders(CellDate(c, r)))
    ShowReminders(c, r);
  else
    ClearMemo();
  FillingCalendar = false;
}

void CalendarPage::ClearMemo() {
  zpRemindersMemo->clear();
  zpRemindersMemo->document()->setModified(false);
  m_shownLines.clear();
}

// ---------------------------------------------------------------------------------------
// Month grid

void CalendarPage::WriteDayNames() {
  if (!IsBuilt()) return;  // the build writes them
  static const char* const names[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  for (int c = 0; c < 7; ++c) zpDaysGrid->setCell(c, 0, QString::fromLatin1(names[c]));
}

void CalendarPage::ShowMonth(const QDate& date) {
  if (!date.isValid()) return;
  if (!IsBuilt()) {
    m_monthToShow = date;
    return;
  }
  FillingCalendar = true;
  m_layout = MonthLayout(date);
  zpTitleLabel->setText(m_layout.title());
  DisplayedMonth = m_layout.month();
  DisplayedYear = m_layout.year();
  FirstDayCell = m_layout.firstDayCell();
  LastDayCell = m_layout.lastDayCell();
  for (int i = 0; i < MonthLayout::kCells; ++i)
    zpDatesGrid->setCell(i % 7, i / 7, QString::number(m_layout.dayNumber(i)));
  const int cell = m_layout.cellOf(date.day());
  const int column = cell % 7, row = cell / 7;
  zpDatesGrid->setCurrentCell(column, row);
  SetCalendarState(column, row);
  if (HasReminders(date))
    ShowReminders(column, row);
  else
    ClearMemo();
  zpDatesGrid->update();
  FillingCalendar = false;
  // The focused cell may be the same one with another date in it.
  zpDatesGrid->notifyCurrentCell();
}

QDate CalendarPage::CellDate(int column, int row) const {
  return m_layout.cellDate(row * 7 + column);
}

QDate CalendarPage::SelectedDate() const {
  return QDate(DisplayedYear, DisplayedMonth,
               zpDatesGrid->cell(zpDatesGrid->currentColumn(), zpDatesGrid->currentRow()).toInt());
}

bool CalendarPage::CellInMonth(int column, int row) const {
  return m_layout.cellInMonth(row * 7 + column);
}

QString CalendarPage::CellSpokenName(int column, int row) const {
  const QDate date = CellDate(column, row);
  QString name = QLocale::system().toString(date, QLocale::LongFormat);
  if (date == ZpClock::today()) name += QStringLiteral(", today");
  if (HasReminders(date)) name += QStringLiteral(", has reminders");
  return name;
}

QColor CalendarPage::CellTextColor(const ZpTextGrid* grid, int column, int row,
                                   const QDate& today) const {
  if (grid->rowCount() > 1) {
    if (!CellInMonth(column, row)) return ZpColors::silver();
    if (CellDate(column, row) == (today.isValid() ? today : ZpClock::today()))
      return grid->isEnabled() ? ZpColors::red() : ZpColors::maroon();
  }
  return grid->palette().color(QPalette::WindowText);
}

void CalendarPage::AnyGridDrawCell(ZpTextGrid* grid, QPainter& p, int column, int row,
                                   const QRect& rect, bool focused) {
  p.setFont(grid->font());
  const QColor text = CellTextColor(grid, column, row, m_paintToday);
  const bool dates = grid->rowCount() > 1;
  const QDate date = dates ? CellDate(column, row) : QDate();
  p.fillRect(rect, form()->CurrentBackground());
  // Right and bottom are exclusive edges here, as the placement arithmetic expects.
  const int left = rect.left(), top = rect.top();
  const int right = rect.left() + rect.width(), bottom = rect.top() + rect.height();
  const QString s = grid->cell(column, row);
  const QFontMetrics fm = p.fontMetrics();
  const int x = left + (right - left - 1 - fm.horizontalAdvance(s)) / 2;
  const int y = top + (bottom - top + 2 - fm.height()) / 2;
  p.setPen(text);
  p.drawText(QPoint(x, y + fm.ascent()), s);
  if (dates && HasReminders(date)) {
    QFont small = grid->font();
    small.setPointSize(8);
    p.save();
    p.setClipRect(rect);
    p.setFont(small);
    p.setPen(ZpColors::navy());
    p.drawText(QPoint(right - 8, top - 2 + p.fontMetrics().ascent()), QString(kMark));
    p.restore();
  }
  if (focused) {
    QPen pen(grid->palette().color(QPalette::WindowText));
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect.adjusted(0, 0, -1, -1));
  }
}

bool CalendarPage::zpDatesGridSelectCell(int column, int row) {
  if (FillingCalendar) return true;
  if (!CellInMonth(column, row)) return false;
  SetCalendarState(column, row);
  const QDate date = CellDate(column, row);
  if (date.month() == 9 && date.day() == 22)
    form()->ShowStatus(kElephantDay);
  else if (form()->StatusText() == kElephantDay)
    form()->ShowStatus(QString());
  if (HasReminders(date))
    ShowReminders(column, row);
  else
    ClearMemo();
  return true;
}

void CalendarPage::MoveTwoSteps(int firstColumn, int firstRow, int column, int row) {
  if (zpDatesGrid->setCurrentCell(firstColumn, firstRow)) zpDatesGrid->setCurrentCell(column, row);
}

bool CalendarPage::zpDatesGridKeyDown(QKeyEvent* e) {
  const int col = zpDatesGrid->currentColumn(), row = zpDatesGrid->currentRow();
  const QDate selected = SelectedDate();
  const int day = selected.day();
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  switch (e->key()) {
    case Qt::Key_Backspace:
      ShowMonth(ZpClock::today());
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      form()->RunPanelCommand(EditReminderButtonPanel);
      return true;
    case Qt::Key_PageUp:
      ShowMonth(ctrl ? selected.addYears(-1) : selected.addMonths(-1));
      return true;
    case Qt::Key_PageDown:
      ShowMonth(ctrl ? selected.addYears(1) : selected.addMonths(1));
      return true;
    case Qt::Key_End:
      ShowMonth(QDate(DisplayedYear, DisplayedMonth, m_layout.daysInMonth()));
      return true;
    case Qt::Key_Home:
      ShowMonth(QDate(DisplayedYear, DisplayedMonth, 1));
      return true;
    case Qt::Key_Left:
      if (day == 1) {
        ShowMonth(selected.addDays(-1));
      } else if (col != 0) {
        return false;
      } else if (CellInMonth(6, row)) {
        MoveTwoSteps(6, row, 6, row - 1);
      } else {
        MoveTwoSteps(0, row - 1, 6, row - 1);
      }
      return true;
    case Qt::Key_Up:
      if (day > 7) return false;
      ShowMonth(selected.addDays(-7));
      return true;
    case Qt::Key_Right:
      if (day == m_layout.daysInMonth()) {
        ShowMonth(selected.addDays(1));
      } else if (col != 6) {
        return false;
      } else if (CellInMonth(0, row)) {
        MoveTwoSteps(0, row, 0, row + 1);
      } else {
        MoveTwoSteps(6, row + 1, 0, row + 1);
      }
      return true;
    case Qt::Key_Down:
      if (day <= m_layout.daysInMonth() - 8) return false;
      ShowMonth(selected.addDays(7));
      return true;
    case Qt::Key_Insert:
      form()->RunPanelCommand(InsertReminderButtonPanel);
      return true;
    case Qt::Key_Delete:
      form()->RunPanelCommand(DeleteReminderButtonPanel);
      return true;
    default:
      return false;
  }
}

void CalendarPage::zpDatesGridEnter() {
  for (QWidget* w : {static_cast<QWidget*>(zpDatesGrid), static_cast<QWidget*>(zpDaysGrid),
                     static_cast<QWidget*>(zpTitleLabel)})
    ZpForms::setTextColor(w, ZpColors::navy());
}

// ---------------------------------------------------------------------------------------
// Editing

void CalendarPage::SetCalendarStateForCurrentCell() {
  SetCalendarState(zpDatesGrid->currentColumn(), zpDatesGrid->currentRow());
}

void CalendarPage::SetCalendarState(int column, int row) {
  ZpHost* f = form();
  QTextCursor start = zpRemindersMemo->textCursor();
  start.movePosition(QTextCursor::Start);
  if (editingReminder()) {
    f->EnableAllButtons(false);
    zpDatesGrid->setEnabled(false);
    zpRemindersFrame->setPen(ZpColors::red(), 2);
    zpRemindersMemo->setReadOnly(false);
    ZpForms::setTextColor(zpRemindersMemo, ZpColors::navy());
    zpRemindersMemo->setTextCursor(start);
    zpRemindersMemo->viewport()->setCursor(Qt::IBeamCursor);
    zpRemindersMemo->setFocus();
    f->EnableButton(false, InsertReminderButtonPanel);
    f->EnableButton(false, EditReminderButtonPanel);
    f->EnableButton(false, DeleteReminderButtonPanel);
    f->EnableButton(true, SaveReminderButtonPanel);
    f->EnableButton(true, CancelReminderButtonPanel);
    f->EnableButton(false, f->DoneButton());
  } else {
    // A note may be in editing while this page is looked at: its lock stays.
    const bool otherEdit = f->IsEditing();
    f->EnableAllButtons(!otherEdit);
    zpRemindersFrame->setPen(ZpColors::grey(), 2);
    zpRemindersMemo->setReadOnly(true);
    ZpForms::setTextColor(zpRemindersMemo, ZpColors::windowText());
    zpRemindersMemo->setTextCursor(start);
    zpRemindersMemo->viewport()->setCursor(Qt::ArrowCursor);
    zpDatesGrid->setEnabled(true);
    // The commands wait for the note's edit to end, and look so.
    const bool has = HasReminders(CellDate(column, row));
    f->EnableButton(!has && !otherEdit, InsertReminderButtonPanel);
    f->EnableButton(has && !otherEdit, EditReminderButtonPanel);
    f->EnableButton(has && !otherEdit, DeleteReminderButtonPanel);
    f->EnableButton(false, SaveReminderButtonPanel);
    f->EnableButton(false, CancelReminderButtonPanel);
    f->EnableButton(!otherEdit, f->DoneButton());
  }
  zpDatesGrid->update();
}

bool CalendarPage::editingReminder() const {
  return form()->IsEditing() && form()->EditedStore() == m_remindersFile.get();
}

void CalendarPage::InsertReminder() {
  // Without a store nothing typed could be kept.
  if (form()->IsEditing() || !m_remindersFile) return;
  m_editBase = m_shownLines;
  form()->StartEditing(m_remindersFile.get());
}

void CalendarPage::EditReminder() {
  if (form()->IsEditing() || !m_remindersFile) return;
  const QDate date = CellDate(zpDatesGrid->currentColumn(), zpDatesGrid->currentRow());
  if (!HasReminders(date)) return;
  m_editBase = m_shownLines;
  form()->StartEditing(m_remindersFile.get());
}

void CalendarPage::DeleteReminder() {
  if (form()->IsEditing()) return;
  const QDate date = SelectedDate();
  const QString key = ZpDates::dateKey(date);
  if (m_remindersFile && HasReminders(date) &&
      form()->ConfirmMessage(QStringLiteral("Are you sure you want\r\nto delete this reminder?"))) {
    try {
      m_remindersFile->EraseRecord(key);
      m_index.remove(key);
    } catch (const TbfWriteError& e) {
      form()->ShowErrorMessage(e.message());
    }
  }
  ClearMemo();
  SetCalendarStateForCurrentCell();
  // A day whose reminders were kept shows them again rather than an empty memo that a
  // later EDIT and SAVE would store over them.
  if (HasReminders(date)) ShowReminders(zpDatesGrid->currentColumn(), zpDatesGrid->currentRow());
  zpDatesGrid->setFocus();
}

void CalendarPage::SaveReminder() {
  ZpHost* f = form();
  // Reached by key also while viewing, where the memo may be empty for a day that has
  // reminders: saving then would erase them.
  if (!editingReminder()) return;
  const QDate date = CellDate(zpDatesGrid->currentColumn(), zpDatesGrid->currentRow());
  // Stored while still in editing, so that a refresh waits for the store's question.
  try {
    if (!StoreReminders(ZpDates::dateKey(date))) {
      zpRemindersMemo->setFocus();
      return;
    }
  } catch (const TbfWriteError& e) {
    // The text stays in the memo, still being edited, so nothing typed is lost.
    f->ShowErrorMessage(e.message());
    zpRemindersMemo->setFocus();
    return;
  }
  f->SetEditing(false);
  f->EnableAllButtons(true);
  SetCalendarStateForCurrentCell();
  zpDatesGrid->setFocus();
  if (m_reloadPending) ReloadReminders();
}

void CalendarPage::CancelReminder() {
  ZpHost* f = form();
  if (!editingReminder()) return;
  f->SetEditing(false);
  f->EnableAllButtons(true);
  SetCalendarStateForCurrentCell();
  ClearMemo();
  const int c = zpDatesGrid->currentColumn(), r = zpDatesGrid->currentRow();
  if (HasReminders(CellDate(c, r))) ShowReminders(c, r);
  zpDatesGrid->setFocus();
  if (m_reloadPending) ReloadReminders();
}

void CalendarPage::showEvent(QShowEvent* e) {
  ZpPage::showEvent(e);
  // Back on the page through the tray menu while its day is edited: the edit goes on.
  // Otherwise a note's edit may have ended meanwhile, so the panels are brought up to date.
  if (editingReminder())
    zpRemindersMemo->setFocus();
  else if (DisplayedMonth != 0)
    SetCalendarStateForCurrentCell();
}

bool CalendarPage::eventFilter(QObject* obj, QEvent* e) {
  // Today's date is read once a paint, not once a cell.
  if (obj == zpDatesGrid && e->type() == QEvent::Paint) m_paintToday = ZpClock::today();
  if (obj == zpRemindersMemo && e->type() == QEvent::KeyPress)
    return zpRemindersMemoKeyDown(static_cast<QKeyEvent*>(e));
  return ZpPage::eventFilter(obj, e);
}

bool CalendarPage::zpRemindersMemoKeyDown(QKeyEvent* e) {
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  if (ctrl && ZpForms::isEnter(e->key())) {
    form()->RunPanelCommand(SaveReminderButtonPanel);
    return true;
  }
  if (ctrl) return false;
  if (e->key() == Qt::Key_Escape) {
    form()->RunPanelCommand(CancelReminderButtonPanel);
    return true;
  }
  if (e->key() == Qt::Key_Tab && !editingReminder()) {
    zpDatesGrid->setFocus();
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------
// Alerts

void CalendarPage::ShowDayReminders(const QDateTime& when) {
  if (!m_remindersFile) return;
  QStringList lines;
  m_remindersFile->ReadLines(ZpDates::dateKey(when.date()), lines);
  if (lines.isEmpty()) return;  // no record
  TzpPopUpForm popup(window());
  popup.showReminderPanel();
  popup.zpPopUpStaticText->setText(QStringLiteral("ZP Reminder: ") + shortDate(when.date()));
  popup.zpPopUpMemo->setPlainText(lines.join(QLatin1Char('\n')));
  popup.showModal();
}

QList<QWidget*> CalendarPage::HelpControls() const {
  QList<QWidget*> controls{const_cast<CalendarPage*>(this), zpCalendarPanel, zpReminderPanel};
  for (ZpButtonPanel* p :
       {InsertReminderButtonPanel, EditReminderButtonPanel, DeleteReminderButtonPanel,
        SaveReminderButtonPanel, CancelReminderButtonPanel})
    controls << p;
  return controls << zpDatesGrid << zpDaysGrid << zpRemindersMemo;
}
