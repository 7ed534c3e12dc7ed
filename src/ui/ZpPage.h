#pragma once
#include <QFrame>
#include <QRect>

class QAbstractItemView;
class ZpHost;

// A page panel inside ZPMainPanel. The active page fills ZPMainPanel; an inactive one is
// 133 x 33 at its own place, disabled and behind the active one.
//
// A page's controls are built when it is first shown (or asked for), not at start-up: until
// then the start-up steps and the shell's calls keep their effect in the page's state, which
// the page applies when it is built.
class ZpPage : public QFrame {
  Q_OBJECT
 public:
  ZpPage(ZpHost* form, const QString& panelName, const QPoint& inactivePlace, QWidget* parent);
  void setActive(bool active);
  bool isActive() const { return m_active; }
  ZpHost* form() const { return m_form; }

  // The page's help context number and the controls that carry it (F1 in one of them opens
  // the page's help topic): the shell assigns it once the page is built.
  virtual int HelpContext() const { return 0; }
  virtual QList<QWidget*> HelpControls() const { return {}; }
  // The list boxes, which paint their own background: the shell gives them the window's.
  virtual QList<QAbstractItemView*> ListBoxes() const { return {}; }

  bool IsBuilt() const { return m_built; }
  // Builds the controls and applies the state kept so far; does nothing the second time.
  void EnsureBuilt();

 signals:
  // The controls exist now (the shell names them and gives them its colours).
  void built();

 protected:
  // The controls of the page.
  virtual void BuildControls() = 0;
  // The state kept while the page had no controls, onto them.
  virtual void ApplyKeptState() {}

  ZpHost* m_form;

 private:
  QPoint m_inactivePlace;
  bool m_active = false;
  bool m_built = false;
};
