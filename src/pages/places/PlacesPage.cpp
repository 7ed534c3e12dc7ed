#include "pages/places/PlacesPage.h"

#include <QTreeWidget>

#include "shell/TZPMainForm.h"

PlacesPage::PlacesPage(TZPMainForm* form, QWidget* parent)
    : ZpPage(form, QStringLiteral("PlacesPanel"), QPoint(8, 200), parent) {
  LocationsTreeView = new QTreeWidget(this);
  LocationsTreeView->setObjectName(QStringLiteral("LocationsTreeView"));
  GlobalInfoTreeView = new QTreeWidget(this);
  GlobalInfoTreeView->setObjectName(QStringLiteral("GlobalInfoTreeView"));
}

void PlacesPage::BuildCountryTree() {}

void PlacesPage::CollapseAll() {
  LocationsTreeView->collapseAll();
  GlobalInfoTreeView->collapseAll();
}

void PlacesPage::SetPlacesViewExpanded(bool) {}
