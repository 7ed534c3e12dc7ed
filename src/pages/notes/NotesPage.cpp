#include "pages/notes/NotesPage.h"

#include <QListWidget>

#include "shell/TZPMainForm.h"

NotesPage::NotesPage(TZPMainForm* form, QWidget* parent)
    : ZpPage(form, QStringLiteral("NotesPanel"), QPoint(8, 168), parent) {
  zpNotesListBox = new QListWidget(this);
  zpNotesListBox->setObjectName(QStringLiteral("zpNotesListBox"));
}

bool NotesPage::OpenNotesFile() { return true; }
bool NotesPage::LoadNoteTitles() { return true; }
void NotesPage::SelectFirstNote() {}
void NotesPage::ShowSelectedNote() {}
void NotesPage::SetNotesState() {}
void NotesPage::InsertNote() {}
void NotesPage::EditNote() {}
void NotesPage::DeleteNote() {}
void NotesPage::SaveNote() {}
void NotesPage::CancelNote() {}
