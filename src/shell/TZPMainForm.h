#pragma once
#include <QAction>
#include <QButtonGroup>
#include <QColor>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include "common/ZpVersion.h"
#include "ui/ZpHost.h"

class QMenu;
class TbfFlatFile;
class ZpButtonPanel;
class ZpPage;
class ZpShape;
class ZpTrayMenu;
class ZpDataFolder;
class ZpHelpWindow;
class ZpWarmUp;
class TzpTaskDialog;
class CalendarPage;
class ContactsPage;
class ElephantsPage;
class FromToPage;
class LookUpPage;
class MathMoneyPage;
class NotesPage;
class PlacesPage;

// The main window: a borderless 617 x 312 frame with the page buttons, the painted title,
// the page area, the status line and the two shared button panels. It composes the pages
// and offers the operations they share.
class TZPMainForm : public QWidget, public ZpHost {
  Q_OBJECT
 public:
  struct Options {
    QStringList arguments;  // the command line, program name excluded
    bool showTrayIcon = true;
  };
  explicit TZPMainForm(const Options& options, QWidget* parent = nullptr);
  TZPMainForm();
  ~TZPMainForm() override;

  // --- shell flags and settings values ------------------------------------------------
  bool IsEditing() const override { return m_editing; }
  void SetEditing(bool editing) override { m_editing = editing; }
  TbfFlatFile* EditedStore() const override { return m_editedStore; }
  QString DataDir() const override { return m_dataDir; }
  // The data folder as the settings give it (tests give one of their own).
  void SetDataDir(const QString& dir) { m_dataDir = dir; }
  ZpButtonPanel* DoneButton() const override { return DoneButtonPanel; }
  QMenu* DictCommandsMenu() const override { return dictCommandsPopupMenu; }
  const QList<QPixmap>& ImageList() const override { return zpImageList; }

  // --- parts of the main window ---------------------------------------------------------
  ZpButtonPanel* DoneButtonPanel = nullptr;
  QMenu* dictCommandsPopupMenu = nullptr;
  QList<QPixmap> zpImageList;

  bool ContactsLoaded = false;
  QString LastDate;  // "m/dd/yyyy" of the last handled day
  int ZPActive = 0;
  QString HelpDir;
  bool DevelopmentMode = false;
  QString FileVersionText;
  QString LegalNoticeText;

  bool ShowUpDateReminder = false;
  int DialogLeft = 0;
  int DialogTop = 0;
  int fromCurrencyIndex = 0, toCurrencyIndex = 0, fromtoLanguageIndex = 0;
  int fromDistanceIndex = 0, toDistanceIndex = 0, fromWeightIndex = 0, toWeightIndex = 0;
  int fromVolumeIndex = 0, toVolumeIndex = 0, fromTemperatureIndex = 0, toTemperatureIndex = 0;

  QString SettingValue(const QString& name) const override;
  // Days of daily copies of the record files to keep (BackupDays); 0 keeps none.
  int BackupDays() const;

  // --- operations shared with the pages -------------------------------------------------
  void ShowStatus(const QString& text) override;
  QString StatusText() const override;
  QColor StatusColor() const;
  void FlashStatus(const QString& text, int seconds) override;
  void ShowPage(ZpPage* target);
  ZpPage* CurrentPage() const { return m_currentPage; }
  void RunPanelCommand(ZpButtonPanel* panel) override;
  void EnableButton(bool enable, ZpButtonPanel* panel) override;
  void EnableAllButtons(bool enable) override;
  bool ButtonEnabled(ZpButtonPanel* panel) const;
  void AnyButtonMouseUpDown(ZpButtonPanel* panel);
  void AddButtonPanel(ZpButtonPanel* panel) override;

  bool ConfirmMessage(const QString& text) override;
  QString AskNoteTitle(const QString& suggested) override;
  // The restore form: the row of the chosen copy, or -1.
  int AskRestoreCopy(const QStringList& copies);
  ConflictChoice AskConflict(const QString& text) override;
  void ShowErrorMessage(const QString& text) override;
  // A warning message box with an OK button (settings).
  void ShowWarningMessage(const QString& text);

  void ShowTaskDialog(QWidget* reference) override;
  void RunDictTask(const QString& command, const QString& word, const QString& database,
                   QObject* target) override;
  void StartEditing(TbfFlatFile* store) override;

  void ShowHelp();
  // The help topic of a help context (101 Calendar ... 107 Places, any other OverView).
  static QString HelpTopicFor(int helpContext);
  // Gives the documented controls their help context; controls that do not exist are skipped.
  void AssignHelpContexts();
  void CheckForUpdate();
  // The version file's text, or the empty text after a failure (reported on the status line).
  QString FetchUpdateInfo();
  // True when the user ticked "Do not remind me again .".
  bool ShowUpdatePopup(const QString& version, const QString& message);
  void zpTimerTimer();

  void LoadSettings();
  void PlaceByDefault();
  bool AtDefaultPlace() const;
  bool ShownWhole(QPoint place) const;
  void SaveSettings();
  // The tray menu, opened at the window by the keyboard (or a right-click on the window).
  void PopUpTrayMenu(const QPoint& at);

  QColor CurrentBackground() const override { return m_background; }
  // The application's activate and deactivate handlers.
  void SetActiveColours(bool active);
  // The same, unless the window has those colours already (a change repaints all of it).
  void FollowActiveState(bool active);

  // --- page selection ---------------------------------------------------------------
  void AnyPageButtonClick(QToolButton* button);
  void AppointmentsItemClick();
  void ElephantsItemClick();
  void FromToItemClick();
  void LookUpItemClick();
  void MiscellaneousItemClick();
  void NotesItemClick();
  void PlacesItemClick();
  void StartwithWindowsItemClick();
  // Lists the backup copies and brings back the chosen one.
  void RestoreItemClick();
  void ExitItemClick();
  // Shows the window and gives it the focus (tray left press, a second start); a form open
  // over it comes to the front with it and keeps the keyboard.
  void ShowAndFocus();
  // A press of the tray icon: the left button shows the window, the right one the menu;
  // while a form is up, either brings the window and the form to the front.
  void TrayIconActivated(QSystemTrayIcon::ActivationReason reason);

  // --- components -------------------------------------------------------------------
  ZpShape* zpMainFormShape;
  QWidget* ButtonsPanel;
  QWidget* ZPNamePanel;
  QLabel* ZPNameImage;
  ZpShape* ZPMainPanelShape;
  QWidget* ZPMainPanel;
  ZpButtonPanel* HelpButtonPanel;
  QLabel* zpMessagePanel;
  ZpShape* messagePanelShape;
  ZpTrayMenu* ZPPopupMenu;
  QTimer* zpTimer;
  QSystemTrayIcon* TrayIcon = nullptr;

  QToolButton* zpCalendarButton;
  QToolButton* zpElephantsButton;
  QToolButton* zpContactsButton;
  QToolButton* zpFromToButton;
  QToolButton* zpLookUpButton;
  QToolButton* zpMiscellaneousButton;
  QToolButton* zpNotesButton;
  QToolButton* zpPlacesButton;
  QButtonGroup* PageButtonGroup;

  QAction* AppointmentsItem;
  QAction* ElephantsItem;
  QAction* FromToItem;
  QAction* LookUpItem;
  QAction* MiscellaneousItem;
  QAction* NotesItem;
  QAction* PlacesItem;
  QAction* bar;
  QAction* RestoreItem;
  QAction* StartwithWindowsItem;
  QAction* ExitItem;
  QList<QAction*> PageItems;  // positions 0-6

  // The pages, built on demand: a page's controls are otherwise made when it is first shown.
  CalendarPage* calendarPage() const;
  ContactsPage* contactsPage() const;
  ElephantsPage* elephantsPage() const;
  FromToPage* fromToPage() const;
  LookUpPage* lookUpPage() const;
  MathMoneyPage* mathMoneyPage() const;
  NotesPage* notesPage() const;
  PlacesPage* placesPage() const;
  // Builds every page (for a look at all controls at once).
  void BuildPages();
  // The daily copies and the watch of the record files; none without the record files.
  ZpDataFolder* dataFolder() const { return m_dataFolder; }
  QList<ZpPage*> Pages() const;  // in the order of ShowPage

  // The picture painted into ZPNameImage at start-up.
  QPixmap PaintTitleImage(qreal ratio = 1) const;

  // Once start-up has gone idle: gets ready what the first show needs (the fonts, the title,
  // the page to be shown), unless the window was shown already.
  void StartWarmUp();
  ZpWarmUp* warmUp() const { return m_warmUp; }

 signals:
  void statusChanged(const QString& text);

 public:
  void setVisible(bool visible) override;

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  bool m_editing = false;
  TbfFlatFile* m_editedStore = nullptr;
  QString m_dataDir;
  void FormCreate(const Options& options);
  void FormShow();
  void FormHide();
  void FormClose();
  void FormDestroy();
  bool FormKeyDown(QWidget* focused, QKeyEvent* e);
  void SetListColours();
  // A page's controls were just built.
  void PageBuilt(ZpPage* page);

  void BuildFrame();
  // What the window's first show needs, made once.
  void EnsureTitle();
  ZpPage* PageToShow() const { return m_pageToShow ? m_pageToShow : m_currentPage; }
  void BuildPageButtons();
  void BuildTrayMenu();
  void ImportContacts();
  void ApplySavedSelections();
  void OpenDataFolder();
  QToolButton* AddPageButton(const QString& name, const QString& picture, const QString& hint,
                             int slot);
  void PressPageButton(QToolButton* b);
  bool StartDrag();
  bool DragHandleEvent(QEvent* e);

  ZpPage* m_currentPage = nullptr;
  QPointer<ZpHelpWindow> m_helpWindow;
  QPointer<TzpTaskDialog> m_taskDialog;  // while a network task runs
  // The page that a show of the hidden window is for.
  ZpPage* m_pageToShow = nullptr;
  CalendarPage* m_calendar = nullptr;
  ContactsPage* m_contacts = nullptr;
  ElephantsPage* m_elephants = nullptr;
  FromToPage* m_fromTo = nullptr;
  LookUpPage* m_lookUp = nullptr;
  MathMoneyPage* m_mathMoney = nullptr;
  NotesPage* m_notes = nullptr;
  PlacesPage* m_places = nullptr;
  ZpDataFolder* m_dataFolder = nullptr;
  ZpWarmUp* m_warmUp = nullptr;
  QList<ZpButtonPanel*> m_buttonPanels;
  QHash<QString, QString> m_extraSettings;
  QColor m_background;
  QTimer* m_flashTimer;
  QTimer* m_activationCheck;
  QString m_flashText;
  // The position is still the default one of LoadSettings, which follows the tray icon.
  bool m_defaultPlace = false;
  QPoint m_defaultPoint;
  // The place the settings hold ((0, 0): none), written back while the window stands at the
  // default place shown in its stead.
  QPoint m_savedPlace;
  // Where the window was last put on showing: a window found elsewhere was moved.
  QPoint m_shownAt;
  // The look the pages ask of "ESC = DONE", which it has only while a tray can bring a
  // hidden window back.
  bool m_doneWanted = true;
  bool m_closing = false;
  bool m_destroyed = false;
  bool m_dragging = false;
  QPoint m_dragOffset;
};
