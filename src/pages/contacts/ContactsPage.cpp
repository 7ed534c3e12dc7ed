#include "pages/contacts/ContactsPage.h"

#include <QFileInfo>
#include <QListView>
#include <QListWidget>
#include <QThread>

#include "common/ZpIdleMark.h"
#include "pages/contacts/ContactsListModel.h"
#include "pages/contacts/core/ContactsStore.h"
#include "platform/ZpPlatform.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpHost.h"
#include "ui/ZpListBoxMouse.h"
#include "ui/ZpRowHeightDelegate.h"

namespace {
template <typename List>
List* makeList(QWidget* parent, const QString& name, const QRect& geometry) {
  auto* list = new List(parent);
  list->setObjectName(name);
  list->setGeometry(geometry);
  list->setFont(ZpForms::arial(11));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);  // a long list or a very long name must not stall the layout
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
  // A model over the compact list: a long list makes nothing per row.
  zpContactsListBox =
      makeList<QListView>(this, QStringLiteral("zpContactsListBox"), QRect(5, 7, 165, 253));
  m_model = new ContactsListModel(zpContactsListBox);
  zpContactsListBox->setModel(m_model);
  zpContactsListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
  zpPhoneNumbersListBox =
      makeList<QListWidget>(this, QStringLiteral("zpPhoneNumbersListBox"), QRect(178, 7, 381, 253));
  zpPhoneNumbersListBox->setFocusPolicy(Qt::ClickFocus);
  connect(zpContactsListBox->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &ContactsPage::zpContactsListBoxClick);
  connect(zpContactsListBox, &QListView::clicked, this, &ContactsPage::zpContactsListBoxClick);
}

void ContactsPage::LoadContacts(const QString& filePath) {
  // Read, sorted and listed when the page is built: start-up waits for no long list, and a
  // page never shown holds none all day.
  m_keptPath = filePath;
  if (IsBuilt()) ApplyKeptState();
}

ContactsPage::~ContactsPage() {
  if (m_loader) m_loader->wait();
}

void ContactsPage::ApplyKeptState() {
  if (m_keptPath.isEmpty()) return;
  const QString path = m_keptPath;
  m_keptPath.clear();
  // A long file is read and sorted on a thread of its own, so that the window goes on
  // painting and taking keys; the list shows it when it is done.
  if (QFileInfo(path).size() < kBackgroundBytes) {
    showLoaded(ContactsStore::fromFile(path));
    return;
  }
  if (m_loader) m_loader->wait();
  auto result = std::make_shared<ContactsStore>();
  m_busy = std::make_unique<ZpIdleMark::Busy>();
  m_loader.reset(QThread::create([path, result] {
    *result = ContactsStore::fromFile(path);
    ZpPlatform::ReturnFreedMemory();  // what the sort's threads held
  }));
  connect(m_loader.get(), &QThread::finished, this, [this, result] {
    m_loader.release()->deleteLater();  // its signal is still being sent
    showLoaded(std::move(*result));
    if (isVisible()) OpenPage();
    m_busy.reset();
  });
  m_loader->start();
}

void ContactsPage::showLoaded(ContactsStore store) {
  zpPhoneNumbersListBox->clear();
  m_model->setStore(std::move(store));
}

bool ContactsPage::IsLoading() const {
  return m_loader != nullptr;
}

void ContactsPage::zpContactsListBoxClick() {
  zpPhoneNumbersListBox->clear();
  const QModelIndex current = zpContactsListBox->currentIndex();
  if (!current.isValid() || !zpContactsListBox->selectionModel()->isSelected(current)) return;
  // Equal names show the numbers of the first of them.
  zpPhoneNumbersListBox->addItems(m_model->store().numbersShown(current.row()));
}

void ContactsPage::OpenPage() {
  if (m_model->rowCount() > 0 && !zpContactsListBox->selectionModel()->hasSelection())
    zpContactsListBox->setCurrentIndex(m_model->index(0));
  zpContactsListBoxClick();
  zpContactsListBox->setFocus();
}

QList<QAbstractItemView*> ContactsPage::ListBoxes() const {
  return QList<QAbstractItemView*>{zpContactsListBox, zpPhoneNumbersListBox};
}
