#include "shell/TZPMainForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QSystemTrayIcon>
#include <QWindow>

#include "common/TaskRequest.h"
#include "common/ZpClock.h"
#include "common/ZpDates.h"
#include "common/ZpFileNames.h"
#include "pages/calendar/CalendarPage.h"
#include "pages/calendar/ZpTextGridAccessible.h"
#include "pages/contacts/ContactsPage.h"
#include "pages/elephants/ElephantsPage.h"
#include "pages/fromto/FromToPage.h"
#include "pages/lookup/LookUpPage.h"
#include "pages/mathmoney/MathMoneyPage.h"
#include "pages/notes/NotesPage.h"
#include "pages/places/PlacesPage.h"
#include "platform/ZpPlatform.h"
#include "shell/ZpWarmUp.h"
#include "shell/tasks/TzpTaskDialog.h"
#include "storage/TbfFlatFile.h"
#include "storage/ZpDataFolder.h"
#include "ui/ZpAccessibility.h"
#include "ui/ZpButtonPanel.h"
#include "ui/ZpColors.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpPage.h"
#include "ui/ZpPictures.h"
#include "ui/ZpShape.h"
#include "ui/ZpTaskClient.h"

TZPMainForm::TZPMainForm() : TZPMainForm(Options{QApplication::arguments().mid(1), true}) {}

TZPMainForm::TZPMainForm(const Options& options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  ZpColors::makePaletteReadable();
  ZpAccessibility::install({ZpTextGridAccessible::factory});
  // The style's pictures (bevels, frames, arrows) are painted when they are needed, not kept:
  // each takes microseconds to paint, while kept for every page seen they come to a few
  // hundred kilobytes, and their cache's ageing timer would wake the hidden program.
  QPixmapCache::setCacheLimit(0);
  setObjectName(QStringLiteral("ZPMainForm"));
  setWindowTitle(QStringLiteral("zpw"));
  setFixedSize(617, 312);
  setFont(ZpForms::arial(11));
  setAttribute(Qt::WA_QuitOnClose, false);
  m_background = ZpColors::buttonFace();
  ZpForms::setBackground(this, m_background);

  m_flashTimer = new QTimer(this);
  m_flashTimer->setSingleShot(true);
  connect(m_flashTimer, &QTimer::timeout, this, [this] {
    if (zpMessagePanel->text() == m_flashText) zpMessagePanel->clear();
    ZpForms::setTextColor(zpMessagePanel, ZpColors::windowText());
    emit statusChanged(zpMessagePanel->text());
  });

  // A window that the window manager did not activate after all goes back to the inactive
  // colours it was shown without.
  m_activationCheck = new QTimer(this);
  m_activationCheck->setSingleShot(true);
  m_activationCheck->setInterval(500);
  connect(m_activationCheck, &QTimer::timeout, this, [this] {
    if (isVisible())
      FollowActiveState(QGuiApplication::applicationState() == Qt::ApplicationActive);
  });

  BuildFrame();
  BuildPageButtons();
  BuildTrayMenu();
  FormCreate(options);
  ZpAccessibility::nameControls(this);
}

TZPMainForm::~TZPMainForm() {
  qApp->removeEventFilter(this);
  FormDestroy();
}

// ---------------------------------------------------------------------------------------
// Frame

void TZPMainForm::BuildFrame() {
  for (int i = 0; i < 4; ++i) zpImageList << ZpPictures::imageListEntry(i);

  zpMainFormShape = new ZpShape(this, ZpColors::navy(), 3);
  zpMainFormShape->setObjectName(QStringLiteral("zpMainFormShape"));
  zpMainFormShape->setGeometry(rect());
  zpMainFormShape->setAttribute(Qt::WA_TransparentForMouseEvents);

  ButtonsPanel = new QWidget(this);
  ButtonsPanel->setObjectName(QStringLiteral("ButtonsPanel"));
  ButtonsPanel->setGeometry(6, 7, 33, 152);
  auto* outer = new ZpShape(ButtonsPanel, ZpColors::navy(), 2);
  outer->setGeometry(ButtonsPanel->rect());
  outer->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* inner = new ZpShape(ButtonsPanel, ZpColors::navy(), 1);
  inner->setGeometry(ButtonsPanel->rect().adjusted(2, 2, -2, -2));
  inner->setAttribute(Qt::WA_TransparentForMouseEvents);

  ZPNamePanel = new QWidget(this);
  ZPNamePanel->setObjectName(QStringLiteral("ZPNamePanel"));
  ZPNamePanel->setGeometry(6, 163, 33, 142);
  ZpForms::setBackground(ZPNamePanel, ZpColors::navy());
  ZPNameImage = new QLabel(ZPNamePanel);
  ZPNameImage->setObjectName(QStringLiteral("ZPNameImage"));
  ZPNameImage->setGeometry(2, 2, 29, 138);
  ZPNameImage->setCursor(Qt::DragMoveCursor);
  ZPNameImage->installEventFilter(this);

  ZPMainPanelShape = new ZpShape(this, ZpColors::navy(), 2);
  ZPMainPanelShape->setObjectName(QStringLiteral("ZPMainPanelShape"));
  ZPMainPanelShape->setGeometry(43, 7, 568, 272);
  ZPMainPanelShape->setAttribute(Qt::WA_TransparentForMouseEvents);

  ZPMainPanel = new QWidget(this);
  ZPMainPanel->setObjectName(QStringLiteral("ZPMainPanel"));
  ZPMainPanel->setGeometry(45, 9, 564, 268);

  HelpButtonPanel =
      new ZpButtonPanel(QStringLiteral("HelpButtonPanel"), QStringLiteral("F1 = HELP"), this);
  HelpButtonPanel->setGeometry(43, 282, 78, 23);
  AddButtonPanel(HelpButtonPanel);

  zpMessagePanel = new QLabel(this);
  zpMessagePanel->setObjectName(QStringLiteral("zpMessagePanel"));
  zpMessagePanel->setGeometry(124, 282, 405, 23);
  zpMessagePanel->setAlignment(Qt::AlignCenter);
  zpMessagePanel->setFont(ZpForms::arial(11, true));
  ZpForms::setTextColor(zpMessagePanel, ZpColors::navy());
  messagePanelShape = new ZpShape(zpMessagePanel, ZpColors::navy(), 1);
  messagePanelShape->setObjectName(QStringLiteral("messagePanelShape"));
  messagePanelShape->setPenVisible(false);
  messagePanelShape->setGeometry(zpMessagePanel->rect());
  messagePanelShape->installEventFilter(this);

  DoneButtonPanel =
      new ZpButtonPanel(QStringLiteral("DoneButtonPanel"), QStringLiteral("ESC = DONE"), this);
  DoneButtonPanel->setGeometry(533, 282, 78, 23);
  AddButtonPanel(DoneButtonPanel);

  zpTimer = new QTimer(this);
  zpTimer->setObjectName(QStringLiteral("zpTimer"));
  zpTimer->setInterval(60000);
  connect(zpTimer, &QTimer::timeout, this, &TZPMainForm::zpTimerTimer);

  dictCommandsPopupMenu = new QMenu(this);
  dictCommandsPopupMenu->setObjectName(QStringLiteral("dictCommandsPopupMenu"));

  // The pages, in the initial layout: LookUp fills the page area.
  m_calendar = new CalendarPage(this, ZPMainPanel);
  m_fromTo = new FromToPage(this, ZPMainPanel);
  m_elephants = new ElephantsPage(this, ZPMainPanel);
  m_lookUp = new LookUpPage(this, ZPMainPanel);
  m_mathMoney = new MathMoneyPage(this, ZPMainPanel);
  m_notes = new NotesPage(this, ZPMainPanel);
  m_places = new PlacesPage(this, ZPMainPanel);
  m_contacts = new ContactsPage(this, ZPMainPanel);
  for (ZpPage* p : Pages()) {
    p->setActive(p == m_lookUp);
    connect(p, &ZpPage::built, this, [this, p] { PageBuilt(p); });
  }
  m_currentPage = m_lookUp;
}

void TZPMainForm::PageBuilt(ZpPage* page) {
  ZpAccessibility::nameControls(page);
  SetListColours();
  if (page == m_fromTo) ApplySavedSelections();
  AssignHelpContexts();
}

namespace {
template <class Page>
Page* built(Page* page) {
  page->EnsureBuilt();
  return page;
}
}  // namespace

CalendarPage* TZPMainForm::calendarPage() const {
  return built(m_calendar);
}
ContactsPage* TZPMainForm::contactsPage() const {
  return built(m_contacts);
}
ElephantsPage* TZPMainForm::elephantsPage() const {
  return built(m_elephants);
}
FromToPage* TZPMainForm::fromToPage() const {
  return built(m_fromTo);
}
LookUpPage* TZPMainForm::lookUpPage() const {
  return built(m_lookUp);
}
MathMoneyPage* TZPMainForm::mathMoneyPage() const {
  return built(m_mathMoney);
}
NotesPage* TZPMainForm::notesPage() const {
  return built(m_notes);
}
PlacesPage* TZPMainForm::placesPage() const {
  return built(m_places);
}

void TZPMainForm::BuildPages() {
  for (ZpPage* p : Pages()) p->EnsureBuilt();
}

void TZPMainForm::setVisible(bool visible) {
  // The title and the page to be seen are made when the window is first to be seen (or in
  // the warm-up before), so start-up does not wait for them (nor for the fonts they need).
  if (visible && !isVisible()) {
    if (m_warmUp) m_warmUp->stop();  // what it has not done yet is done here
    EnsureTitle();
    PageToShow()->EnsureBuilt();
  }
  QWidget::setVisible(visible);
}

void TZPMainForm::EnsureTitle() {
  if (ZPNameImage->pixmap().isNull())
    ZPNameImage->setPixmap(PaintTitleImage(ZpPictures::paintRatio()));
}

void TZPMainForm::StartWarmUp() {
  if (m_warmUp || isVisible()) return;  // shown already (no tray host): the show did it all
  m_warmUp = new ZpWarmUp(this);
  m_warmUp->addStep([this] { EnsureTitle(); });
  m_warmUp->addStep([this] { PageToShow()->EnsureBuilt(); });
  m_warmUp->addStep([this] { ensurePolished(); });
  // The window painted once off the screen, so that the glyphs of its texts and the style's
  // pieces are at hand. In strips lower than the fills that Qt shares out among helper
  // threads (about a hundred lines and more), which would else be started long before any
  // show and idle in the program until they expire.
  constexpr int kStrip = 64;
  for (int y = 0; y < height(); y += kStrip)
    m_warmUp->addStep([this, y] {
      QImage strip(width(), kStrip, QImage::Format_RGB32);
      render(&strip, QPoint(), QRegion(0, y, width(), kStrip));
    });
  // The window's font, which most of its controls take.
  m_warmUp->start({font()}, ZpVersion::ProductText(FileVersionText) + LegalNoticeText,
                  [this] { return !isVisible(); });
}

QPixmap TZPMainForm::PaintTitleImage(qreal ratio) const {
  const int height = 138;
  QPixmap pm = ZpPictures::canvas(QSize(29, height), ratio);
  pm.fill(ZpColors::infoBackground());
  QPainter p(&pm);
  p.setRenderHint(QPainter::TextAntialiasing);
  auto upward = [&p](int x, int y, const QString& text) {
    p.save();
    p.translate(x, y);
    p.rotate(-90);
    p.drawText(QPoint(0, p.fontMetrics().ascent()), text);
    p.restore();
  };
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  f.setPixelSize(11 + 2);  // the picture's 8 points, 2 pixels taller
  p.setFont(f);
  p.setPen(ZpColors::navy());
  upward(1, height - 8, ZpVersion::ProductText(FileVersionText));
  f.setBold(false);
  f.setPixelSize(7 + 2);  // 5 points, 2 pixels taller
  p.setFont(f);
  upward(17, height - 3, LegalNoticeText);
  return pm;
}

// ---------------------------------------------------------------------------------------
// Start-up

void TZPMainForm::FormCreate(const Options& options) {
  DevelopmentMode =
      !options.arguments.isEmpty() && options.arguments.first() == QLatin1String("IDE");
  const ZpVersion::Info info = ZpVersion::ReadVersionInfo();
  FileVersionText = info.FileVersionText;
  LegalNoticeText = info.LegalNoticeText;
  // No path of the source or build tree is compiled in: the build tree holds a help folder
  // beside the program for development mode.
  HelpDir = QCoreApplication::applicationDirPath() + QLatin1Char('/') +
            (DevelopmentMode ? QStringLiteral("help/") : QString());
  ContactsLoaded = false;
  LastDate = ZpDates::dayText(ZpClock::today());
  ZPActive = 1;

  if (options.showTrayIcon) {
    // Created even when no tray host runs yet: the icon docks when one appears.
    TrayIcon = new QSystemTrayIcon(ZpPictures::programIcon(), this);
    TrayIcon->setToolTip(QStringLiteral("Zorvik Pad"));
    connect(TrayIcon, &QSystemTrayIcon::activated, this, &TZPMainForm::TrayIconActivated);
    TrayIcon->show();
  }

  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    FollowActiveState(s == Qt::ApplicationActive);
    EnableButton(m_doneWanted, DoneButtonPanel);  // a tray host may have come or gone
  });
  qApp->installEventFilter(this);

  LoadSettings();
  QCoreApplication::processEvents();
  ImportContacts();
  move(DialogLeft, DialogTop);

  m_fromTo->BuildTables();
  ApplySavedSelections();
  ZPNameImage->setAccessibleName(ZpVersion::ProductText(FileVersionText));
  m_lookUp->CreateResultLists();

  // The index and the notes list are read when their pages are built, with what they show.
  if (!m_calendar->OpenRemindersFile() || !m_notes->OpenNotesFile()) {
    ConfirmMessage(
        QStringLiteral("Cannot open data files.\r\nDisabling ZP Calendar and ZP Notes."));
  } else {
    // Watched from before the first read, so no change on disk slips between.
    OpenDataFolder();
    if (!m_calendar->LoadReminderIndex() || !m_notes->LoadNoteTitles())
      ConfirmMessage(
          QStringLiteral("Cannot open index files.\r\nDisabling ZP Calendar and ZP Notes."));
  }
  m_calendar->WriteDayNames();
  m_calendar->ShowMonth(ZpClock::today());
  m_notes->SelectFirstNote();
  m_places->BuildCountryTree();
  SetEditing(false);
  m_notes->ShowSelectedNote();

  PressPageButton(zpLookUpButton);
  LookUpItem->setChecked(true);
  zpTimer->start();

  // Without a system tray the window would be unreachable: show it instead.
  if (!TrayIcon || !QSystemTrayIcon::isSystemTrayAvailable())
    QTimer::singleShot(0, this, &TZPMainForm::ShowAndFocus);
}

void TZPMainForm::OpenDataFolder() {
  m_dataFolder = new ZpDataFolder(m_dataDir, this);
  m_dataFolder->setBackupDays(BackupDays());
  m_dataFolder->attach(m_calendar->remindersFile());
  m_dataFolder->attach(m_notes->notesFile());
  connect(m_dataFolder, &ZpDataFolder::backupFailed, this, &TZPMainForm::ShowStatus);
  connect(m_dataFolder, &ZpDataFolder::lockProblem, this, &TZPMainForm::ShowStatus);
  connect(m_dataFolder, &ZpDataFolder::conflictCopyFound, this, &TZPMainForm::ShowWarningMessage,
          Qt::QueuedConnection);
  connect(m_dataFolder, &ZpDataFolder::fileChanged, this, [this](const QString& fileName) {
    const TbfFlatFile::ReadScope readOnce;  // the list and the record shown from one reading
    if (m_calendar->remindersFile() && fileName == m_calendar->remindersFile()->fileName())
      m_calendar->ReloadReminders();
    if (m_notes->notesFile() && fileName == m_notes->notesFile()->fileName())
      m_notes->ReloadNotes();
  });
}

void TZPMainForm::ImportContacts() {
  if (m_dataDir.isEmpty()) return;
  const QString path =
      ZpFileNames::matchingFile(QDir(m_dataDir).filePath(QStringLiteral("zpContacts.csv")));
  if (!QFileInfo(path).isFile()) return;
  m_contacts->LoadContacts(path);
  ContactsLoaded = true;
  zpElephantsButton->lower();
  zpElephantsButton->setEnabled(false);
  zpElephantsButton->hide();
  zpContactsButton->raise();
  zpContactsButton->setEnabled(true);
  zpContactsButton->show();
  ElephantsItem->setText(QStringLiteral("Contacts"));
  QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------------------
// Showing, hiding, closing

void TZPMainForm::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous()) FormShow();
}

void TZPMainForm::FormShow() {
  // The tray icon's place is known only once the tray host has docked it: until the window
  // has been placed elsewhere, the default place follows it, so the window never covers it.
  // A place saved under another screen set-up (a monitor unplugged, a lower resolution, a
  // larger scale) can leave the window partly off the screens, its panels out of reach, or
  // over the tray icon: the window then takes its default place on the screen as it is now.
  if (AtDefaultPlace() || !ShownWhole(QPoint(DialogLeft, DialogTop))) {
    m_defaultPlace = true;
    PlaceByDefault();
  }
  move(DialogLeft, DialogTop);
  m_shownAt = pos();
  EnableButton(m_doneWanted, DoneButtonPanel);
  raise();
  // A form open over the window keeps the keyboard (ShowAndFocus brings it forward).
  if (!QApplication::activeModalWidget()) {
    // Shown in the colours of the activation asked for, so that it is painted once.
    FollowActiveState(true);
    activateWindow();
    m_activationCheck->start();
  }
}

void TZPMainForm::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (!e->spontaneous() && !m_closing) FormHide();
}

void TZPMainForm::FormHide() {
  if (pos() != m_shownAt) m_defaultPlace = false;  // moved by the user
  DialogLeft = x();
  DialogTop = y();
  int* values[] = {&fromCurrencyIndex,    &toCurrencyIndex,   &fromtoLanguageIndex,
                   &fromDistanceIndex,    &toDistanceIndex,   &fromWeightIndex,
                   &toWeightIndex,        &fromVolumeIndex,   &toVolumeIndex,
                   &fromTemperatureIndex, &toTemperatureIndex};
  const QList<QComboBox*> combos = m_fromTo->SavedComboBoxes();
  for (int i = 0; i < combos.size(); ++i)
    if (combos[i]) *values[i] = combos[i]->currentIndex();
}

void TZPMainForm::ExitItemClick() {
  if (m_warmUp) m_warmUp->stop();  // nothing more is got ready for a show
  FormClose();
  m_closing = true;
  close();
  QCoreApplication::quit();
}

void TZPMainForm::FormClose() {
  // Without a tray the window never hides: what a hide would keep is kept now.
  if (isVisible() && !ZpPlatform::TrayIconReachable(TrayIcon)) FormHide();
  ZPActive = 0;
  SaveSettings();
}

void TZPMainForm::closeEvent(QCloseEvent* e) {
  // With a tray icon the window closes only through "Exit". Without one, nothing else could
  // end the program: a close request (Alt+F4, the window manager's close) is "Exit".
  if (!m_closing && !ZpPlatform::TrayIconReachable(TrayIcon)) {
    FormClose();
    m_closing = true;
    QCoreApplication::quit();
  }
  e->setAccepted(m_closing);
}

void TZPMainForm::FormDestroy() {
  if (m_destroyed) return;
  m_destroyed = true;
  if (TrayIcon) {
    TrayIcon->hide();
    delete TrayIcon;
    TrayIcon = nullptr;
  }
}

void TZPMainForm::SetActiveColours(bool active) {
  m_background = active ? ZpColors::infoBackground() : ZpColors::buttonFace();
  ZpForms::setBackground(this, m_background);
  SetListColours();
  update();
}

void TZPMainForm::FollowActiveState(bool active) {
  if ((active ? ZpColors::infoBackground() : ZpColors::buttonFace()) != m_background)
    SetActiveColours(active);
}

void TZPMainForm::SetListColours() {
  // The list boxes paint their own background, in the window's colour like the other children.
  for (ZpPage* page : Pages())
    for (QAbstractItemView* list : page->ListBoxes())
      if (list) {
        ZpForms::setBase(list, m_background);
        list->viewport()->update();
      }
}

void TZPMainForm::paintEvent(QPaintEvent* e) {
  QWidget::paintEvent(e);
}

bool TZPMainForm::StartDrag() {
  QWindow* w = windowHandle();
  return w && w->startSystemMove();
}

// AnyZPMainFormMouseDown and the moves that follow it. The platform moves the window when it
// can; where it cannot (a desktop without that service), the window follows the mouse.
bool TZPMainForm::DragHandleEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() == Qt::RightButton) PopUpTrayMenu(m->globalPosition().toPoint());
      if (m->button() == Qt::LeftButton && !StartDrag()) {
        m_dragOffset = m->globalPosition().toPoint() - pos();
        m_dragging = true;
      }
      return true;
    }
    case QEvent::MouseMove:
      if (m_dragging) move(static_cast<QMouseEvent*>(e)->globalPosition().toPoint() - m_dragOffset);
      return true;
    case QEvent::MouseButtonRelease:
      m_dragging = false;
      return true;
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------------------
// Network tasks

void TZPMainForm::ShowTaskDialog(QWidget* reference) {
  ZpTaskClient* client = ZpTaskClient::of(reference);
  if (client) reference = client->TaskDialogPlace(reference);
  TzpTaskDialog dialog(this, this, client);
  m_taskDialog = &dialog;
  if (reference) {
    // Integer halves round toward zero, as the placement rule says.
    const int x = ZPMainPanel->x() + reference->x() + (reference->width() - dialog.width()) / 2;
    const int y = ZPMainPanel->y() + reference->y() + (reference->height() - dialog.height()) / 2;
    dialog.move(mapToGlobal(QPoint(x, y)));
  }
  ZpForms::execModal(&dialog);
}

void TZPMainForm::RunDictTask(const QString& command, const QString& word, const QString& database,
                              QObject* target) {
  m_lookUp->ClearLookUpResults();
  ClearTaskRequest();
  TaskRequest.Command = command;
  TaskRequest.Argument = word;
  TaskRequest.Database = database;
  TaskRequest.Target = target;
  ShowTaskDialog(qobject_cast<QWidget*>(target));
}

void TZPMainForm::zpTimerTimer() {
  // A running task holds the tick: a popup or the update check opened inside it would keep
  // "Please Wait..." up after its task. The tick comes when the task's dialog is gone.
  if (TzpTaskDialog* task = m_taskDialog) {
    connect(task, &QObject::destroyed, this, &TZPMainForm::zpTimerTimer,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    return;
  }
  const QString today = ZpDates::dayText(ZpClock::today());
  if (today == LastDate || m_editing) return;
  m_calendar->ShowMonth(ZpClock::today());
  LastDate = today;
  m_calendar->ShowDayReminders(ZpClock::now());
  CheckForUpdate();
}
