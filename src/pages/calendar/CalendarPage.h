#pragma once
#include <QDate>
#include <QDateTime>

#include "shell/ZpPage.h"

// The Appointments & Reminders page: month grid, reminder memo and its five commands.
class TbfFlatFile;

class CalendarPage : public ZpPage {
  Q_OBJECT
 public:
  CalendarPage(TZPMainForm* form, QWidget* parent);

  // Start-up steps.
  bool OpenRemindersFile();
  bool LoadReminderIndex();
  void WriteDayNames();
  void ShowMonth(const QDate& date);
  // The reminder popup of a day change.
  void ShowDayReminders(const QDateTime& when);

  void InsertReminder();
  void EditReminder();
  void DeleteReminder();
  void SaveReminder();
  void CancelReminder();
  // The page's state for its current cell, after StartEditing has set Editing.
  void SetCalendarStateForCurrentCell();
  TbfFlatFile* remindersFile() const { return nullptr; }

  QWidget* zpDatesGrid;
};
