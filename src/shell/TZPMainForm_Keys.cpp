// The main window: the keys of the window.
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>

#include "pages/lookup/LookUpPage.h"
#include "shell/TZPMainForm.h"
#include "ui/ZpColors.h"
#include "ui/ZpShape.h"

bool TZPMainForm::eventFilter(QObject* obj, QEvent* e) {
  // The desktop switched its palette while the program runs.
  if (obj == qApp && e->type() == QEvent::ApplicationPaletteChange) {
    if (!ZpColors::makePaletteReadable())
      SetActiveColours(QGuiApplication::applicationState() == Qt::ApplicationActive);
    return false;
  }
  if (obj == ZPNameImage || obj == messagePanelShape)
    if (DragHandleEvent(e)) return true;
  if (e->type() != QEvent::KeyPress || !obj->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(obj);
  if (w->window() != this) return false;
  // Only the first receiver of the key: a key passed on travels up to the parents.
  QWidget* focused = focusWidget();
  if (focused ? w != focused : w != this) return false;
  return FormKeyDown(focused, static_cast<QKeyEvent*>(e));
}

bool TZPMainForm::FormKeyDown(QWidget* focused, QKeyEvent* e) {
  const Qt::KeyboardModifiers mods = e->modifiers();
  const int key = e->key();
  if (mods & Qt::AltModifier) {
    // Where no window manager takes Alt+F4, the window hears it: a close request all the same.
    if (key == Qt::Key_F4) {
      close();
      return true;
    }
    if (m_editing) return true;
    switch (key) {
      case Qt::Key_A:
        AppointmentsItem->trigger();
        return true;
      case Qt::Key_C:
        if (ContactsLoaded) ElephantsItem->trigger();
        return true;
      case Qt::Key_E:
        if (!ContactsLoaded) ElephantsItem->trigger();
        return true;
      case Qt::Key_F:
        FromToItem->trigger();
        return true;
      case Qt::Key_L:
        LookUpItem->trigger();
        return true;
      case Qt::Key_M:
        MiscellaneousItem->trigger();
        return true;
      case Qt::Key_N:
        NotesItem->trigger();
        return true;
      case Qt::Key_P:
        PlacesItem->trigger();
        return true;
      default:
        return false;
    }
  }
  // The tray menu at the window, for the keyboard and where no tray icon can be reached.
  if (key == Qt::Key_Menu || (key == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
    PopUpTrayMenu(mapToGlobal(ZPMainPanel->geometry().topLeft() + QPoint(8, 8)));
    return true;
  }
  QComboBox* combo = qobject_cast<QComboBox*>(focused);
  if (!combo && focused) combo = qobject_cast<QComboBox*>(focused->parentWidget());
  if (key == Qt::Key_Escape) {
    if (combo) {
      if (combo->view() && combo->view()->isVisible()) return false;
    } else if (m_editing) {
      return false;
    }
    RunPanelCommand(DoneButtonPanel);
    return true;
  }
  if (key == Qt::Key_F1) {
    const bool ctrlShift = (mods & Qt::ControlModifier) && (mods & Qt::ShiftModifier);
    if (ctrlShift && combo && combo == m_lookUp->zpLookUpComboBox) {
      const int comboTop = combo->mapTo(m_lookUp, QPoint(0, 0)).y();
      dictCommandsPopupMenu->popup(QPoint(geometry().x() + 25, geometry().y() + comboTop));
    } else {
      RunPanelCommand(HelpButtonPanel);
    }
    return true;
  }
  return false;
}
