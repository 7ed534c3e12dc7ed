// The main window: the page buttons and the page shown.
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QTreeWidget>

#include "pages/calendar/CalendarPage.h"
#include "pages/contacts/ContactsPage.h"
#include "pages/elephants/ElephantsPage.h"
#include "pages/fromto/FromToPage.h"
#include "pages/lookup/LookUpPage.h"
#include "pages/mathmoney/MathMoneyPage.h"
#include "pages/notes/NotesPage.h"
#include "pages/places/PlacesPage.h"
#include "shell/TZPMainForm.h"
#include "ui/ZpPage.h"
#include "ui/ZpPictures.h"

namespace {
const char* kSlotProperty = "zpSlot";
}  // namespace

QList<ZpPage*> TZPMainForm::Pages() const {
  return {m_calendar, m_contacts, m_elephants, m_fromTo, m_lookUp, m_mathMoney, m_notes, m_places};
}

QToolButton* TZPMainForm::AddPageButton(const QString& name, const QString& picture,
                                        const QString& hint, int slot) {
  auto* b = new QToolButton(ButtonsPanel);
  b->setObjectName(name);
  b->setGeometry(3, 3 + 21 * slot, 27, 20);
  b->setIcon(ZpPictures::pageButtonIcon(picture));
  b->setIconSize(QSize(16, 16));
  b->setToolTip(hint);
  b->setCheckable(true);
  b->setAutoRaise(true);
  b->setFocusPolicy(Qt::NoFocus);
  b->setProperty(kSlotProperty, slot);
  PageButtonGroup->addButton(b);
  connect(b, &QToolButton::clicked, this, [this, b] { AnyPageButtonClick(b); });
  return b;
}

void TZPMainForm::BuildPageButtons() {
  PageButtonGroup = new QButtonGroup(this);
  PageButtonGroup->setExclusive(true);
  zpCalendarButton = AddPageButton(QStringLiteral("zpCalendarButton"), QStringLiteral("calendar"),
                                   QStringLiteral("APPOINTMENTS & REMINDERS = ALT-A"), 0);
  zpContactsButton = AddPageButton(QStringLiteral("zpContactsButton"), QStringLiteral("contacts"),
                                   QStringLiteral("CONTACTS = ALT-C"), 1);
  zpContactsButton->setEnabled(false);
  // The button behind is hidden: transparent, the one in front would show its greyed picture.
  zpContactsButton->hide();
  zpElephantsButton =
      AddPageButton(QStringLiteral("zpElephantsButton"), QStringLiteral("elephants"),
                    QStringLiteral("ELEPHANTS = ALT-E"), 1);
  zpFromToButton = AddPageButton(QStringLiteral("zpFromToButton"), QStringLiteral("fromto"),
                                 QStringLiteral("FROM / TO = ALT-F"), 2);
  zpLookUpButton = AddPageButton(QStringLiteral("zpLookUpButton"), QStringLiteral("lookup"),
                                 QStringLiteral("LOOKUP = ALT-L"), 3);
  zpMiscellaneousButton =
      AddPageButton(QStringLiteral("zpMiscellaneousButton"), QStringLiteral("mathmoney"),
                    QStringLiteral("MATH & MONEY = ALT-M"), 4);
  zpNotesButton = AddPageButton(QStringLiteral("zpNotesButton"), QStringLiteral("notes"),
                                QStringLiteral("NOTES = ALT-N"), 5);
  zpPlacesButton = AddPageButton(QStringLiteral("zpPlacesButton"), QStringLiteral("places"),
                                 QStringLiteral("PLACES = ALT-P"), 6);
  zpElephantsButton->raise();
}

// Pages

void TZPMainForm::ShowPage(ZpPage* target) {
  if (!isVisible()) {
    m_pageToShow = target;
    show();
    m_pageToShow = nullptr;
  }
  target->EnsureBuilt();
  ShowStatus(QString());
  for (ZpPage* page : Pages()) {
    if (page == target) {
      page->setActive(true);
    } else {
      // Its trees open only while it is shown, so leaving it is when they close.
      if (page == m_places && m_currentPage == m_places) m_places->CollapseAll();
      page->setActive(false);
    }
  }
  m_currentPage = target;
}

void TZPMainForm::PressPageButton(QToolButton* b) {
  b->setChecked(true);
}

void TZPMainForm::AnyPageButtonClick(QToolButton* button) {
  ShowStatus(QString());
  const int slot = button->property(kSlotProperty).toInt();
  if (slot >= 0 && slot < PageItems.size()) PageItems[slot]->trigger();
}

void TZPMainForm::AppointmentsItemClick() {
  PressPageButton(zpCalendarButton);
  ShowPage(m_calendar);
  QCoreApplication::processEvents();
  m_calendar->zpDatesGrid->setFocus();
}

void TZPMainForm::ElephantsItemClick() {
  if (ContactsLoaded) {
    ShowPage(m_contacts);
    m_contacts->OpenPage();
    PressPageButton(zpContactsButton);
  } else {
    ShowPage(m_elephants);
    PressPageButton(zpElephantsButton);
  }
}

void TZPMainForm::FromToItemClick() {
  m_fromTo->EnsureBuilt();
  m_fromTo->PrepareOpen();
  ShowPage(m_fromTo);
  PressPageButton(zpFromToButton);
  m_fromTo->AfterOpen();
}

void TZPMainForm::LookUpItemClick() {
  ShowPage(m_lookUp);
  PressPageButton(zpLookUpButton);
  m_lookUp->zpLookUpComboBox->setFocus();
}

void TZPMainForm::MiscellaneousItemClick() {
  ShowPage(m_mathMoney);
  PressPageButton(zpMiscellaneousButton);
  m_mathMoney->ResetCalculator();
  m_mathMoney->zpInvestmentEdit()->setFocus();
}

void TZPMainForm::NotesItemClick() {
  ShowPage(m_notes);
  PressPageButton(zpNotesButton);
  m_notes->zpNotesListBox->setFocus();
}

void TZPMainForm::PlacesItemClick() {
  m_places->EnsureBuilt();
  m_places->SetPlacesViewExpanded(false);
  ShowPage(m_places);
  PressPageButton(zpPlacesButton);
  m_places->LocationsTreeView->setFocus();
}
