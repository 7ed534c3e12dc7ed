#include "ui/ZpPage.h"

ZpPage::ZpPage(ZpHost* form, const QString& panelName, const QPoint& inactivePlace, QWidget* parent)
    : QFrame(parent), m_form(form), m_inactivePlace(inactivePlace) {
  setObjectName(panelName);
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setAutoFillBackground(true);
  setGeometry(QRect(inactivePlace, QSize(133, 26)));
  setEnabled(false);
}

void ZpPage::EnsureBuilt() {
  if (m_built) return;
  m_built = true;
  BuildControls();
  // Controls made inside a page that is already on screen would stay hidden; those the
  // build hid itself stay so.
  if (isVisible())
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!w->isWindow() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide)) w->show();
  ApplyKeptState();
  emit built();
}

void ZpPage::setActive(bool active) {
  m_active = active;
  if (active) {
    setGeometry(parentWidget()->rect());
    setEnabled(true);
    show();
    raise();
  } else {
    setGeometry(QRect(m_inactivePlace, QSize(133, 33)));
    setEnabled(false);
    lower();
    hide();
  }
}
