#pragma once
#include "ui/ZpPage.h"
#include "ui/ZpTaskClient.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The Places page: countries, states and topics looked up in the fact book and gazetteer,
// and a state's cities and House members from the web services.
class PlacesPage : public ZpPage, public ZpTaskClient {
  Q_OBJECT
 public:
  PlacesPage(ZpHost* form, QWidget* parent);
  int HelpContext() const override { return 107; }
  QList<QWidget*> HelpControls() const override;

  void BuildCountryTree();
  // Leaving the page: both trees fully collapsed, every loaded list of cities dropped.
  void CollapseAll();
  void SetPlacesViewExpanded(bool expanded);
  bool PlacesViewExpanded() const;

  // Enter in the trees.
  void LookUpLocation();
  void LookUpGlobalInfo();
  void RunGetCitiesTask(const QString& state);
  void RunCongressMembersTask(const QString& state);

  QTreeWidgetItem* AddChildNode(QTreeWidgetItem* parent, const QString& text);
  // Sorting switched on: the locations tree by node text from now on.
  void SortLocations();

  // The state tasks read the selected state; cities go under it, everything else into the
  // memo.
  ZpTaskInput TaskInput() const override;
  void ShowTaskResult(const ZpTaskResult& result) override;
  QWidget* TaskDialogPlace(QWidget* reference) override;

  QGroupBox* zpLocationsGroupBox = nullptr;
  QTreeWidget* LocationsTreeView = nullptr;
  QGroupBox* zpOtherInfoGroupBox = nullptr;
  QTreeWidget* GlobalInfoTreeView = nullptr;
  QWidget* FramePanel = nullptr;
  QWidget* ExpandButtonPanel = nullptr;
  QLabel* zpPlacesButtonImage = nullptr;
  QPlainTextEdit* zpPlacesMemo = nullptr;

 protected:
  void BuildControls() override;
  void ApplyKeptState() override;
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  void LocationsTreeViewCollapsed(QTreeWidgetItem* node);
  void NarrowToCity(const QString& key);
  void zpPlacesMemoEnter();
  void zpPlacesMemoExit();

  bool m_countryTreeKept = false;
};
