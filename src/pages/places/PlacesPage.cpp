#include "pages/places/PlacesPage.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "common/TaskRequest.h"
#include "common/ZpCountries.h"
#include "common/ZpStateCodes.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpGroupBox.h"
#include "ui/ZpHost.h"
#include "ui/ZpTaskMemo.h"

namespace {
const int kNarrowLeft = 148, kNarrowWidth = 410, kWideLeft = 5, kWideWidth = 555;
const int kFrameTop = 6, kFrameHeight = 257, kStripHeight = 11, kMemoHeight = 242;

// Nodes sort by their text, letter case ignored.
class PlaceNode : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem& other) const override {
    return text(0).compare(other.text(0), Qt::CaseInsensitive) < 0;
  }
};

QTreeWidget* makeTree(QWidget* parent, const QString& name, const QRect& geometry) {
  auto* tree = new QTreeWidget(parent);
  tree->setObjectName(name);
  tree->setGeometry(geometry);
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  tree->setIndentation(19);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  // The one column is as wide as its widest node: a long name scrolls sideways, never cut.
  tree->header()->setStretchLastSection(false);
  tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return tree;
}

// The current node of a collapsed branch moves to the node that stays in view, so that
// Enter acts only on what is shown.
void keepCurrentInView(QTreeWidget* tree, QTreeWidgetItem* collapsed) {
  QTreeWidgetItem* current = tree->currentItem();
  for (QTreeWidgetItem* up = current ? current->parent() : nullptr; up; up = up->parent())
    if (up == collapsed) {
      tree->setCurrentItem(collapsed);
      return;
    }
}

void currentToTopLevel(QTreeWidget* tree) {
  QTreeWidgetItem* top = tree->currentItem();
  if (!top || !top->parent()) return;
  while (top->parent()) top = top->parent();
  tree->setCurrentItem(top);
}

// The arrow keeps its navy picture while the frame around it is disabled; a QLabel would
// draw it greyed.
class ArrowImage : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    const QPixmap pm = pixmap();
    if (pm.isNull()) return;
    const QSize size = pm.deviceIndependentSize().toSize();
    QPainter p(this);
    p.drawPixmap((width() - size.width()) / 2, (height() - size.height()) / 2, pm);
  }
};

// Disabled with its frame, the memo still shows the colours of an enabled one.
void keepEnabledColours(QWidget* w) {
  QPalette pal = w->palette();
  for (QPalette::ColorRole r : {QPalette::Base, QPalette::Text})
    pal.setColor(QPalette::Disabled, r, pal.color(QPalette::Active, r));
  w->setPalette(pal);
}
}  // namespace

PlacesPage::PlacesPage(ZpHost* form, QWidget* parent)
    : ZpPage(form, QStringLiteral("PlacesPanel"), QPoint(8, 200), parent) {}

void PlacesPage::BuildControls() {
  zpLocationsGroupBox = new ZpGroupBox(QStringLiteral(" Locations:"), this);
  zpLocationsGroupBox->setObjectName(QStringLiteral("zpLocationsGroupBox"));
  zpLocationsGroupBox->setGeometry(5, 0, 139, 155);
  LocationsTreeView =
      makeTree(zpLocationsGroupBox, QStringLiteral("LocationsTreeView"), QRect(4, 17, 129, 131));

  zpOtherInfoGroupBox = new ZpGroupBox(QStringLiteral(" Global Info: "), this);
  zpOtherInfoGroupBox->setObjectName(QStringLiteral("zpOtherInfoGroupBox"));
  zpOtherInfoGroupBox->setGeometry(5, 157, 139, 106);
  GlobalInfoTreeView =
      makeTree(zpOtherInfoGroupBox, QStringLiteral("GlobalInfoTreeView"), QRect(4, 14, 129, 86));
  for (const char* topic : {"Abbreviations", "Agreements", "Planet", "Oceans", "Organizations"}) {
    auto* node = new PlaceNode(GlobalInfoTreeView, QStringList{QLatin1String(topic)});
    if (QLatin1String(topic) == QLatin1String("Oceans"))
      for (const char* ocean : {"Arctic", "Atlantic", "Indian", "Pacific", "Southern"})
        new PlaceNode(node, QStringList{QLatin1String(ocean)});
  }

  FramePanel = new QWidget(this);
  FramePanel->setObjectName(QStringLiteral("FramePanel"));
  FramePanel->setGeometry(kNarrowLeft, kFrameTop, kNarrowWidth, kFrameHeight);
  ExpandButtonPanel = new QWidget(FramePanel);
  ExpandButtonPanel->setObjectName(QStringLiteral("ExpandButtonPanel"));
  ExpandButtonPanel->setGeometry(0, 0, kNarrowWidth, kStripHeight);
  zpPlacesButtonImage = new ArrowImage(ExpandButtonPanel);
  zpPlacesButtonImage->setObjectName(QStringLiteral("zpPlacesButtonImage"));
  zpPlacesButtonImage->setAlignment(Qt::AlignCenter);
  zpPlacesButtonImage->setCursor(Qt::PointingHandCursor);
  zpPlacesButtonImage->installEventFilter(this);
  zpPlacesMemo = new QPlainTextEdit(FramePanel);
  zpPlacesMemo->setObjectName(QStringLiteral("zpPlacesMemo"));
  zpPlacesMemo->setReadOnly(true);
  zpPlacesMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  zpPlacesMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  zpPlacesMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont courier(QStringLiteral("Courier New"));
  courier.setPointSize(8);
  courier.setStyleHint(QFont::TypeWriter);
  zpPlacesMemo->setFont(courier);
  keepEnabledColours(zpPlacesMemo);
  zpPlacesMemo->setGeometry(0, kFrameHeight - kMemoHeight, kNarrowWidth, kMemoHeight);
  zpPlacesMemo->installEventFilter(this);
  FramePanel->setEnabled(false);
  SetPlacesViewExpanded(false);

  LocationsTreeView->installEventFilter(this);
  GlobalInfoTreeView->installEventFilter(this);
  connect(LocationsTreeView, &QTreeWidget::itemCollapsed, this,
          &PlacesPage::LocationsTreeViewCollapsed);
  connect(GlobalInfoTreeView, &QTreeWidget::itemCollapsed, this,
          [this](QTreeWidgetItem* node) { keepCurrentInView(GlobalInfoTreeView, node); });
}

void PlacesPage::ApplyKeptState() {
  if (m_countryTreeKept) BuildCountryTree();
}

void PlacesPage::BuildCountryTree() {
  if (!IsBuilt()) {
    m_countryTreeKept = true;
    return;
  }
  LocationsTreeView->clear();
  QTreeWidgetItem* unitedStates = nullptr;
  for (const QString& country : ZpCountries::names()) {
    auto* node = new PlaceNode(LocationsTreeView, QStringList{country});
    if (country == QLatin1String("United States")) unitedStates = node;
  }
  if (!unitedStates) return;
  for (const QString& state : ZpStateCodes::names())
    new PlaceNode(unitedStates, QStringList{state});
  LocationsTreeView->setCurrentItem(unitedStates);
}

QTreeWidgetItem* PlacesPage::AddChildNode(QTreeWidgetItem* parent, const QString& text) {
  return new PlaceNode(parent, QStringList{text});
}

void PlacesPage::SortLocations() {
  LocationsTreeView->setSortingEnabled(true);
  LocationsTreeView->sortItems(0, Qt::AscendingOrder);
}

void PlacesPage::LocationsTreeViewCollapsed(QTreeWidgetItem* node) {
  if (!node) return;
  keepCurrentInView(LocationsTreeView, node);
  if (node->parent() && node->parent()->text(0) == QLatin1String("United States"))
    qDeleteAll(node->takeChildren());
}

void PlacesPage::CollapseAll() {
  if (!IsBuilt()) return;
  // collapseAll() reports no single node, so the cities go here.
  for (int i = 0; i < LocationsTreeView->topLevelItemCount(); ++i) {
    QTreeWidgetItem* top = LocationsTreeView->topLevelItem(i);
    for (int j = 0; j < top->childCount(); ++j) LocationsTreeViewCollapsed(top->child(j));
  }
  LocationsTreeView->collapseAll();
  GlobalInfoTreeView->collapseAll();
  currentToTopLevel(LocationsTreeView);
  currentToTopLevel(GlobalInfoTreeView);
}

bool PlacesPage::PlacesViewExpanded() const {
  return zpPlacesButtonImage->x() == 0;
}

void PlacesPage::SetPlacesViewExpanded(bool expanded) {
  zpLocationsGroupBox->setVisible(!expanded);
  zpOtherInfoGroupBox->setVisible(!expanded);
  const int width = expanded ? kWideWidth : kNarrowWidth;
  FramePanel->setGeometry(expanded ? kWideLeft : kNarrowLeft, kFrameTop, width, kFrameHeight);
  ExpandButtonPanel->setGeometry(0, 0, width, kStripHeight);
  zpPlacesMemo->setGeometry(0, kFrameHeight - kMemoHeight, width, kMemoHeight);
  FramePanel->raise();
  const QList<QPixmap>& images = form()->ImageList();
  if (images.size() > 3) zpPlacesButtonImage->setPixmap(images[expanded ? 2 : 3]);
  zpPlacesButtonImage->setGeometry(expanded ? 0 : width - 15, (kStripHeight - 9) / 2, 15, 9);
}

void PlacesPage::RunGetCitiesTask(const QString& state) {
  ClearTaskRequest();
  TaskRequest.Command = QStringLiteral("GetCities");
  TaskRequest.Argument = state;
  form()->ShowTaskDialog(zpPlacesMemo);
}

void PlacesPage::RunCongressMembersTask(const QString& state) {
  ClearTaskRequest();
  TaskRequest.Command = QStringLiteral("CongressMembers");
  TaskRequest.Argument = state;
  TaskRequest.Target = zpPlacesMemo;
  form()->ShowTaskDialog(zpPlacesMemo);
}

ZpTaskInput PlacesPage::TaskInput() const {
  ZpTaskInput input;
  if (QTreeWidgetItem* node = LocationsTreeView->currentItem()) input.text = node->text(0);
  return input;
}

QWidget* PlacesPage::TaskDialogPlace(QWidget* reference) {
  return reference && reference == zpPlacesMemo && FramePanel ? FramePanel : reference;
}

void PlacesPage::ShowTaskResult(const ZpTaskResult& result) {
  if (result.kind != ZpTaskResult::Cities) {
    ZpTaskMemo::Show(zpPlacesMemo, result);
    return;
  }
  LocationsTreeView->setSortingEnabled(false);
  QTreeWidgetItem* parent = LocationsTreeView->currentItem();
  if (parent)
    for (const QString& city : result.lines) AddChildNode(parent, city);
  SortLocations();
  if (parent) parent->setExpanded(true);
}

void PlacesPage::LookUpLocation() {
  QTreeWidgetItem* node = LocationsTreeView->currentItem();
  if (!node) return;
  FramePanel->setEnabled(true);
  const QString text = node->text(0);
  const QString quoted = QLatin1Char('"') + text + QLatin1Char('"');
  QTreeWidgetItem* parent = node->parent();
  if (!parent) {
    form()->RunDictTask(QString(), quoted, QStringLiteral("world02"), zpPlacesMemo);
  } else if (parent->parent()) {
    form()->RunDictTask(QString(), quoted, QStringLiteral("gaz-place"), zpPlacesMemo);
    NarrowToCity(text + QLatin1String(", ") + ZpStateCodes::codeOf(parent->text(0)));
  } else if (node->childCount() > 0) {
    RunCongressMembersTask(text);
  } else {
    RunGetCitiesTask(text);
  }
}

void PlacesPage::NarrowToCity(const QString& key) {
  const QStringList lines = zpPlacesMemo->toPlainText().split(QLatin1Char('\n'));
  int first = -1;
  for (int i = 0; i < lines.size(); ++i)
    if (lines[i].contains(key)) {
      first = i;
      break;
    }
  if (first < 0) return;
  QString text;
  for (int i = first; i < first + 11; ++i)
    text += (i < lines.size() ? lines[i] : QString()) + QLatin1Char('\n');
  zpPlacesMemo->clear();
  zpPlacesMemo->setPlainText(text);
}

void PlacesPage::LookUpGlobalInfo() {
  QTreeWidgetItem* node = GlobalInfoTreeView->currentItem();
  if (!node) return;
  const QString name = node->text(0);
  QString text;
  if (node->parent())
    text = name + QLatin1Char(' ') + QLatin1String("Ocean");
  else if (name == QLatin1String("Planet"))
    text = QStringLiteral("World");
  else if (name == QLatin1String("Abbreviations"))
    text = QStringLiteral("Abbreviations");
  else if (name == QLatin1String("Agreements"))
    text = QStringLiteral("Selected International Environmental Agreements");
  else if (name == QLatin1String("Organizations"))
    text = QStringLiteral("International Organizations and Groups");
  if (text.isEmpty()) return;
  FramePanel->setEnabled(true);
  form()->RunDictTask(QString(), QLatin1Char('"') + text + QLatin1Char('"'),
                      QStringLiteral("world02"), zpPlacesMemo);
}

void PlacesPage::zpPlacesMemoEnter() {
  form()->ShowStatus(
      QStringLiteral("Click the blue arrow or press Ctrl-ENTER to expand/contract the view."));
}

void PlacesPage::zpPlacesMemoExit() {
  zpPlacesMemo->clear();
  form()->ShowStatus(QString());
  FramePanel->setEnabled(false);
}

bool PlacesPage::eventFilter(QObject* obj, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (ZpForms::isEnter(k->key())) {
      const bool ctrl = k->modifiers() & Qt::ControlModifier;
      if (obj == zpPlacesMemo && ctrl) {
        SetPlacesViewExpanded(!PlacesViewExpanded());
        return true;
      }
      if (obj == LocationsTreeView && !ctrl) {
        LookUpLocation();
        return true;
      }
      if (obj == GlobalInfoTreeView && !ctrl) {
        LookUpGlobalInfo();
        return true;
      }
    }
  } else if (obj == zpPlacesButtonImage && e->type() == QEvent::MouseButtonRelease) {
    if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
      SetPlacesViewExpanded(!PlacesViewExpanded());
    return true;
  } else if (obj == zpPlacesMemo && e->type() == QEvent::FocusIn) {
    zpPlacesMemoEnter();
  } else if (obj == zpPlacesMemo && e->type() == QEvent::FocusOut) {
    if (ZpForms::movedInside(e)) zpPlacesMemoExit();
  }
  return ZpPage::eventFilter(obj, e);
}

QList<QWidget*> PlacesPage::HelpControls() const {
  return {LocationsTreeView, GlobalInfoTreeView, zpPlacesMemo};
}
