#include "shell/ZpPage.h"

ZpPage::ZpPage(ZpHost* form, const QString& panelName, const QPoint& inactivePlace, QWidget* parent)
    : QFrame(parent), m_form(form), m_inactivePlace(inactivePlace) {
  setObjectName(panelName);
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setAutoFillBackground(true);
  setGeometry(QRect(inactivePlace, QSize(133, 26)));
  setEnabled(false);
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
