#include "pages/contacts/ContactsPage.h"

#include <QFileInfo>
#include <QListWidget>
#include <QThread>

#include "common/ZpIdleMark.h"
#include "pages/contacts/core/ContactsImport.h"
#include "platform/ZpPlatform.h"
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

ContactsPage::~ContactsPage() {
  if (m_loader) m_loader->wait();
}

void ContactsPage::ApplyKeptState() {
  if (m_keptPath.isEmpty()) return;
  const QString path = m_keptPath;
  m_keptPath.clear();
  zpContactsListBox->clear();
  // A long file is read, sorted and named on a thread of its own, so that the window goes on
  // painting and taking keys; the list is filled when it is done.
  if (QFileInfo(path).size() < kBackgroundBytes) {
    showLoaded(load(path));
    return;
  }
  if (m_loader) m_loader->wait();
  auto result = std::make_shared<Loaded>();
  m_busy = std::make_unique<ZpIdleMark::Busy>();
  m_loader.reset(QThread::create([path, result] { *result = load(path); }));
  connect(m_loader.get(), &QThread::finished, this, [this, result] {
    m_loader.release()->deleteLater();  // its signal is still being sent
    showLoaded(std::move(*result));
    if (isVisible()) OpenPage();
    m_busy.reset();
  });
  m_loader->start();
}

ContactsPage::Loaded ContactsPage::load(const QString& path) {
  Loaded out;
  out.entries = ContactsImport::readFile(path);
  ZpPlatform::ReturnFreedMemory();  // the sort's keys, before the names come
  out.names = ContactsImport::namesOf(out.entries);
  out.firstOfName = ContactsImport::firstOfEqualNames(out.names);
  return out;
}

void ContactsPage::showLoaded(Loaded loaded) {
  ContactList = std::move(loaded.entries);
  m_firstOfName = std::move(loaded.firstOfName);
  zpContactsListBox->clear();
  zpContactsListBox->addItems(loaded.names);
}

bool ContactsPage::IsLoading() const {
  return m_loader != nullptr;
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
