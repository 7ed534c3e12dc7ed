#pragma once
#include <QFrame>
#include <QRect>

class TZPMainForm;

// A page panel inside ZPMainPanel. The active page fills ZPMainPanel; an inactive one is
// 133 x 33 at its own place, disabled and behind the active one.
class ZpPage : public QFrame {
  Q_OBJECT
 public:
  ZpPage(TZPMainForm* form, const QString& panelName, const QPoint& inactivePlace, QWidget* parent);
  void setActive(bool active);
  bool isActive() const { return m_active; }
  TZPMainForm* form() const { return m_form; }

 protected:
  TZPMainForm* m_form;

 private:
  QPoint m_inactivePlace;
  bool m_active = false;
};
