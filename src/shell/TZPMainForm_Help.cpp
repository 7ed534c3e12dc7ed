#include <QAbstractScrollArea>
#include <QComboBox>

#include "shell/TZPMainForm.h"
#include "shell/ZpHelpWindow.h"
#include "ui/ZpPage.h"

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
  for (ZpPage* page : Pages())
    for (QWidget* w : page->HelpControls()) setContext(w, page->HelpContext());
  setProperty(kAssignedProperty, true);
}

void TZPMainForm::ShowHelp() {
  // The pages are complete once start-up has ended; the first call of help assigns.
  if (!property(kAssignedProperty).toBool()) AssignHelpContexts();
  QWidget* focused = focusWidget();
  if (!m_helpWindow && focused) m_helpWindow = new ZpHelpWindow(this);
  if (!focused || !m_helpWindow->showTopic(HelpTopicFor(helpContextOf(focused))))
    FlashStatus(QStringLiteral("Error displaying ZP Help.  Close ZP and restart."), 2);
}
