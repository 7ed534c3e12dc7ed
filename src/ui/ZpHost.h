#pragma once
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>

class QMenu;
class QObject;
class QWidget;
class TbfFlatFile;
class ZpButtonPanel;

// What the main window offers the pages and the task dialog: the status line, the button
// panels, the small forms, the network tasks, editing, and the flags and parts they share.
// Pages and the dialog know the main window only through this, so neither includes it.
class ZpHost {
 public:
  virtual ~ZpHost() = default;

  // --- shell state and settings values ----------------------------------------------
  // Whether a reminder or a note is being edited. The shell owns the flag: StartEditing sets
  // it, a page that saves or cancels the edit (or keeps it after a refused save) calls
  // SetEditing.
  virtual bool IsEditing() const = 0;
  virtual void SetEditing(bool editing) = 0;
  // The store being edited while IsEditing: the reminders or the notes file.
  virtual TbfFlatFile* EditedStore() const = 0;
  // The folder of the record files.
  virtual QString DataDir() const = 0;
  // A value of the settings key beyond the documented ones (DictServer, the service URLs,
  // UpdateUrl...), or its built-in default.
  virtual QString SettingValue(const QString& name) const = 0;

  // --- parts of the main window the pages use ---------------------------------------------
  virtual ZpButtonPanel* DoneButton() const = 0;
  virtual QMenu* DictCommandsMenu() const = 0;
  // The arrow pictures of the Places page.
  virtual const QList<QPixmap>& ImageList() const = 0;

  // --- status line --------------------------------------------------------------------------
  virtual void ShowStatus(const QString& text) = 0;
  virtual QString StatusText() const = 0;
  // Shows a text in red; after the given seconds the line is cleared (unless another text
  // replaced it) and later texts are in the window-text colour.
  virtual void FlashStatus(const QString& text, int seconds) = 0;
  // The background colour the window has now (info background while the program is
  // active, button face while it is not).
  virtual QColor CurrentBackground() const = 0;

  // --- button panels --------------------------------------------------------------------
  virtual void RunPanelCommand(ZpButtonPanel* panel) = 0;
  virtual void EnableButton(bool enable, ZpButtonPanel* panel) = 0;
  virtual void EnableAllButtons(bool enable) = 0;
  // Registers a page's button panel, so that pressing and releasing it runs its command.
  virtual void AddButtonPanel(ZpButtonPanel* panel) = 0;

  // --- small forms -------------------------------------------------------------------------
  virtual bool ConfirmMessage(const QString& text) = 0;
  virtual QString AskNoteTitle(const QString& suggested) = 0;
  // A record being saved was changed elsewhere meanwhile: how the user settles it.
  enum class ConflictChoice { Cancel = -1, KeepMine = 0, TakeTheirs = 1, KeepBoth = 2 };
  virtual ConflictChoice AskConflict(const QString& text) = 0;
  // The general error report: a message box with the text; the program goes on.
  virtual void ShowErrorMessage(const QString& text) = 0;

  // --- network tasks and editing ------------------------------------------------------------
  // Runs the task of TaskRequest in the wait dialog, centred over the reference; the task's
  // result goes to the page the reference belongs to.
  virtual void ShowTaskDialog(QWidget* reference) = 0;
  virtual void RunDictTask(const QString& command, const QString& word, const QString& database,
                           QObject* target) = 0;
  virtual void StartEditing(TbfFlatFile* store) = 0;
};
