#include "pages/calendar/CalendarPage.h"

#include "shell/TZPMainForm.h"

CalendarPage::CalendarPage(TZPMainForm* form, QWidget* parent)
    : ZpPage(form, QStringLiteral("CalendarPanel"), QPoint(8, 8), parent) {
  zpDatesGrid = new QWidget(this);
  zpDatesGrid->setObjectName(QStringLiteral("zpDatesGrid"));
  zpDatesGrid->setFocusPolicy(Qt::StrongFocus);
}

bool CalendarPage::OpenRemindersFile() { return true; }
bool CalendarPage::LoadReminderIndex() { return true; }
void CalendarPage::WriteDayNames() {}
void CalendarPage::ShowMonth(const QDate&) {}
void CalendarPage::ShowDayReminders(const QDateTime&) {}
void CalendarPage::InsertReminder() {}
void CalendarPage::EditReminder() {}
void CalendarPage::DeleteReminder() {}
void CalendarPage::SaveReminder() {}
void CalendarPage::CancelReminder() {}
void CalendarPage::SetCalendarStateForCurrentCell() {}
