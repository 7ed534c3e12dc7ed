#pragma once
#include <QFrame>
#include <QRect>

class ZpHost;

// A page panel inside ZPMainPanel. The active page fills ZPMainPanel; an inactive one is
// 133 x 33 at its own place, disabled and behind the active one.
class ZpPage : public QFrame {
  Q_OBJECT
 public:
  ZpPage(ZpHost* form, const QString& panelName, const QPoint& inactivePlace, QWidget* parent);
  void setActive(bool active);
  bool isActive() const { return m_active; }
  ZpHost* form() const { return m_form; }

 protected:
  ZpHost* m_form;

 private:
  QPoint m_inactivePlace;
  bool m_active = false;
};
