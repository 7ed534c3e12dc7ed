#pragma once
#include "shell/ZpPage.h"

class QListWidget;
class TbfFlatFile;

// The Notes page: the sorted title list, the note memo and its five commands.
class NotesPage : public ZpPage {
  Q_OBJECT
 public:
  NotesPage(TZPMainForm* form, QWidget* parent);

  bool OpenNotesFile();
  bool LoadNoteTitles();
  void SelectFirstNote();
  void ShowSelectedNote();
  void SetNotesState();

  void InsertNote();
  void EditNote();
  void DeleteNote();
  void SaveNote();
  void CancelNote();
  TbfFlatFile* notesFile() const { return nullptr; }

  QListWidget* zpNotesListBox;
};
