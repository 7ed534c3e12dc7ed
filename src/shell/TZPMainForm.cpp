#include "shell/TZPMainForm.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTreeWidget>
#include <QWindow>
#include <QtMath>
#include <cmath>

#include "common/TaskRequest.h"
#include "common/ZpClock.h"
#include "common/ZpDates.h"
#include "common/ZpDefaults.h"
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
#include "platform/ZpSettingsDefaults.h"
#include "shell/ZpTrayMenu.h"
#include "shell/tasks/TzpTaskDialog.h"
#include "storage/TbfFlatFile.h"
#include "storage/ZpDataFolder.h"
#include "ui/TbfInputDialog.h"
#include "ui/TbfMessageDialog.h"
#include "ui/ZpAccessibility.h"
#include "ui/ZpButtonPanel.h"
#include "ui/ZpColors.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpModalStandIn.h"
#include "ui/ZpPage.h"
#include "ui/ZpPictures.h"
#include "ui/ZpShape.h"
#include "ui/ZpTaskClient.h"

namespace {
const char* kSlotProperty = "zpSlot";

// The largest logical coordinate at which a window of the logical size ends by the device
// edge: the window system rounds the place and the size to device pixels each on its own, so
// at a fractional scale (1.5) the logical edge alone can leave a device pixel over the edge.
int lastPlaceBefore(int deviceEdge, int deviceOrigin, int logicalOrigin, int size, qreal ratio) {
  const int extent = qRound(size * ratio);
  int place = logicalOrigin + qFloor((deviceEdge - deviceOrigin - extent) / ratio) + 1;
  while (place > logicalOrigin - size &&
         deviceOrigin + qRound((place - logicalOrigin) * ratio) + extent > deviceEdge)
    --place;
  return place;
}

QString trimBlanksAndControls(const QString& s) {
  int b = 0, e = s.size();
  while (b < e && s[b].unicode() <= 0x20) ++b;
  while (e > b && s[e - 1].unicode() <= 0x20) --e;
  return s.mid(b, e - b);
}
}  // namespace

TZPMainForm::TZPMainForm() : TZPMainForm(Options{QApplication::arguments().mid(1), true}) {}

TZPMainForm::TZPMainForm(const Options& options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  ZpColors::makePaletteReadable();
  ZpAccessibility::install({ZpTextGridAccessible::factory});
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
  // The title and the page to be seen are made when the window is first to be seen, so
  // start-up does not wait for them (nor for the fonts they need).
  if (visible && !isVisible()) {
    if (ZPNameImage->pixmap().isNull())
      ZPNameImage->setPixmap(PaintTitleImage(ZpPictures::paintRatio()));
    (m_pageToShow ? m_pageToShow : m_currentPage)->EnsureBuilt();
  }
  QWidget::setVisible(visible);
}

QList<ZpPage*> TZPMainForm::Pages() const {
  return {m_calendar, m_contacts, m_elephants, m_fromTo, m_lookUp, m_mathMoney, m_notes, m_places};
}

QToolButton* TZPMainForm::AddPageButton(const QString& name, const QString& picture,
                                        const QString& hint, int slot) {
  auto* b = new QToolButton(ButtonsPanel);
  b->setObjectName(name);
  b->setGeometry(3, 3 + 21 * slot, 27, 20);
  b->setIcon(ZpPictures::pageButtonIcon(picture));
  b->setIconSize(QSize(16, 16));
  b->setToolTip(hint);
  b->setCheckable(true);
  b->setAutoRaise(true);
  b->setFocusPolicy(Qt::NoFocus);
  b->setProperty(kSlotProperty, slot);
  PageButtonGroup->addButton(b);
  connect(b, &QToolButton::clicked, this, [this, b] { AnyPageButtonClick(b); });
  return b;
}

void TZPMainForm::BuildPageButtons() {
  PageButtonGroup = new QButtonGroup(this);
  PageButtonGroup->setExclusive(true);
  zpCalendarButton = AddPageButton(QStringLiteral("zpCalendarButton"), QStringLiteral("calendar"),
                                   QStringLiteral("APPOINTMENTS & REMINDERS = ALT-A"), 0);
  zpContactsButton = AddPageButton(QStringLiteral("zpContactsButton"), QStringLiteral("contacts"),
                                   QStringLiteral("CONTACTS = ALT-C"), 1);
  zpContactsButton->setEnabled(false);
  // The button behind is hidden: transparent, the one in front would show its greyed picture.
  zpContactsButton->hide();
  zpElephantsButton =
      AddPageButton(QStringLiteral("zpElephantsButton"), QStringLiteral("elephants"),
                    QStringLiteral("ELEPHANTS = ALT-E"), 1);
  zpFromToButton = AddPageButton(QStringLiteral("zpFromToButton"), QStringLiteral("fromto"),
                                 QStringLiteral("FROM / TO = ALT-F"), 2);
  zpLookUpButton = AddPageButton(QStringLiteral("zpLookUpButton"), QStringLiteral("lookup"),
                                 QStringLiteral("LOOKUP = ALT-L"), 3);
  zpMiscellaneousButton =
      AddPageButton(QStringLiteral("zpMiscellaneousButton"), QStringLiteral("mathmoney"),
                    QStringLiteral("MATH & MONEY = ALT-M"), 4);
  zpNotesButton = AddPageButton(QStringLiteral("zpNotesButton"), QStringLiteral("notes"),
                                QStringLiteral("NOTES = ALT-N"), 5);
  zpPlacesButton = AddPageButton(QStringLiteral("zpPlacesButton"), QStringLiteral("places"),
                                 QStringLiteral("PLACES = ALT-P"), 6);
  zpElephantsButton->raise();
}

void TZPMainForm::BuildTrayMenu() {
  const ZpVersion::Info info = ZpVersion::ReadVersionInfo();
  ZPPopupMenu =
      new ZpTrayMenu(ZpVersion::ShortVersion(info.FileVersionText), info.LegalNoticeText, this);
  auto* group = new QActionGroup(this);
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  auto item = [&](const char* name, const QString& caption, void (TZPMainForm::*handler)()) {
    QAction* a = ZPPopupMenu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setCheckable(true);
    group->addAction(a);
    connect(a, &QAction::triggered, this, handler);
    PageItems << a;
    return a;
  };
  AppointmentsItem = item("AppointmentsItem", QStringLiteral("Appointments && Reminders"),
                          &TZPMainForm::AppointmentsItemClick);
  ElephantsItem =
      item("ElephantsItem", QStringLiteral("Elephants"), &TZPMainForm::ElephantsItemClick);
  FromToItem = item("FromToItem", QStringLiteral("From / To"), &TZPMainForm::FromToItemClick);
  LookUpItem = item("LookUpItem", QStringLiteral("LookUp"), &TZPMainForm::LookUpItemClick);
  MiscellaneousItem = item("MiscellaneousItem", QStringLiteral("Math && Money"),
                           &TZPMainForm::MiscellaneousItemClick);
  NotesItem = item("NotesItem", QStringLiteral("Notes"), &TZPMainForm::NotesItemClick);
  PlacesItem = item("PlacesItem", QStringLiteral("Places"), &TZPMainForm::PlacesItemClick);
  bar = ZPPopupMenu->addSeparator();
  bar->setObjectName(QStringLiteral("bar"));
  bar->setText(QStringLiteral("-"));
  RestoreItem = ZPPopupMenu->addAction(QStringLiteral("Restore..."));
  RestoreItem->setObjectName(QStringLiteral("RestoreItem"));
  connect(RestoreItem, &QAction::triggered, this, &TZPMainForm::RestoreItemClick);
  StartwithWindowsItem = ZPPopupMenu->addAction(QStringLiteral("Start with Windows"));
  StartwithWindowsItem->setObjectName(QStringLiteral("StartwithWindowsItem"));
  StartwithWindowsItem->setCheckable(true);
  connect(StartwithWindowsItem, &QAction::triggered, this, &TZPMainForm::StartwithWindowsItemClick);
  ExitItem = ZPPopupMenu->addAction(QStringLiteral("Exit"));
  ExitItem->setObjectName(QStringLiteral("ExitItem"));
  connect(ExitItem, &QAction::triggered, this, &TZPMainForm::ExitItemClick);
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
    SetActiveColours(s == Qt::ApplicationActive);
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

void TZPMainForm::ApplySavedSelections() {
  // The three lists the start-up sequence restores, and the eight unit lists, whose saved
  // choice users expect back as well.
  const int values[] = {fromCurrencyIndex,    toCurrencyIndex,   fromtoLanguageIndex,
                        fromDistanceIndex,    toDistanceIndex,   fromWeightIndex,
                        toWeightIndex,        fromVolumeIndex,   toVolumeIndex,
                        fromTemperatureIndex, toTemperatureIndex};
  const QList<QComboBox*> combos = m_fromTo->SavedComboBoxes();
  for (int i = 0; i < combos.size(); ++i) {
    QComboBox* combo = combos[i];
    if (!combo || combo->count() == 0) continue;
    const int v = values[i];
    combo->setCurrentIndex(v >= 0 && v < combo->count() ? v : -1);
  }
}

// ---------------------------------------------------------------------------------------
// Settings

QString TZPMainForm::SettingValue(const QString& name) const {
  const auto it = m_extraSettings.constFind(name);
  if (it != m_extraSettings.constEnd() && !it.value().isEmpty()) return it.value();
  return ZpDefaults::value(name);
}

int TZPMainForm::BackupDays() const {
  const QString name = QStringLiteral("BackupDays");
  bool ok = false;
  const int days = SettingValue(name).trimmed().toInt(&ok);
  return ok ? qMax(0, days) : ZpDefaults::value(name).toInt();
}

void TZPMainForm::LoadSettings() {
  std::unique_ptr<QSettings> key = ZpPlatform::openSettingsKey();
  // No installer makes the key for each user: at a first start the program does that step.
  if (!key && ZpSettingsDefaults::setUp().ok) key = ZpPlatform::openSettingsKey();
  // A key that is there but cannot be read counts as missing.
  if (key && key->status() != QSettings::NoError) key.reset();
  if (key) {
    if (!ZpPlatform::WriteSettingInPlace(QStringLiteral("ZPActive"), ZPActive)) {
      ZpPlatform::KeepStringsWhole(*key);
      key->setValue(QStringLiteral("ZPActive"), ZPActive);
    }
    auto readInt = [&key](const char* name) {
      return key->value(QLatin1String(name)).toInt();  // an absent value reads as 0
    };
    StartwithWindowsItem->setChecked(readInt("StartWithWindows") == 1);
    ShowUpDateReminder = readInt("ShowUpDateReminder") == 1;
    m_dataDir = ZpPlatform::SettingText(*key, QStringLiteral("DataDir"));
    fromCurrencyIndex = readInt("fromCurrencyIndex");
    toCurrencyIndex = readInt("toCurrencyIndex");
    fromtoLanguageIndex = readInt("fromtoLanguageIndex");
    fromDistanceIndex = readInt("fromDistanceIndex");
    toDistanceIndex = readInt("toDistanceIndex");
    fromWeightIndex = readInt("fromWeightIndex");
    toWeightIndex = readInt("toWeightIndex");
    fromVolumeIndex = readInt("fromVolumeIndex");
    toVolumeIndex = readInt("toVolumeIndex");
    fromTemperatureIndex = readInt("fromTemperatureIndex");
    toTemperatureIndex = readInt("toTemperatureIndex");
    DialogLeft = readInt("DialogLeft");
    DialogTop = readInt("DialogTop");
    m_mathMoney->SetInvestmentListText(
        ZpPlatform::SettingText(*key, QStringLiteral("InvestmentList")));
    for (const QString& name : ZpDefaults::names())
      if (key->contains(name)) m_extraSettings.insert(name, ZpPlatform::SettingText(*key, name));
    key->sync();
  } else {
    ShowWarningMessage(QStringLiteral(
        "Zorvik Pad is not properly installed on this machine\r\nPlease use Add/Remove "
        "Programs to uninstall it, and then\r\nrun the Zorvik Pad installer, SETUP_ZP.EXE, "
        "again."));
  }
  m_savedPlace = QPoint(DialogLeft, DialogTop);
  m_defaultPlace = DialogLeft == 0 && DialogTop == 0;
  if (m_defaultPlace) PlaceByDefault();
}

bool TZPMainForm::AtDefaultPlace() const {
  return m_defaultPlace && QPoint(DialogLeft, DialogTop) == m_defaultPoint;
}

void TZPMainForm::PlaceByDefault() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal ratio = screen ? screen->devicePixelRatio() : 1;
  const QRect logical = screen ? screen->geometry() : QRect();
  const QRect device = ZpPlatform::PrimaryScreenInDevicePixels();
  const int taskBarTop = ZpPlatform::TaskBarTop(TrayIcon ? TrayIcon->geometry() : QRect());
  DialogLeft = lastPlaceBefore(device.right() + 1, device.x(), logical.x(), width(), ratio);
  DialogTop = lastPlaceBefore(taskBarTop, device.y(), logical.y(), height(), ratio);
  m_defaultPoint = QPoint(DialogLeft, DialogTop);
}

// Whether the screens show the whole window at this place.
bool TZPMainForm::ShownWhole(QPoint place) const {
  QRegion shown;
  for (const QScreen* screen : QGuiApplication::screens()) shown += screen->geometry();
  return QRegion(QRect(place, size())).subtracted(shown).isEmpty();
}

void TZPMainForm::SaveSettings() {
  std::unique_ptr<QSettings> key = ZpPlatform::openSettingsKey();
  if (!key) {
    ShowWarningMessage(
        QStringLiteral("ERROR: Zorvik Pad was unable to\r\nupdate the Registry on this machine."));
    return;
  }
  ZpPlatform::KeepStringsWhole(*key);
  key->setValue(QStringLiteral("ZPActive"), ZPActive);
  key->setValue(QStringLiteral("ShowUpDateReminder"), ShowUpDateReminder ? 1 : 0);
  key->setValue(QStringLiteral("StartWithWindows"), StartwithWindowsItem->isChecked() ? 1 : 0);
  // A default place shown in place of the saved one is not the user's: the saved one stays.
  const QPoint place = AtDefaultPlace() ? m_savedPlace : QPoint(DialogLeft, DialogTop);
  key->setValue(QStringLiteral("DialogLeft"), place.x());
  key->setValue(QStringLiteral("DialogTop"), place.y());
  key->setValue(QStringLiteral("fromCurrencyIndex"), fromCurrencyIndex);
  key->setValue(QStringLiteral("toCurrencyIndex"), toCurrencyIndex);
  key->setValue(QStringLiteral("fromtoLanguageIndex"), fromtoLanguageIndex);
  key->setValue(QStringLiteral("fromDistanceIndex"), fromDistanceIndex);
  key->setValue(QStringLiteral("toDistanceIndex"), toDistanceIndex);
  key->setValue(QStringLiteral("fromWeightIndex"), fromWeightIndex);
  key->setValue(QStringLiteral("toWeightIndex"), toWeightIndex);
  key->setValue(QStringLiteral("fromVolumeIndex"), fromVolumeIndex);
  key->setValue(QStringLiteral("toVolumeIndex"), toVolumeIndex);
  key->setValue(QStringLiteral("fromTemperatureIndex"), fromTemperatureIndex);
  key->setValue(QStringLiteral("toTemperatureIndex"), toTemperatureIndex);
  key->setValue(QStringLiteral("InvestmentList"), m_mathMoney->InvestmentListText());
  key->sync();
  if (key->status() != QSettings::NoError)
    ShowWarningMessage(
        QStringLiteral("ERROR: Zorvik Pad was unable to\r\nupdate the Registry on this machine."
                       "\r\n\r\nUnable to write to ") +
        ZpPlatform::settingsLocation());
}

void TZPMainForm::StartwithWindowsItemClick() {
  // The action has already flipped its check mark.
  ZpPlatform::SetStartWithWindows(QStringLiteral("Zorvik Pad"),
                                  QCoreApplication::applicationFilePath(),
                                  StartwithWindowsItem->isChecked());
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
  if (!QApplication::activeModalWidget()) activateWindow();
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

void TZPMainForm::TrayIconActivated(QSystemTrayIcon::ActivationReason reason) {
  // While a form is up, the menu's pages and Exit would act behind it: either button brings
  // the window and the form to the front instead.
  const bool formUp = QApplication::activeModalWidget();
  if (reason == QSystemTrayIcon::Trigger || (formUp && reason == QSystemTrayIcon::Context)) {
    ShowAndFocus();
  } else if (reason == QSystemTrayIcon::Context) {
    if (isVisible()) activateWindow();
    ZPPopupMenu->popup(QCursor::pos());
  }
}

void TZPMainForm::PopUpTrayMenu(const QPoint& at) {
  activateWindow();
  ZPPopupMenu->popup(at);
}

void TZPMainForm::ShowAndFocus() {
  show();
  raise();
  // The window, blocked by the form, must not ask for the keyboard: its request would be
  // served once it is on screen, after the form's.
  if (QWidget* form = QApplication::activeModalWidget()) {
    form->raise();
    form->activateWindow();
    return;
  }
  activateWindow();
  if (QWidget* f = focusWidget()) f->setFocus();
}

void TZPMainForm::ExitItemClick() {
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

void TZPMainForm::SetListColours() {
  // The list boxes paint their own background, in the window's colour like the other children.
  for (ZpPage* page : Pages())
    for (QListWidget* list : page->ListBoxes())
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
// Pages

void TZPMainForm::ShowPage(ZpPage* target) {
  if (!isVisible()) {
    m_pageToShow = target;
    show();
    m_pageToShow = nullptr;
  }
  target->EnsureBuilt();
  ShowStatus(QString());
  for (ZpPage* page : Pages()) {
    if (page == target) {
      page->setActive(true);
    } else {
      // Its trees open only while it is shown, so leaving it is when they close.
      if (page == m_places && m_currentPage == m_places) m_places->CollapseAll();
      page->setActive(false);
    }
  }
  m_currentPage = target;
}

void TZPMainForm::PressPageButton(QToolButton* b) {
  b->setChecked(true);
}

void TZPMainForm::AnyPageButtonClick(QToolButton* button) {
  ShowStatus(QString());
  const int slot = button->property(kSlotProperty).toInt();
  if (slot >= 0 && slot < PageItems.size()) PageItems[slot]->trigger();
}

void TZPMainForm::AppointmentsItemClick() {
  PressPageButton(zpCalendarButton);
  ShowPage(m_calendar);
  QCoreApplication::processEvents();
  m_calendar->zpDatesGrid->setFocus();
}

void TZPMainForm::ElephantsItemClick() {
  if (ContactsLoaded) {
    ShowPage(m_contacts);
    m_contacts->OpenPage();
    PressPageButton(zpContactsButton);
  } else {
    ShowPage(m_elephants);
    PressPageButton(zpElephantsButton);
  }
}

void TZPMainForm::FromToItemClick() {
  m_fromTo->EnsureBuilt();
  m_fromTo->PrepareOpen();
  ShowPage(m_fromTo);
  PressPageButton(zpFromToButton);
  m_fromTo->AfterOpen();
}

void TZPMainForm::LookUpItemClick() {
  ShowPage(m_lookUp);
  PressPageButton(zpLookUpButton);
  m_lookUp->zpLookUpComboBox->setFocus();
}

void TZPMainForm::MiscellaneousItemClick() {
  ShowPage(m_mathMoney);
  PressPageButton(zpMiscellaneousButton);
  m_mathMoney->ResetCalculator();
  m_mathMoney->zpInvestmentEdit()->setFocus();
}

void TZPMainForm::NotesItemClick() {
  ShowPage(m_notes);
  PressPageButton(zpNotesButton);
  m_notes->zpNotesListBox->setFocus();
}

void TZPMainForm::PlacesItemClick() {
  m_places->EnsureBuilt();
  m_places->SetPlacesViewExpanded(false);
  ShowPage(m_places);
  PressPageButton(zpPlacesButton);
  m_places->LocationsTreeView->setFocus();
}

// ---------------------------------------------------------------------------------------
// Keys

bool TZPMainForm::eventFilter(QObject* obj, QEvent* e) {
  // The desktop switched its palette while the program runs.
  if (obj == qApp && e->type() == QEvent::ApplicationPaletteChange) {
    if (!ZpColors::makePaletteReadable())
      SetActiveColours(QGuiApplication::applicationState() == Qt::ApplicationActive);
    return false;
  }
  if (obj == ZPNameImage || obj == messagePanelShape)
    if (DragHandleEvent(e)) return true;
  if (e->type() != QEvent::KeyPress || !obj->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(obj);
  if (w->window() != this) return false;
  // Only the first receiver of the key: a key passed on travels up to the parents.
  QWidget* focused = focusWidget();
  if (focused ? w != focused : w != this) return false;
  return FormKeyDown(focused, static_cast<QKeyEvent*>(e));
}

bool TZPMainForm::FormKeyDown(QWidget* focused, QKeyEvent* e) {
  const Qt::KeyboardModifiers mods = e->modifiers();
  const int key = e->key();
  if (mods & Qt::AltModifier) {
    // Where no window manager takes Alt+F4, the window hears it: a close request all the same.
    if (key == Qt::Key_F4) {
      close();
      return true;
    }
    if (m_editing) return true;
    switch (key) {
      case Qt::Key_A:
        AppointmentsItem->trigger();
        return true;
      case Qt::Key_C:
        if (ContactsLoaded) ElephantsItem->trigger();
        return true;
      case Qt::Key_E:
        if (!ContactsLoaded) ElephantsItem->trigger();
        return true;
      case Qt::Key_F:
        FromToItem->trigger();
        return true;
      case Qt::Key_L:
        LookUpItem->trigger();
        return true;
      case Qt::Key_M:
        MiscellaneousItem->trigger();
        return true;
      case Qt::Key_N:
        NotesItem->trigger();
        return true;
      case Qt::Key_P:
        PlacesItem->trigger();
        return true;
      default:
        return false;
    }
  }
  // The tray menu at the window, for the keyboard and where no tray icon can be reached.
  if (key == Qt::Key_Menu || (key == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
    PopUpTrayMenu(mapToGlobal(ZPMainPanel->geometry().topLeft() + QPoint(8, 8)));
    return true;
  }
  QComboBox* combo = qobject_cast<QComboBox*>(focused);
  if (!combo && focused) combo = qobject_cast<QComboBox*>(focused->parentWidget());
  if (key == Qt::Key_Escape) {
    if (combo) {
      if (combo->view() && combo->view()->isVisible()) return false;
    } else if (m_editing) {
      return false;
    }
    RunPanelCommand(DoneButtonPanel);
    return true;
  }
  if (key == Qt::Key_F1) {
    const bool ctrlShift = (mods & Qt::ControlModifier) && (mods & Qt::ShiftModifier);
    if (ctrlShift && combo && combo == m_lookUp->zpLookUpComboBox) {
      const int comboTop = combo->mapTo(m_lookUp, QPoint(0, 0)).y();
      dictCommandsPopupMenu->popup(QPoint(geometry().x() + 25, geometry().y() + comboTop));
    } else {
      RunPanelCommand(HelpButtonPanel);
    }
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------
// Button panels and status line

void TZPMainForm::AddButtonPanel(ZpButtonPanel* panel) {
  m_buttonPanels << panel;
  connect(panel, &ZpButtonPanel::shapeMouseUpDown, this,
          [this, panel] { AnyButtonMouseUpDown(panel); });
}

void TZPMainForm::RunPanelCommand(ZpButtonPanel* panel) {
  if (!panel) return;
  const QString name = panel->objectName();
  auto is = [&name](const char* command) { return name.startsWith(QLatin1String(command)); };
  // A hidden window comes back only through the tray icon.
  if (is("Done") && ZpPlatform::TrayIconReachable(TrayIcon)) hide();
  if (is("Help")) ShowHelp();
  if (is("InsertReminder")) m_calendar->InsertReminder();
  if (is("EditReminder")) m_calendar->EditReminder();
  if (is("DeleteReminder")) m_calendar->DeleteReminder();
  if (is("SaveReminder")) m_calendar->SaveReminder();
  if (is("CancelReminder")) m_calendar->CancelReminder();
  if (is("InsertNote")) m_notes->InsertNote();
  if (is("EditNote")) m_notes->EditNote();
  if (is("DeleteNote")) m_notes->DeleteNote();
  if (is("SaveNote")) m_notes->SaveNote();
  if (is("CancelNote")) m_notes->CancelNote();
}

void TZPMainForm::AnyButtonMouseUpDown(ZpButtonPanel* panel) {
  if (!ButtonEnabled(panel)) return;
  if (panel->outerBevel() == ZpButtonPanel::Bevel::Lowered) {
    panel->setOuterBevel(ZpButtonPanel::Bevel::Raised);
    RunPanelCommand(panel);
  } else {
    panel->setOuterBevel(ZpButtonPanel::Bevel::Lowered);
  }
}

void TZPMainForm::EnableButton(bool enable, ZpButtonPanel* panel) {
  if (!panel) return;
  if (panel == DoneButtonPanel) {
    m_doneWanted = enable;
    enable = enable && ZpPlatform::TrayIconReachable(TrayIcon);
  }
  panel->setCaptionColor(enable ? ZpColors::navy() : ZpColors::grey());
  panel->shape()->setPen(enable ? ZpColors::navy() : ZpColors::grey(), enable ? 2 : 1);
  panel->setOuterBevel(enable ? ZpButtonPanel::Bevel::Raised : ZpButtonPanel::Bevel::Flat);
}

void TZPMainForm::EnableAllButtons(bool enable) {
  ButtonsPanel->setEnabled(enable);
}

bool TZPMainForm::ButtonEnabled(ZpButtonPanel* panel) const {
  return panel && panel->captionColor() == ZpColors::navy();
}

void TZPMainForm::ShowStatus(const QString& text) {
  // A text that replaces a flashed one is not red, though the flash's time has not run out.
  if (m_flashTimer->isActive()) {
    m_flashTimer->stop();
    ZpForms::setTextColor(zpMessagePanel, ZpColors::windowText());
  }
  zpMessagePanel->setText(text);
  emit statusChanged(text);
}

QString TZPMainForm::StatusText() const {
  return zpMessagePanel->text();
}

QColor TZPMainForm::StatusColor() const {
  return zpMessagePanel->palette().color(QPalette::WindowText);
}

void TZPMainForm::FlashStatus(const QString& text, int seconds) {
  if (!zpMessagePanel->isVisible()) return;
  m_flashText = text;
  ShowStatus(text);
  ZpForms::setTextColor(zpMessagePanel, ZpColors::red());
  zpMessagePanel->repaint();
  m_flashTimer->start(seconds * 1000);
}

// ---------------------------------------------------------------------------------------
// Modal forms

bool TZPMainForm::ConfirmMessage(const QString& text) {
  if (ZpModalStandIn::enabled()) {
    ZpModalStandIn::record(text);
    return ZpModalStandIn::takeAnswer().toBool();
  }
  TbfMessageDialog dialog(this);
  dialog.setMessage(text);
  return ZpForms::execModal(&dialog) == TbfMessageDialog::OK;
}

QString TZPMainForm::AskNoteTitle(const QString& suggested) {
  if (ZpModalStandIn::enabled()) {
    ZpModalStandIn::record(QStringLiteral("Enter Note Title: ") + suggested);
    const QVariant answer = ZpModalStandIn::takeAnswer();
    return trimBlanksAndControls(TbfInputDialog::cleanTitleText(answer.toString()));
  }
  TbfInputDialog dialog(this);
  if (!suggested.isEmpty()) dialog.setText(suggested);
  if (ZpForms::execModal(&dialog) != TbfInputDialog::OK) return QString();
  return trimBlanksAndControls(dialog.text());
}

ZpHost::ConflictChoice TZPMainForm::AskConflict(const QString& text) {
  if (ZpModalStandIn::enabled()) {
    ZpModalStandIn::record(text);
    const QVariant answer = ZpModalStandIn::takeAnswer();
    const int choice = answer.isValid() ? answer.toInt() : -1;
    return choice >= 0 && choice <= 2 ? ConflictChoice(choice) : ConflictChoice::Cancel;
  }
  QString shown = text;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QMessageBox box(QMessageBox::Question, QStringLiteral("Zorvik Pad"), shown, QMessageBox::NoButton,
                  this);
  QAbstractButton* mine = box.addButton(QStringLiteral("Keep &mine"), QMessageBox::AcceptRole);
  QAbstractButton* theirs = box.addButton(QStringLiteral("Take &theirs"), QMessageBox::AcceptRole);
  QAbstractButton* both = box.addButton(QStringLiteral("Keep &both"), QMessageBox::AcceptRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(qobject_cast<QPushButton*>(both));
  ZpForms::execModal(&box);
  if (box.clickedButton() == mine) return ConflictChoice::KeepMine;
  if (box.clickedButton() == theirs) return ConflictChoice::TakeTheirs;
  if (box.clickedButton() == both) return ConflictChoice::KeepBoth;
  return ConflictChoice::Cancel;
}

void TZPMainForm::ShowErrorMessage(const QString& text) {
  if (ZpModalStandIn::enabled()) {
    ZpModalStandIn::record(text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Zorvik Pad"), text, QMessageBox::Ok, this);
  ZpForms::execModal(&box);
}

void TZPMainForm::ShowWarningMessage(const QString& text) {
  if (ZpModalStandIn::enabled()) {
    ZpModalStandIn::record(text);
    return;
  }
  QString shown = text;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Zorvik Pad"), shown, QMessageBox::Ok, this);
  ZpForms::execModal(&box);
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
