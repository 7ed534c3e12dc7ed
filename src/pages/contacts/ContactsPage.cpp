#include "pages/contacts/ContactsPage.h"

#include <QListWidget>

#include "shell/TZPMainForm.h"

ContactsPage::ContactsPage(TZPMainForm* form, QWidget* parent)
    : ZpPage(form, QStringLiteral("ContactsPanel"), QPoint(8, 232), parent) {
  zpContactsListBox = new QListWidget(this);
  zpContactsListBox->setObjectName(QStringLiteral("zpContactsListBox"));
  zpPhoneNumbersListBox = new QListWidget(this);
  zpPhoneNumbersListBox->setObjectName(QStringLiteral("zpPhoneNumbersListBox"));
}

void ContactsPage::LoadContacts(const QString&) {}
void ContactsPage::OpenPage() { zpContactsListBox->setFocus(); }
