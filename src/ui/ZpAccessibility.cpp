#include "ui/ZpAccessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "ui/ZpButtonPanel.h"
#include "ui/ZpColors.h"

namespace {
// A control that acts as a push button (or, for the charity's address, a link): pressed by
// a screen reader, it gets the same press and release as from the mouse.
class ButtonAccessible : public QAccessibleWidget {
 public:
  ButtonAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

  QString text(QAccessible::Text t) const override {
    const QString s = QAccessibleWidget::text(t);
    if (t != QAccessible::Name || !s.isEmpty()) return s;
    auto* label = qobject_cast<QLabel*>(widget());
    return label ? label->text() : s;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // A panel in its grey look ignores the mouse.
    if (auto* panel = qobject_cast<ZpButtonPanel*>(widget()))
      s.disabled = s.disabled || panel->captionColor() != ZpColors::navy();
    if (auto* b = qobject_cast<QAbstractButton*>(widget()); b && b->isCheckable()) {
      s.checkable = true;
      s.checked = b->isChecked();
    }
    return s;
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (state().disabled) return;
    if (auto* b = qobject_cast<QAbstractButton*>(widget())) {
      b->click();
      return;
    }
    const QPoint centre = widget()->rect().center();
    QPointer<QWidget> target = widget()->childAt(centre);
    if (!target) target = widget();
    const QPoint local = target->mapFrom(widget(), centre);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      if (!target) return;
      QMouseEvent e(type, local, target->mapToGlobal(local), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
      QCoreApplication::sendEvent(target, &e);
    }
  }
};

// A combo box named by what it chooses ("From currency"), its choice being its value: Qt's own
// reports the choice as the name on Linux, so the name set for it never reaches a reader.
class ComboAccessible : public QAccessibleWidget {
 public:
  explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

  QString text(QAccessible::Text t) const override {
    const QString value = combo()->isEditable() && combo()->lineEdit() ? combo()->lineEdit()->text()
                                                                       : combo()->currentText();
    if (t == QAccessible::Value) return value;
    const QString s = QAccessibleWidget::text(t);
    return t == QAccessible::Name && s.isEmpty() ? value : s;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = dropped();
    s.editable = combo()->isEditable();
    return s;
  }

  // The list of choices, and an editable combo box's own field.
  int childCount() const override { return combo()->lineEdit() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0 && combo()->view())
      return QAccessible::queryAccessibleInterface(combo()->view());
    if (index == 1 && combo()->lineEdit())
      return QAccessible::queryAccessibleInterface(combo()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    if (child->object() == combo()->view()) return 0;
    if (combo()->lineEdit() && child->object() == combo()->lineEdit()) return 1;
    return -1;
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      if (dropped())
        combo()->hidePopup();
      else
        combo()->showPopup();
    }
  }

 private:
  bool dropped() const { return combo()->view() && combo()->view()->isVisible(); }
};

QAccessibleInterface* buttonFactory(const QString& className, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  if (!w) return nullptr;
  if (className == QLatin1String("QComboBox"))
    return new ComboAccessible(static_cast<QComboBox*>(w));
  // The main window is the program's window to a reader, named after the program, not after
  // its hidden caption.
  if (className == QLatin1String("TZPMainForm"))
    return new QAccessibleWidget(w, QAccessible::Window);
  if (className == QLatin1String("ZpButtonPanel") || className == QLatin1String("CalcKey"))
    return new ButtonAccessible(w, QAccessible::Button);
  // The page buttons are one group of which one is down; Qt would report check boxes.
  if (className == QLatin1String("QToolButton") && w->parentWidget() &&
      w->parentWidget()->objectName() == QLatin1String("ButtonsPanel"))
    return new ButtonAccessible(w, QAccessible::Button);
  if (className == QLatin1String("QLabel")) {
    if (w->objectName() == QLatin1String("zpPlacesButtonImage"))
      return new ButtonAccessible(w, QAccessible::Button);
    if (w->objectName() == QLatin1String("DonateLink"))
      return new ButtonAccessible(w, QAccessible::Link);
  }
  return nullptr;
}

struct Words {
  const char* name;
  const char* description;
};

// Names and descriptions by object name. Controls with a caption of their own (the button
// panels, the calculator keys, check boxes, labels, group boxes) are named by it.
const QHash<QString, Words>& table() {
  static const QHash<QString, Words> words = {
      // The window
      {QStringLiteral("ZPMainForm"), {"Zorvik Pad", nullptr}},
      {QStringLiteral("zpCalendarButton"),
       {"Appointments & Reminders", "APPOINTMENTS & REMINDERS = ALT-A"}},
      {QStringLiteral("zpElephantsButton"), {"Elephants", "ELEPHANTS = ALT-E"}},
      {QStringLiteral("zpContactsButton"), {"Contacts", "CONTACTS = ALT-C"}},
      {QStringLiteral("zpFromToButton"), {"From / To", "FROM / TO = ALT-F"}},
      {QStringLiteral("zpLookUpButton"), {"LookUp", "LOOKUP = ALT-L"}},
      {QStringLiteral("zpMiscellaneousButton"), {"Math & Money", "MATH & MONEY = ALT-M"}},
      {QStringLiteral("zpNotesButton"), {"Notes", "NOTES = ALT-N"}},
      {QStringLiteral("zpPlacesButton"), {"Places", "PLACES = ALT-P"}},
      {QStringLiteral("HelpButtonPanel"), {nullptr, "Help on the part of the page you are in"}},
      {QStringLiteral("DoneButtonPanel"), {nullptr, "Hides the window"}},
      {QStringLiteral("zpMessagePanel"), {nullptr, "Status line"}},
      // Appointments & Reminders
      {QStringLiteral("zpDatesGrid"),
       {"Dates", "INS = CREATE  ENTER = EDIT  DEL = DELETE  BACKSPACE = TODAY"}},
      {QStringLiteral("zpDaysGrid"), {"Days of the week", nullptr}},
      {QStringLiteral("zpRemindersMemo"),
       {"Reminders", "Ctrl-ENTER = SAVE  ESC = CANCEL  TAB = back to the dates"}},
      {QStringLiteral("InsertReminderButtonPanel"), {nullptr, "Creates a reminder"}},
      {QStringLiteral("EditReminderButtonPanel"), {nullptr, "Edits the day's reminders"}},
      {QStringLiteral("DeleteReminderButtonPanel"), {nullptr, "Deletes the day's reminders"}},
      {QStringLiteral("SaveReminderButtonPanel"), {nullptr, "Saves the edited reminders"}},
      {QStringLiteral("CancelReminderButtonPanel"), {nullptr, "Cancels editing"}},
      // Notes
      {QStringLiteral("zpNotesListBox"), {"Notes", "INS = CREATE  ENTER = EDIT  DEL = DELETE"}},
      {QStringLiteral("zpNotesMemo"), {"Note", "Ctrl-ENTER = SAVE  ESC = CANCEL"}},
      {QStringLiteral("InsertNoteButtonPanel"), {nullptr, "Creates a note"}},
      {QStringLiteral("EditNoteButtonPanel"), {nullptr, "Edits the selected note"}},
      {QStringLiteral("DeleteNoteButtonPanel"), {nullptr, "Deletes the selected note"}},
      {QStringLiteral("SaveNoteButtonPanel"), {nullptr, "Saves the edited note"}},
      {QStringLiteral("CancelNoteButtonPanel"), {nullptr, "Cancels editing"}},
      // Contacts
      {QStringLiteral("zpContactsListBox"), {"Contacts", nullptr}},
      {QStringLiteral("zpPhoneNumbersListBox"), {"Telephone numbers", nullptr}},
      // Elephants
      {QStringLiteral("ElephantsImage"), {"Elephant", nullptr}},
      {QStringLiteral("DonateLink"), {nullptr, "Opens the charity's web address"}},
      {QStringLiteral("DonateMemo"), {"Why elephants", nullptr}},
      // From / To
      {QStringLiteral("zpInitialCurrencyValue"), {"Amount", "ENTER = convert"}},
      {QStringLiteral("zpFromCurrencyComboBox"), {"From currency", "ENTER = convert"}},
      {QStringLiteral("zpToCurrencyComboBox"), {"To currency", "ENTER = convert"}},
      {QStringLiteral("TranslateWordField"), {"Word to translate", "ENTER = translate"}},
      {QStringLiteral("zpFromToLanguageComboBox"), {"Languages", "ENTER = translate"}},
      {QStringLiteral("zpTranslationResult"), {"Translation", nullptr}},
      {QStringLiteral("DistanceEntryField"), {"Distance", "ENTER = convert"}},
      {QStringLiteral("zpFromDistanceComboBox"), {"Distance from", nullptr}},
      {QStringLiteral("zpToDistanceComboBox"), {"Distance to", nullptr}},
      {QStringLiteral("WeightEntryField"), {"Weight", "ENTER = convert"}},
      {QStringLiteral("zpFromWeightComboBox"), {"Weight from", nullptr}},
      {QStringLiteral("zpToWeightComboBox"), {"Weight to", nullptr}},
      {QStringLiteral("VolumeEntryField"), {"Volume", "ENTER = convert"}},
      {QStringLiteral("zpFromVolumeComboBox"), {"Volume from", nullptr}},
      {QStringLiteral("zpToVolumeComboBox"), {"Volume to", nullptr}},
      {QStringLiteral("TemperatureEntryField"), {"Temperature", "ENTER = convert"}},
      {QStringLiteral("zpFromTemperatureComboBox"), {"Temperature from", nullptr}},
      {QStringLiteral("zpToTemperatureComboBox"), {"Temperature to", nullptr}},
      // LookUp
      {QStringLiteral("zpLookUpComboBox"),
       {"Word to look up", "ENTER = look up  Ctrl-Shift-F1 = DICT commands"}},
      {QStringLiteral("zpMainIndexTree"),
       {"Definitions found", "Ctrl-ENTER = information on the database"}},
      {QStringLiteral("zpResultsMemo"), {"Definition", "Double-click a word to look it up"}},
      // Math & Money
      {QStringLiteral("zpInvestmentEdit"),
       {"Share symbol", "ENTER = Add Item  Ctrl-ENTER = UpDate."}},
      {QStringLiteral("zpInvestmentsListBox"), {"Share symbols", "Ctrl-DELETE = delete item."}},
      {QStringLiteral("zpMiscellaneousMemo"), {"Tape and quotes", nullptr}},
      {QStringLiteral("CalcEdit"),
       {"Calculator", "Ctrl-Enter = Clear Entry      Shift-Ctrl-Enter = Clear Calculator"}},
      {QStringLiteral("ClearCalculatorButton"), {nullptr, "Clear calculator"}},
      {QStringLiteral("BkSpButton"), {nullptr, "Backspace"}},
      {QStringLiteral("ClearEntryButton"), {nullptr, "Clear entry"}},
      {QStringLiteral("DivideButton"), {nullptr, "Divide"}},
      {QStringLiteral("MultiplyButton"), {nullptr, "Multiply"}},
      {QStringLiteral("SubtractButton"), {nullptr, "Subtract"}},
      {QStringLiteral("AddButton"), {nullptr, "Add"}},
      {QStringLiteral("EnterButton"), {nullptr, "Total"}},
      {QStringLiteral("DecimalButton"), {nullptr, "Decimal point"}},
      // Places
      {QStringLiteral("LocationsTreeView"), {"Locations", "ENTER = look up"}},
      {QStringLiteral("GlobalInfoTreeView"), {"Global Info", "ENTER = look up"}},
      {QStringLiteral("zpPlacesMemo"),
       {"Place", "Click the blue arrow or press Ctrl-ENTER to expand/contract the view."}},
      {QStringLiteral("zpPlacesButtonImage"), {"Expand or contract the view", nullptr}},
      // The small forms
      {QStringLiteral("zpInputEdit"), {"Enter Note Title:", nullptr}},
      {QStringLiteral("zpPopUpMemo"), {"ZP Reminder", nullptr}},
      {QStringLiteral("zpUpDateMemo"), {"Update", nullptr}},
      {QStringLiteral("zpCopiesListBox"), {"Bring back a copy:", "ENTER = OK  ESC = Cancel"}},
  };
  return words;
}

void nameControl(QWidget* w, const Words& words) {
  if (words.name && w->accessibleName().isEmpty())
    w->setAccessibleName(QString::fromUtf8(words.name));
  if (words.description && w->accessibleDescription().isEmpty())
    w->setAccessibleDescription(QString::fromUtf8(words.description));
  // An editable combo box's own field is what has the focus.
  if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) {
    combo->lineEdit()->setAccessibleName(w->accessibleName());
    combo->lineEdit()->setAccessibleDescription(w->accessibleDescription());
  }
}
}  // namespace

namespace ZpAccessibility {

void install(std::initializer_list<QAccessible::InterfaceFactory> pageFactories) {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(buttonFactory);
  for (QAccessible::InterfaceFactory f : pageFactories) QAccessible::installFactory(f);
}

void nameControls(QWidget* root) {
  const QHash<QString, Words>& words = table();
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    const auto it = words.constFind(w->objectName());
    if (it != words.constEnd()) nameControl(w, it.value());
  }
}

}  // namespace ZpAccessibility
