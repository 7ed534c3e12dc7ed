#include "pages/notes/NotesPage.h"

#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <exception>

#include "pages/notes/core/NoteTitleOrder.h"
#include "storage/TbfFlatFile.h"
#include "ui/ZpButtonPanel.h"
#include "ui/ZpColors.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpHost.h"
#include "ui/ZpListBoxMouse.h"
#include "ui/ZpRowHeightDelegate.h"
#include "ui/ZpShape.h"

NotesPage::NotesPage(ZpHost* form, QWidget* parent)
    : ZpPage(form, QStringLiteral("NotesPanel"), QPoint(8, 168), parent) {}

void NotesPage::BuildControls() {
  zpNotesListPanel = new QFrame(this);
  zpNotesListPanel->setObjectName(QStringLiteral("zpNotesListPanel"));
  zpNotesListPanel->setGeometry(5, 5, 255, 232);
  zpNotesListPanel->setFrameShape(QFrame::Box);
  zpNotesListPanel->setLineWidth(1);

  zpNotesListBox = new QListWidget(zpNotesListPanel);
  zpNotesListBox->setObjectName(QStringLiteral("zpNotesListBox"));
  zpNotesListBox->setGeometry(zpNotesListPanel->rect().adjusted(1, 1, -1, -1));
  zpNotesListBox->setFrameShape(QFrame::NoFrame);
  zpNotesListBox->setFont(ZpForms::arial(11, true));
  zpNotesListBox->setSelectionMode(QAbstractItemView::SingleSelection);
  zpNotesListBox->setUniformItemSizes(true);
  zpNotesListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  zpNotesListBox->setItemDelegate(new ZpRowHeightDelegate(14, zpNotesListBox));
  zpNotesListBox->installEventFilter(this);
  ZpListBoxMouse::keepSelectionOffItems(zpNotesListBox);
  // The selection, not the current row: a press moves the current row before it selects.
  // A key selects before the list is told that the current row moved: then the note is
  // shown once it has been, so that the list and the note repaint together, once.
  connect(zpNotesListBox, &QListWidget::itemSelectionChanged, this, [this] {
    m_showOnCurrentRow = zpNotesListBox->currentRow() != m_currentRow;
    if (!m_showOnCurrentRow) zpNotesListBoxClick();
  });
  connect(zpNotesListBox, &QListWidget::currentRowChanged, this, [this] {
    if (!m_showOnCurrentRow) return;
    m_showOnCurrentRow = false;
    zpNotesListBoxClick();
  });
  // Followed also while the list's own signals are blocked.
  connect(zpNotesListBox->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { m_currentRow = current.row(); });

  zpNotesTextPanel = new QFrame(this);
  zpNotesTextPanel->setObjectName(QStringLiteral("zpNotesTextPanel"));
  zpNotesTextPanel->setGeometry(273, 4, 285, 233);

  zpNotesMemo = new QPlainTextEdit(zpNotesTextPanel);
  zpNotesMemo->setObjectName(QStringLiteral("zpNotesMemo"));
  zpNotesMemo->setGeometry(2, 2, 281, 229);
  zpNotesMemo->setFont(ZpForms::arial(11));
  zpNotesMemo->setFrameShape(QFrame::NoFrame);
  zpNotesMemo->setFocusPolicy(Qt::ClickFocus);
  zpNotesMemo->setTabChangesFocus(false);
  zpNotesMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  zpNotesMemo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  zpNotesMemo->setReadOnly(true);
  zpNotesMemo->installEventFilter(this);

  // Drawn over the memo's edge, so it stays visible; clicks go through to the memo.
  zpNotesFrame = new ZpShape(zpNotesTextPanel, ZpColors::grey(), 2);
  zpNotesFrame->setObjectName(QStringLiteral("zpNotesFrame"));
  zpNotesFrame->setGeometry(zpNotesTextPanel->rect());
  zpNotesFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
  zpNotesFrame->raise();

  auto button = [this](const char* name, const char* caption, int left, int width) {
    auto* b = new ZpButtonPanel(QLatin1String(name), QLatin1String(caption), this);
    b->setGeometry(left, 242, width, 23);
    m_form->AddButtonPanel(b);
    return b;
  };
  InsertNoteButtonPanel = button("InsertNoteButtonPanel", "INS = CREATE", 5, 83);
  EditNoteButtonPanel = button("EditNoteButtonPanel", "ENTER = EDIT", 91, 83);
  DeleteNoteButtonPanel = button("DeleteNoteButtonPanel", "DEL = DELETE", 178, 83);
  SaveNoteButtonPanel = button("SaveNoteButtonPanel", "Ctrl-ENTER = SAVE", 273, 109);
  CancelNoteButtonPanel = button("CancelNoteButtonPanel", "ESC = CANCEL", 471, 87);
}

void NotesPage::ApplyKeptState() {
  // The titles and the note shown come from one reading of the file.
  const TbfFlatFile::ReadScope readOnce;
  if (m_titlesKept) LoadNoteTitles();
  if (m_selectFirstKept) SelectFirstNote();
  if (m_showNoteKept) ShowSelectedNote();
}

NotesPage::~NotesPage() = default;

// ---------------------------------------------------------------------------------------
// Start-up

bool NotesPage::OpenNotesFile() {
  NotesFile.reset();
  if (m_form->DataDir().isEmpty()) return false;
  NotesFile =
      std::make_unique<TbfFlatFile>(QDir(m_form->DataDir()).filePath(QStringLiteral("NOTES")));
  return true;
}

bool NotesPage::LoadNoteTitles() {
  if (zpNotesListBox) zpNotesListBox->clear();
  if (!NotesFile) return false;
  // Reads never fail: before the page is built, the titles wait for it.
  m_titlesKept = !IsBuilt();
  if (m_titlesKept) return true;
  try {
    QStringList names;
    NotesFile->ReadRecordNames(names);
    const QSignalBlocker block(zpNotesListBox);
    zpNotesListBox->addItems(NoteTitleOrder::sorted(names));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void NotesPage::ReloadNotes() {
  if (!IsBuilt()) {
    LoadNoteTitles();
    return;
  }
  if (editingNote() || m_asking) {
    m_reloadPending = true;
    return;
  }
  m_reloadPending = false;
  if (!NotesFile) return;
  const QString selected = SelectedTitle();
  const int row = zpNotesListBox->currentRow();
  QStringList titles;
  NotesFile->ReadRecordNames(titles);
  // A placeholder left by an empty save is no record, and stays.
  if (!zpNotesListBox->findItems(NoteTitleOrder::placeholder(), Qt::MatchExactly).isEmpty())
    titles << NoteTitleOrder::placeholder();
  {
    const QSignalBlocker block(zpNotesListBox);
    zpNotesListBox->clear();
    zpNotesListBox->addItems(NoteTitleOrder::sorted(titles));
    int at = -1;
    for (int i = 0; i < zpNotesListBox->count() && !selected.isEmpty(); ++i)
      if (zpNotesListBox->item(i)->text().compare(selected, Qt::CaseInsensitive) == 0) at = i;
    // The selected note is gone: its neighbour takes its place.
    if (at < 0 && row >= 0) at = qMin(row, zpNotesListBox->count() - 1);
    selectRow(at);
  }
  // The note shown did not change: the reader's place in it stays.
  QStringList lines;
  if (!selected.isEmpty() && SelectedTitle() == selected) NotesFile->ReadLines(selected, lines);
  if (lines.isEmpty() || lines != m_shownLines) {
    zpNotesMemo->clear();
    ShowSelectedNote();
  }
  const bool any = zpNotesListBox->count() > 0 && !m_form->IsEditing();
  m_form->EnableButton(any, EditNoteButtonPanel);
  m_form->EnableButton(any, DeleteNoteButtonPanel);
}

void NotesPage::SelectFirstNote() {
  if (!IsBuilt()) {
    m_selectFirstKept = true;
    return;
  }
  // Start-up shows the selected note itself, once.
  const QSignalBlocker block(zpNotesListBox);
  if (zpNotesListBox->count() > 0) selectRow(0);
}

// ---------------------------------------------------------------------------------------
// Showing and states

QStringList NotesPage::Titles() const {
  QStringList out;
  for (int i = 0; i < zpNotesListBox->count(); ++i) out << zpNotesListBox->item(i)->text();
  return out;
}

QString NotesPage::SelectedTitle() const {
  const QListWidgetItem* item = zpNotesListBox->currentItem();
  return item && item->isSelected() ? item->text() : QString();
}

void NotesPage::selectRow(int row) {
  if (row < 0 || row >= zpNotesListBox->count()) {
    zpNotesListBox->setCurrentRow(-1);
    zpNotesListBox->clearSelection();
    return;
  }
  zpNotesListBox->setCurrentRow(row);
  zpNotesListBox->item(row)->setSelected(true);
}

void NotesPage::addTitle(const QString& title) {
  const int row = NoteTitleOrder::insertPosition(Titles(), title);
  zpNotesListBox->insertItem(row, title);
  selectRow(row);
}

void NotesPage::ShowSelectedNote() {
  if (!IsBuilt()) {
    m_showNoteKept = true;
    return;
  }
  const QString title = SelectedTitle();
  QStringList lines;
  // A record has at least one line: no lines read means no record.
  if (!title.isEmpty() && NotesFile) NotesFile->ReadLines(title, lines);
  if (!lines.isEmpty()) zpNotesMemo->setPlainText(lines.join(QLatin1Char('\n')));
  m_shownLines = lines;
  zpNotesMemo->moveCursor(QTextCursor::Start);
  QCoreApplication::processEvents();
}

bool NotesPage::editingNote() const {
  return m_form->IsEditing() && m_form->EditedStore() == NotesFile.get();
}

void NotesPage::setFrameColour(const QColor& c) {
  zpNotesFrame->setPen(c, 2);
}

void NotesPage::setMemoViewing() {
  zpNotesMemo->moveCursor(QTextCursor::Start);
  zpNotesMemo->setReadOnly(true);
  zpNotesMemo->viewport()->setCursor(Qt::ArrowCursor);
}

void NotesPage::SetNotesState() {
  if (editingNote()) {
    m_form->EnableAllButtons(false);
    zpNotesListBox->setEnabled(false);
    setFrameColour(ZpColors::red());
    zpNotesMemo->setReadOnly(false);
    ZpForms::setTextColor(zpNotesMemo, ZpColors::navy());
    zpNotesMemo->moveCursor(QTextCursor::Start);
    zpNotesMemo->viewport()->setCursor(Qt::IBeamCursor);
    zpNotesMemo->setFocus();
    m_form->EnableButton(false, InsertNoteButtonPanel);
    m_form->EnableButton(false, EditNoteButtonPanel);
    m_form->EnableButton(false, DeleteNoteButtonPanel);
    m_form->EnableButton(true, SaveNoteButtonPanel);
    m_form->EnableButton(true, CancelNoteButtonPanel);
    m_form->EnableButton(false, m_form->DoneButton());
    return;
  }
  // A reminder may be in editing while this page is looked at: its lock stays.
  const bool otherEdit = m_form->IsEditing();
  m_form->EnableAllButtons(!otherEdit);
  setFrameColour(ZpColors::grey());
  ZpForms::setTextColor(zpNotesMemo, ZpColors::windowText());
  setMemoViewing();
  zpNotesListBox->setEnabled(true);
  zpNotesListBox->setFocus();
  // The commands wait for the reminder's edit to end, and look so.
  const bool any = zpNotesListBox->count() > 0 && !otherEdit;
  m_form->EnableButton(!otherEdit, InsertNoteButtonPanel);
  m_form->EnableButton(any, EditNoteButtonPanel);
  m_form->EnableButton(any, DeleteNoteButtonPanel);
  m_form->EnableButton(false, SaveNoteButtonPanel);
  m_form->EnableButton(false, CancelNoteButtonPanel);
  m_form->EnableButton(!otherEdit, m_form->DoneButton());
}

// ---------------------------------------------------------------------------------------
// Commands

void NotesPage::InsertNote() {
  if (m_form->IsEditing() || !NotesFile) return;
  // A placeholder left by an empty save is reused rather than listed twice.
  const QList<QListWidgetItem*> old =
      zpNotesListBox->findItems(NoteTitleOrder::placeholder(), Qt::MatchExactly);
  if (old.isEmpty())
    addTitle(NoteTitleOrder::placeholder());
  else
    selectRow(zpNotesListBox->row(old.first()));
  zpNotesMemo->clear();
  m_editBase.clear();
  m_form->StartEditing(NotesFile.get());
}

void NotesPage::EditNote() {
  if (m_form->IsEditing() || !NotesFile || SelectedTitle().isEmpty()) return;
  m_editBase = m_shownLines;
  m_form->StartEditing(NotesFile.get());
}

void NotesPage::SaveNote() {
  if (!editingNote()) return;
  const QString selected = SelectedTitle();
  const QString title =
      m_form->AskNoteTitle(selected.contains(QLatin1Char('[')) ? QString() : selected);
  if (title.isEmpty()) return;
  if (NotesFile->RecordExists(title) &&
      !m_form->ConfirmMessage(QStringLiteral(
          "A note with this title already exists.\r\n\r\nReplace it with the current note?")))
    return;
  // An edit that changed nothing writes nothing, so another copy's change of the note stays.
  const bool unchanged = title == selected && selected != NoteTitleOrder::placeholder() &&
                         zpNotesMemo->toPlainText() == m_editBase.join(QLatin1Char('\n'));
  // Stored while still in editing, so that the list waits for the store's questions.
  if (!unchanged && !StoreNote(title, selected)) {
    // The text stays in the memo, in editing, to save again.
    SetNotesState();
    return;
  }
  m_form->SetEditing(false);
  m_form->EnableAllButtons(true);
  setMemoViewing();
  zpNotesListBox->setEnabled(true);
  zpNotesListBox->setFocus();
  SetNotesState();
  if (m_reloadPending) ReloadNotes();
}

bool NotesPage::StoreNote(const QString& newTitle, const QString& oldTitle) {
  if (zpNotesMemo->toPlainText().isEmpty()) {
    m_form->FlashStatus(QStringLiteral("Cannot save empty note."), 2);
    return true;
  }
  QStringList erase;
  if (!oldTitle.isEmpty() && oldTitle != NoteTitleOrder::placeholder()) erase << oldTitle;
  erase << newTitle;
  const QStringList mine = MemoLines();
  try {
    const bool checked = !oldTitle.isEmpty() && oldTitle != NoteTitleOrder::placeholder();
    if (!checked) {
      NotesFile->ReplaceRecords(erase, newTitle, mine);
    } else if (!NotesFile->ReplaceRecordsIfUnchanged(oldTitle, m_editBase, erase, newTitle, mine)) {
      // Changed or deleted elsewhere since the edit began: the user chooses, and the list is
      // read again from what the choice left.
      QStringList theirs;
      NotesFile->ReadLines(oldTitle, theirs);
      const ZpHost::ConflictChoice choice = m_form->AskConflict(
          theirs.isEmpty()
              ? QStringLiteral("This note was deleted\r\nelsewhere while you\r\nedited it.")
              : QStringLiteral("This note was changed\r\nelsewhere while you\r\nedited it."));
      if (choice == ZpHost::ConflictChoice::Cancel) return false;
      m_reloadPending = true;
      if (choice == ZpHost::ConflictChoice::TakeTheirs) return true;
      NotesFile->ReplaceRecords(erase, newTitle, mine);
      if (choice == ZpHost::ConflictChoice::KeepBoth && !theirs.isEmpty())
        NotesFile->WriteLines(freeTitle(oldTitle + QStringLiteral(" (changed elsewhere)")), theirs);
    }
  } catch (const TbfWriteError& e) {
    m_form->ShowErrorMessage(e.message());
    return false;
  }
  m_shownLines = TbfFlatFile::AsRead(mine);
  const QSignalBlocker block(zpNotesListBox);
  if (QListWidgetItem* current = zpNotesListBox->currentItem(); current && current->isSelected())
    delete zpNotesListBox->takeItem(zpNotesListBox->row(current));
  for (int i = zpNotesListBox->count() - 1; i >= 0; --i)
    if (zpNotesListBox->item(i)->text().compare(newTitle, Qt::CaseInsensitive) == 0)
      delete zpNotesListBox->takeItem(i);
  addTitle(newTitle);
  return true;
}

QString NotesPage::freeTitle(const QString& wanted) const {
  QString title = wanted;
  for (int n = 2; NotesFile->RecordExists(title); ++n)
    title = wanted.chopped(1) + QStringLiteral(" %1)").arg(n);
  return title;
}

void NotesPage::CancelNote() {
  if (!editingNote()) return;
  m_form->SetEditing(false);
  m_form->EnableAllButtons(true);
  if (SelectedTitle() == NoteTitleOrder::placeholder()) {
    const QSignalBlocker block(zpNotesListBox);
    delete zpNotesListBox->takeItem(zpNotesListBox->currentRow());
    selectRow(zpNotesListBox->count() - 1);
  }
  zpNotesMemo->clear();
  setMemoViewing();
  zpNotesListBox->setEnabled(true);
  ShowSelectedNote();
  SetNotesState();
  if (m_reloadPending) ReloadNotes();
}

void NotesPage::DeleteNote() {
  if (m_form->IsEditing()) return;
  const QString title = SelectedTitle();
  if (title.isEmpty()) return;
  // The question is about this note: the list waits for the answer.
  m_asking = true;
  const bool yes =
      m_form->ConfirmMessage(QStringLiteral("Are you sure you want\r\nto delete this note?"));
  m_asking = false;
  if (yes) {
    // The erase reads the file; the note shown next comes from what it left.
    const TbfFlatFile::ReadScope once;
    try {
      if (NotesFile && title != NoteTitleOrder::placeholder()) NotesFile->EraseRecord(title);
    } catch (const TbfWriteError& e) {
      m_form->ShowErrorMessage(e.message());
      SetNotesState();
      return;
    }
    {
      const QSignalBlocker block(zpNotesListBox);
      for (int i = zpNotesListBox->count() - 1; i >= 0; --i)
        if (zpNotesListBox->item(i)->text() == title) delete zpNotesListBox->takeItem(i);
      selectRow(zpNotesListBox->count() - 1);
    }
    zpNotesMemo->clear();
    ShowSelectedNote();
  }
  SetNotesState();
  if (m_reloadPending) ReloadNotes();
}

// ---------------------------------------------------------------------------------------
// The memo's shown lines

QStringList NotesPage::MemoLines() const {
  QStringList lines;
  auto* layout = qobject_cast<QPlainTextDocumentLayout*>(zpNotesMemo->document()->documentLayout());
  for (QTextBlock block = zpNotesMemo->document()->begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    if (layout) layout->ensureBlockLayout(block);
    // Before the memo has been laid out at its width there are no shown rows to follow.
    const QTextLayout* tl = layout && zpNotesMemo->isVisible() ? block.layout() : nullptr;
    if (!tl || tl->lineCount() <= 1) {
      lines << QString(text).remove(QChar::LineSeparator);
      continue;
    }
    for (int i = 0; i < tl->lineCount(); ++i) {
      const QTextLine line = tl->lineAt(i);
      lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
  }
  return lines;
}

// ---------------------------------------------------------------------------------------
// Events

void NotesPage::showEvent(QShowEvent* e) {
  ZpPage::showEvent(e);
  // Back on the page through the tray menu while its note is edited: the edit goes on.
  if (editingNote()) zpNotesMemo->setFocus();
}

void NotesPage::zpNotesListBoxEnter() {
  SetNotesState();
}

void NotesPage::zpNotesListBoxClick() {
  ShowSelectedNote();
}

bool NotesPage::zpNotesListBoxKeyDown(QKeyEvent* e) {
  if (e->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
  switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      m_form->RunPanelCommand(EditNoteButtonPanel);
      return true;
    case Qt::Key_Insert:
      m_form->RunPanelCommand(InsertNoteButtonPanel);
      return true;
    case Qt::Key_Delete:
      m_form->RunPanelCommand(DeleteNoteButtonPanel);
      return true;
    default:
      return false;
  }
}

bool NotesPage::zpNotesMemoKeyDown(QKeyEvent* e) {
  // Ctrl+Enter is taken whole, so its line feed never reaches the text.
  if (ZpForms::isEnter(e->key()) && (e->modifiers() & Qt::ControlModifier)) {
    m_form->RunPanelCommand(SaveNoteButtonPanel);
    return true;
  }
  if (e->key() == Qt::Key_Escape) {
    m_form->RunPanelCommand(CancelNoteButtonPanel);
    return true;
  }
  if (e->key() == Qt::Key_Tab && !editingNote()) {
    zpNotesListBox->setFocus();
    return true;
  }
  return false;
}

bool NotesPage::eventFilter(QObject* obj, QEvent* e) {
  if (obj == zpNotesListBox) {
    if (e->type() == QEvent::FocusIn) zpNotesListBoxEnter();
    if (e->type() == QEvent::KeyPress) return zpNotesListBoxKeyDown(static_cast<QKeyEvent*>(e));
  } else if (obj == zpNotesMemo && e->type() == QEvent::KeyPress) {
    return zpNotesMemoKeyDown(static_cast<QKeyEvent*>(e));
  }
  return ZpPage::eventFilter(obj, e);
}

QList<QWidget*> NotesPage::HelpControls() const {
  return {zpNotesListBox, zpNotesMemo};
}

QList<QAbstractItemView*> NotesPage::ListBoxes() const {
  return QList<QAbstractItemView*>{zpNotesListBox};
}
