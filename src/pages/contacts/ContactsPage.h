#pragma once
#include <QThread>
#include <memory>

#include "common/ZpIdleMark.h"
#include "ui/ZpPage.h"

class ContactsListModel;
class ContactsStore;
class QListView;
class QListWidget;

// The read-only Contacts page, offered when zpContacts.csv lies in the data directory.
class ContactsPage : public ZpPage {
  Q_OBJECT
 public:
  ContactsPage(ZpHost* form, QWidget* parent);
  ~ContactsPage() override;
  QList<QAbstractItemView*> ListBoxes() const override;

  // Reads the file into the list, once the page is built.
  void LoadContacts(const QString& filePath);
  // Opening the page: select the first name when none is, show its numbers, focus the list.
  void OpenPage();
  // Shows the numbers of the selected contact.
  void zpContactsListBoxClick();
  // A long file is being read: the list fills when it is done.
  bool IsLoading() const;
  // From this size on a file is read on a thread of its own.
  static constexpr qint64 kBackgroundBytes = 1'000'000;

  QListView* zpContactsListBox = nullptr;
  QListWidget* zpPhoneNumbersListBox = nullptr;

 protected:
  void BuildControls() override;
  // The file named at start-up into the list.
  void ApplyKeptState() override;

 private:
  void showLoaded(ContactsStore store);

  QString m_keptPath;
  ContactsListModel* m_model = nullptr;
  std::unique_ptr<QThread> m_loader;
  std::unique_ptr<ZpIdleMark::Busy> m_busy;  // the start-up benchmark waits for the list
};
