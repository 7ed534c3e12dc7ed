#pragma once
#include <QStringList>
#include <QThread>
#include <QVector>
#include <memory>

#include "common/ZpIdleMark.h"
#include "ui/ZpPage.h"

class QListWidget;

// The read-only Contacts page, offered when zpContacts.csv lies in the data directory.
class ContactsPage : public ZpPage {
  Q_OBJECT
 public:
  ContactsPage(ZpHost* form, QWidget* parent);
  ~ContactsPage() override;
  QList<QListWidget*> ListBoxes() const override;

  // Reads the file into ContactList and the list, once the page is built.
  void LoadContacts(const QString& filePath);
  // Opening the page: select the first name when none is, show its numbers, focus the list.
  void OpenPage();
  // Shows the numbers of the selected contact.
  void zpContactsListBoxClick();
  // A long file is being read: the list fills when it is done.
  bool IsLoading() const;
  // From this size on a file is read on a thread of its own.
  static constexpr qint64 kBackgroundBytes = 1'000'000;

  // "display name=numbers text", sorted without regard to letter case.
  QStringList ContactList;

  QListWidget* zpContactsListBox = nullptr;
  QListWidget* zpPhoneNumbersListBox = nullptr;

 protected:
  void BuildControls() override;
  // The file named at start-up into ContactList, its names into the list.
  void ApplyKeptState() override;

 private:
  struct Loaded {
    QStringList entries, names;
    QVector<qsizetype> firstOfName;
  };
  static Loaded load(const QString& path);
  void showLoaded(Loaded loaded);

  QString m_keptPath;
  std::unique_ptr<QThread> m_loader;
  std::unique_ptr<ZpIdleMark::Busy> m_busy;  // the start-up benchmark waits for the list
  QVector<qsizetype> m_firstOfName;          // per row: the row of the first entry of its name
};
