#pragma once
#include <QStringList>
#include <QVector>

#include "ui/ZpPage.h"

class QListWidget;

// The read-only Contacts page, offered when zpContacts.csv lies in the data directory.
class ContactsPage : public ZpPage {
  Q_OBJECT
 public:
  ContactsPage(ZpHost* form, QWidget* parent);
  QList<QListWidget*> ListBoxes() const override;

  // Reads the file into ContactList and the list, once the page is built.
  void LoadContacts(const QString& filePath);
  // Opening the page: select the first name when none is, show its numbers, focus the list.
  void OpenPage();
  // Shows the numbers of the selected contact.
  void zpContactsListBoxClick();

  // "display name=numbers text", sorted without regard to letter case.
  QStringList ContactList;

  QListWidget* zpContactsListBox = nullptr;
  QListWidget* zpPhoneNumbersListBox = nullptr;

 protected:
  void BuildControls() override;
  // The file named at start-up into ContactList, its names into the list.
  void ApplyKeptState() override;

 private:
  QString m_keptPath;
  QVector<qsizetype> m_firstOfName;  // per row: the row of the first entry of its name
};
