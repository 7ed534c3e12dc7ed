#include <QCoreApplication>

#include "pages/calendar/CalendarPage.h"
#include "pages/notes/NotesPage.h"
#include "shell/TZPMainForm.h"
#include "storage/TbfFlatFile.h"

// The capacity check before a reminder or a note is edited.
void TZPMainForm::StartEditing(TbfFlatFile* store) {
  if (!store) return;
  const bool reminders = m_calendar && store == m_calendar->remindersFile();
  const bool notes = m_notes && store == m_notes->notesFile();
  if (!reminders && !notes) return;
  int k = 0;
  try {
    // The very file the store uses, whatever the letter case of its name.
    k = TbfFlatFile::FileSizeK(store->fileName());
  } catch (const TbfIoError& e) {
    ShowErrorMessage(e.message());
    return;
  }
  if (k > 55) {
    ConfirmMessage(reminders ? QStringLiteral("The ZP Reminders file is nearly full.\r\n"
                                              "Please delete at least some\r\n"
                                              "some existing Reminders.")
                             : QStringLiteral("The ZP Notes file is nearly full.\r\n"
                                              "Please delete at least some\r\n"
                                              "at least some existing Notes."));
    QCoreApplication::processEvents();
    return;
  }
  m_editedStore = store;
  SetEditing(true);
  EnableAllButtons(false);
  if (reminders)
    m_calendar->SetCalendarStateForCurrentCell();
  else
    m_notes->SetNotesState();
}
