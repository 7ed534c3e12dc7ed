#pragma once
#include <QDate>
#include <QDateTime>
#include <memory>

#include "pages/calendar/ZpTextGrid.h"
#include "pages/calendar/core/MonthLayout.h"
#include "pages/calendar/core/ReminderIndex.h"
#include "ui/ZpPage.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class TbfFlatFile;
class ZpButtonPanel;
class ZpShape;

// The Appointments & Reminders page: month grid, reminder memo and its five commands.
class CalendarPage : public ZpPage {
  Q_OBJECT
 public:
  CalendarPage(ZpHost* form, QWidget* parent);
  int HelpContext() const override { return 101; }
  QList<QWidget*> HelpControls() const override;
  ~CalendarPage() override;

  // Start-up steps. Before the page is built, the index and the month to show wait for the
  // build.
  bool OpenRemindersFile();
  bool LoadReminderIndex();
  void WriteDayNames();
  void ShowMonth(const QDate& date);
  // The reminder popup of a day change.
  void ShowDayReminders(const QDateTime& when);
  // The file changed on disk: the marks, the buttons and the day shown follow it; while a
  // reminder is edited they follow when the edit ends, and the edit is left as it is.
  void ReloadReminders();

  void InsertReminder();
  void EditReminder();
  void DeleteReminder();
  void SaveReminder();
  void CancelReminder();
  // The page's state for its current cell, after StartEditing has set Editing.
  void SetCalendarStateForCurrentCell();
  TbfFlatFile* remindersFile() const { return m_remindersFile.get(); }

  // The store and the grid.
  bool HasReminders(const QDate& date) const;
  void ShowReminders(int column, int row);
  // False when the day was changed elsewhere meanwhile and the user chose to go on editing.
  bool StoreReminders(const QString& dateKey);
  void SetCalendarState(int column, int row);
  QDate CellDate(int column, int row) const;
  QDate SelectedDate() const;
  bool CellInMonth(int column, int row) const;
  // A cell's date in words, as a screen reader says it ("..., has reminders").
  QString CellSpokenName(int column, int row) const;
  // The colour a cell's number is drawn in: silver for the neighbour months' days, red
  // (maroon while the grid is disabled) for today, else the grid's text colour.
  // today: the date a paint read once, or none to read it now.
  QColor CellTextColor(const ZpTextGrid* grid, int column, int row,
                       const QDate& today = QDate()) const;
  const ReminderIndex& reminderIndex() const { return m_index; }
  // The memo's lines as it shows them, wrapped lines each on their own.
  QStringList MemoLines() const;

  int DisplayedMonth = 0;
  int DisplayedYear = 0;
  int FirstDayCell = 1;
  int LastDayCell = 1;
  bool FillingCalendar = false;

  QFrame* zpCalendarPanel = nullptr;
  QLabel* zpTitleLabel = nullptr;
  ZpTextGrid* zpDaysGrid = nullptr;
  ZpTextGrid* zpDatesGrid = nullptr;
  QWidget* zpReminderPanel = nullptr;
  ZpShape* zpRemindersFrame = nullptr;
  QPlainTextEdit* zpRemindersMemo = nullptr;
  ZpButtonPanel* InsertReminderButtonPanel = nullptr;
  ZpButtonPanel* EditReminderButtonPanel = nullptr;
  ZpButtonPanel* DeleteReminderButtonPanel = nullptr;
  ZpButtonPanel* SaveReminderButtonPanel = nullptr;
  ZpButtonPanel* CancelReminderButtonPanel = nullptr;

 protected:
  void BuildControls() override;
  void ApplyKeptState() override;
  bool eventFilter(QObject* obj, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void AnyGridDrawCell(ZpTextGrid* grid, QPainter& p, int column, int row, const QRect& rect,
                       bool focused);
  bool zpDatesGridKeyDown(QKeyEvent* e);
  bool zpDatesGridSelectCell(int column, int row);
  void zpDatesGridEnter();
  bool zpRemindersMemoKeyDown(QKeyEvent* e);
  void ClearMemo();
  void MoveTwoSteps(int firstColumn, int firstRow, int column, int row);
  ZpButtonPanel* AddPanel(const QString& name, const QString& caption, int left, int width);
  bool editingReminder() const;

  std::unique_ptr<TbfFlatFile> m_remindersFile;
  ReminderIndex m_index;
  bool m_reloadPending = false;
  QStringList m_shownLines;  // the day's lines as the memo shows them
  QStringList m_editBase;    // ... and as they were when the edit began
  MonthLayout m_layout;
  bool m_indexKept = false;
  QDate m_monthToShow;
  QDate m_paintToday;
};
