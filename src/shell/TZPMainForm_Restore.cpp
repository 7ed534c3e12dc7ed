#include <QFileInfo>

#include "common/ZpDates.h"
#include "pages/calendar/CalendarPage.h"
#include "pages/notes/NotesPage.h"
#include "shell/TZPMainForm.h"
#include "shell/TzpRestoreForm.h"
#include "storage/TbfFlatFile.h"
#include "storage/ZpConflictCopies.h"
#include "storage/ZpDataFolder.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpModalStandIn.h"

namespace {
bool isCopyOf(const ZpBackupCopy& copy, const TbfFlatFile* store) {
  return store &&
         copy.dataName.compare(QFileInfo(store->fileName()).fileName(), Qt::CaseInsensitive) == 0;
}

QString dayText(const ZpBackupCopy& copy) {
  return ZpDates::format(copy.date, QStringLiteral("mm/dd/yyyy"));
}

QString timeText(const ZpBackupCopy& copy) {
  return ZpDates::format(QDateTime(copy.date, copy.time), QStringLiteral("h:nn am/pm"));
}
}  // namespace

int TZPMainForm::AskRestoreCopy(const QStringList& copies) {
  if (ZpModalStandIn::enabled()) {
    ZpModalStandIn::record(QStringLiteral("Bring back a copy:\n") + copies.join(QLatin1Char('\n')));
    const QVariant answer = ZpModalStandIn::takeAnswer();
    const int row = answer.isValid() ? answer.toInt() : -1;
    return row >= 0 && row < copies.size() ? row : -1;
  }
  TzpRestoreForm form(this);
  form.setCopies(copies);
  const int result = ZpForms::execModal(&form);
  return result == TzpRestoreForm::OK ? form.chosen() : -1;
}

void TZPMainForm::RestoreItemClick() {
  TbfFlatFile* reminders = m_calendar->remindersFile();
  TbfFlatFile* notes = m_notes->notesFile();
  if (!m_dataFolder) {
    ConfirmMessage(QStringLiteral("There are no data\r\nfiles to restore."));
    return;
  }
  // The restored file would change under the edit.
  if (m_editing) {
    ConfirmMessage(QStringLiteral("Please save or cancel\r\nthe edit first."));
    return;
  }
  QList<ZpBackupCopy> copies;
  QStringList rows;
  // A sync tool's conflict copies first: they hold what the other side lost.
  QStringList whens;
  for (TbfFlatFile* store : {reminders, notes}) {
    if (!store) continue;
    const QString what = store == reminders ? QStringLiteral("Reminders") : QStringLiteral("Notes");
    for (const ZpConflictCopy& c : ZpConflictCopies::of(store->fileName())) {
      ZpBackupCopy copy;
      copy.path = c.path;
      copy.dataName = QFileInfo(store->fileName()).fileName();
      copy.date = c.modified.date();
      copy.time = c.modified.time();
      copies << copy;
      rows << QStringLiteral("%1  %2  %3, conflict copy").arg(dayText(copy), timeText(copy), what);
      whens << QStringLiteral("the conflict copy\r\nof %1 %2").arg(dayText(copy), timeText(copy));
    }
  }
  for (const ZpBackupCopy& c : m_dataFolder->backups().copies()) {
    const bool ofReminders = isCopyOf(c, reminders);
    if (!ofReminders && !isCopyOf(c, notes)) continue;
    const QString what = ofReminders ? QStringLiteral("Reminders") : QStringLiteral("Notes");
    copies << c;
    if (c.beforeRestore())
      rows << QStringLiteral("%1  %2  %3, before a restore").arg(dayText(c), timeText(c), what);
    else
      rows << QStringLiteral("%1  %2").arg(dayText(c), what);
  }
  if (copies.isEmpty()) {
    ConfirmMessage(QStringLiteral("There are no backup\r\ncopies yet."));
    return;
  }
  const int row = AskRestoreCopy(rows);
  if (row < 0) return;
  const ZpBackupCopy copy = copies[row];
  const bool ofReminders = isCopyOf(copy, reminders);
  const QString what = ofReminders ? QStringLiteral("Reminders") : QStringLiteral("Notes");
  const QString when = row < whens.size()     ? whens[row]
                       : copy.beforeRestore() ? dayText(copy) + QLatin1Char(' ') + timeText(copy)
                                              : dayText(copy);
  if (!ConfirmMessage(
          QStringLiteral("Bring back the\r\n%1 of\r\n%2?\r\nThose of now are\r\nkept as a copy.")
              .arg(what, when)))
    return;
  try {
    m_dataFolder->restore(ofReminders ? reminders : notes, copy);
  } catch (const std::runtime_error& e) {
    ShowErrorMessage(QString::fromStdString(e.what()));
    return;
  }
  if (ofReminders) {
    m_calendar->ReloadReminders();
    AppointmentsItem->trigger();
  } else {
    m_notes->ReloadNotes();
    NotesItem->trigger();
  }
  ShowStatus(
      QStringLiteral("The %1 of %2 are back.").arg(what, QString(when).replace("\r\n", " ")));
}
