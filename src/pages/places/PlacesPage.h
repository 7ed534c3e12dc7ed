#pragma once
#include "shell/ZpPage.h"

class QTreeWidget;

// The Places page: countries, states and topics looked up in the fact book and gazetteer.
class PlacesPage : public ZpPage {
  Q_OBJECT
 public:
  PlacesPage(TZPMainForm* form, QWidget* parent);

  void BuildCountryTree();
  // Leaving the page: both trees fully collapsed.
  void CollapseAll();
  void SetPlacesViewExpanded(bool expanded);

  QTreeWidget* LocationsTreeView;
  QTreeWidget* GlobalInfoTreeView;
};
