#include "ui/ZpListBoxMouse.h"

#include <QAbstractItemView>
#include <QMouseEvent>

namespace {
class OffItemFilter : public QObject {
 public:
  explicit OffItemFilter(QAbstractItemView* list) : QObject(list), m_list(list) {}

  bool eventFilter(QObject*, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::MouseMove)
      return false;
    auto* m = static_cast<QMouseEvent*>(e);
    if (t == QEvent::MouseMove && m->buttons() == Qt::NoButton) return false;
    if (m_list->indexAt(m->position().toPoint()).isValid()) return false;
    if (t != QEvent::MouseMove && m_list->focusPolicy() & Qt::ClickFocus)
      m_list->setFocus(Qt::MouseFocusReason);
    return true;
  }

 private:
  QAbstractItemView* m_list;
};
}  // namespace

void ZpListBoxMouse::keepSelectionOffItems(QAbstractItemView* list) {
  list->viewport()->installEventFilter(new OffItemFilter(list));
}
