#include "pages/contacts/ContactsPage.h"

#include <QListWidget>

#include "pages/contacts/core/ContactsImport.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpHost.h"
#include "ui/ZpListBoxMouse.h"
#include "ui/ZpRowHeightDelegate.h"

namespace {
QListWidget* makeList(QWidget* parent, const QString& name, const QRect& geometry) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setGeometry(geometry);
  list->setFont(ZpForms::arial(11));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);  // a very long name must not stall the layout
  list->setTextElideMode(Qt::ElideRight);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setItemDelegate(new ZpRowHeightDelegate(14, list));
  ZpListBoxMouse::keepSelectionOffItems(list);
  return list;
}
}  // namespace

ContactsPage::ContactsPage(ZpHost* form, QWidget* parent)
    : ZpPage(form, QStringLiteral("ContactsPanel"), QPoint(8, 232), parent) {}

void ContactsPage::BuildControls() {
  zpContactsListBox = makeList(this, QStringLiteral("zpContactsListBox"), QRect(5, 7, 165, 253));
  zpPhoneNumbersListBox =
      makeList(this, QStringLiteral("zpPhoneNumbersListBox"), QRect(178, 7, 381, 253));
  zpPhoneNumbersListBox->setFocusPolicy(Qt::ClickFocus);
  connect(zpContactsListBox, &QListWidget::currentRowChanged, this,
          &ContactsPage::zpContactsListBoxClick);
  connect(zpContactsListBox, &QListWidget::itemClicked, this,
          &ContactsPage::zpContactsListBoxClick);
}

void ContactsPage::LoadContacts(const QString& filePath) {
  // Read, sorted and listed when the page is built: start-up waits for no long list, and a
  // page never shown holds none all day.
  m_keptPath = filePath;
  if (IsBuilt()) ApplyKeptState();
}

void ContactsPage::ApplyKeptState() {
  if (m_keptPath.isEmpty()) return;
  ContactList = ContactsImport::readFile(m_keptPath);
  m_keptPath.clear();
  QStringList names;
  names.reserve(ContactList.size());
  for (const QString& entry : ContactList) names << ContactsImport::nameOf(entry);
  m_firstOfName = ContactsImport::firstOfEqualNames(names);
  zpContactsListBox->clear();
  zpContactsListBox->addItems(names);
}

void ContactsPage::zpContactsListBoxClick() {
  zpPhoneNumbersListBox->clear();
  const QListWidgetItem* item = zpContactsListBox->currentItem();
  if (!item || !item->isSelected()) return;
  // The names are listed in the order of ContactList: a row is its entry's index.
  const int row = zpContactsListBox->row(item);
  zpPhoneNumbersListBox->addItems(
      ContactsImport::numbersAt(ContactList, m_firstOfName.value(row, -1)));
}

void ContactsPage::OpenPage() {
  if (zpContactsListBox->count() > 0 && zpContactsListBox->selectedItems().isEmpty())
    zpContactsListBox->setCurrentRow(0);
  zpContactsListBoxClick();
  zpContactsListBox->setFocus();
}

QList<QListWidget*> ContactsPage::ListBoxes() const {
  return QList<QListWidget*>{zpContactsListBox, zpPhoneNumbersListBox};
}
