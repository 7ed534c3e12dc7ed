#include <QAbstractScrollArea>
#include <QComboBox>

#include "shell/TZPMainForm.h"
#include "shell/ZpHelpWindow.h"

namespace {
const char* kAssignedProperty = "zpHelpContextsAssigned";

// The control whose help context counts: a widget that only stands in for the focus of
// its parent (a combo box's edit, a memo's viewport) hands over to that parent.
int helpContextOf(QWidget* w) {
  while (w && !w->property(ZpHelpWindow::kContextProperty).isValid()) {
    QWidget* parent = w->parentWidget();
    if (!parent) break;
    auto* area = qobject_cast<QAbstractScrollArea*>(parent);
    if (parent->focusProxy() != w && !(area && area->viewport() == w)) break;
    w = parent;
  }
  return w ? w->property(ZpHelpWindow::kContextProperty).toInt() : 0;
}

void setContext(QWidget* w, int context) {
  if (w) w->setProperty(ZpHelpWindow::kContextProperty, context);
}
}  // namespace

QString TZPMainForm::HelpTopicFor(int helpContext) {
  switch (helpContext) {
    case 101:
      return QStringLiteral("Calendar.html");
    case 102:
      return QStringLiteral("FromTo.html");
    case 104:
      return QStringLiteral("LookUp.html");
    case 105:
      return QStringLiteral("MathMoney.html");
    case 106:
      return QStringLiteral("Notes.html");
    case 107:
      return QStringLiteral("Places.html");
    default:
      return QStringLiteral("OverView.html");
  }
}

void TZPMainForm::AssignHelpContexts() {
  auto byName = [this](const char* name) { return findChild<QWidget*>(QLatin1String(name)); };
  auto named = [&](int context, std::initializer_list<const char*> names) {
    for (const char* name : names) setContext(byName(name), context);
  };

  if (QWidget* calendar = byName("CalendarPanel")) {
    setContext(calendar, 101);
    for (QWidget* w : calendar->findChildren<QWidget*>())
      if (w->objectName().endsWith(QLatin1String("Panel"))) setContext(w, 101);
  }
  named(101, {"zpDatesGrid", "zpDaysGrid", "zpRemindersMemo"});

  if (QWidget* fromTo = byName("FromToPanel"))
    for (QComboBox* combo : fromTo->findChildren<QComboBox*>()) setContext(combo, 102);
  named(102, {"DistanceEntryField", "WeightEntryField", "VolumeEntryField",
              "zpInitialCurrencyValue", "TranslateWordField", "zpTranslationResult"});
  if (QWidget* elephants = byName("ElephantsPanel")) {
    setContext(elephants, 102);
    for (QWidget* w : elephants->findChildren<QWidget*>()) setContext(w, 102);
  }

  named(104, {"zpLookUpComboBox", "zpResultsMemo", "zpMainIndexTree"});
  named(105, {"zpMiscellaneousMemo"});
  named(106, {"zpNotesListBox", "zpNotesMemo"});
  named(107, {"LocationsTreeView", "GlobalInfoTreeView", "zpPlacesMemo"});
  setProperty(kAssignedProperty, true);
}

void TZPMainForm::ShowHelp() {
  // The pages are complete once start-up has ended; the first call of help assigns.
  if (!property(kAssignedProperty).toBool()) AssignHelpContexts();
  QWidget* focused = focusWidget();
  auto* window = findChild<ZpHelpWindow*>();
  if (!window && focused) window = new ZpHelpWindow(this);
  if (!focused || !window->showTopic(HelpTopicFor(helpContextOf(focused))))
    FlashStatus(QStringLiteral("Error displaying ZP Help.  Close ZP and restart."), 2);
}
