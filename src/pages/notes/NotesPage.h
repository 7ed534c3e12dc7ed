#pragma once
#include <QStringList>
#include <memory>

#include "ui/ZpPage.h"

class QFrame;
class QListWidget;
class QPlainTextEdit;
class TbfFlatFile;
class ZpButtonPanel;
class ZpShape;

// The Notes page: the sorted title list, the note memo and its five commands.
class NotesPage : public ZpPage {
  Q_OBJECT
 public:
  NotesPage(ZpHost* form, QWidget* parent);
  int HelpContext() const override { return 106; }
  QList<QWidget*> HelpControls() const override;
  QList<QAbstractItemView*> ListBoxes() const override;
  ~NotesPage() override;

  bool OpenNotesFile();
  // Before the page is built, the titles wait for the build, as do the two steps after.
  bool LoadNoteTitles();
  void SelectFirstNote();
  void ShowSelectedNote();
  // The file changed on disk: the list and the note shown follow it; while a note is edited
  // they follow when the edit ends, and the edit is left as it is.
  void ReloadNotes();
  // Viewing or editing, as Editing says.
  void SetNotesState();
  // False when the file refused the write (reported already), or when the note was changed
  // elsewhere meanwhile and the user chose to go on editing.
  bool StoreNote(const QString& newTitle, const QString& oldTitle);

  void InsertNote();
  void EditNote();
  void DeleteNote();
  void SaveNote();
  void CancelNote();
  TbfFlatFile* notesFile() const { return NotesFile.get(); }

  // The memo's lines as it shows them: a wrapped line is one line per shown row.
  QStringList MemoLines() const;
  QStringList Titles() const;
  QString SelectedTitle() const;

  QFrame* zpNotesListPanel = nullptr;
  QListWidget* zpNotesListBox = nullptr;
  QFrame* zpNotesTextPanel = nullptr;
  ZpShape* zpNotesFrame = nullptr;
  QPlainTextEdit* zpNotesMemo = nullptr;
  ZpButtonPanel* InsertNoteButtonPanel = nullptr;
  ZpButtonPanel* EditNoteButtonPanel = nullptr;
  ZpButtonPanel* DeleteNoteButtonPanel = nullptr;
  ZpButtonPanel* SaveNoteButtonPanel = nullptr;
  ZpButtonPanel* CancelNoteButtonPanel = nullptr;

 protected:
  void BuildControls() override;
  void ApplyKeptState() override;
  bool eventFilter(QObject* obj, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void zpNotesListBoxEnter();
  void zpNotesListBoxClick();
  bool zpNotesListBoxKeyDown(QKeyEvent* e);
  bool zpNotesMemoKeyDown(QKeyEvent* e);
  bool editingNote() const;
  void addTitle(const QString& title);
  void selectRow(int row);
  void setMemoViewing();
  void setFrameColour(const QColor& c);
  QString freeTitle(const QString& wanted) const;

  std::unique_ptr<TbfFlatFile> NotesFile;
  bool m_reloadPending = false;
  bool m_asking = false;     // a question about the note shown is open: the list waits
  QStringList m_shownLines;  // the record's lines as the memo shows them
  QStringList m_editBase;    // ... and as they were when the edit began
  bool m_showOnCurrentRow = false;
  int m_currentRow = -1;  // as the selection model last told it
  // Before the page is built: whether the titles are to be read, the first selected and the
  // selected note shown.
  bool m_titlesKept = false;
  bool m_selectFirstKept = false;
  bool m_showNoteKept = false;
};
