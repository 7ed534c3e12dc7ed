#include "pages/calendar/ZpTextGridAccessible.h"

#include <QPointer>

#include "pages/calendar/ZpTextGrid.h"

namespace {
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  GridCell(ZpTextGrid* grid, int column, int row) : m_grid(grid), m_column(column), m_row(row) {}

  bool isValid() const override { return m_grid; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(m_grid);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QString text(QAccessible::Text t) const override {
    if (!m_grid || t != QAccessible::Name) return QString();
    return m_grid->accessibleCellName(m_column, m_row);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!m_grid) return QRect();
    const QRect r = m_grid->cellRect(m_column, m_row);
    return QRect(m_grid->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!m_grid) return s;
    s.selectable = true;
    s.focusable = true;
    s.selected = isSelected();
    s.focused = s.selected && m_grid->hasFocus();
    s.disabled = !m_grid->isEnabled();
    s.invisible = !m_grid->isVisible();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override {
    return m_grid && m_grid->currentColumn() == m_column && m_grid->currentRow() == m_row;
  }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return m_column; }
  int rowIndex() const override { return m_row; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<ZpTextGrid> m_grid;
  int m_column, m_row;
};
}  // namespace

ZpTextGridAccessible::ZpTextGridAccessible(ZpTextGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table) {}

ZpTextGridAccessible::~ZpTextGridAccessible() {
  for (QAccessible::Id id : std::as_const(m_cells)) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* ZpTextGridAccessible::factory(const QString& className, QObject* object) {
  if (className == QLatin1String("ZpTextGrid"))
    if (auto* grid = qobject_cast<ZpTextGrid*>(object)) return new ZpTextGridAccessible(grid);
  return nullptr;
}

ZpTextGrid* ZpTextGridAccessible::grid() const {
  return static_cast<ZpTextGrid*>(widget());
}

void* ZpTextGridAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

int ZpTextGridAccessible::columnCount() const {
  return grid()->columnCount();
}

int ZpTextGridAccessible::rowCount() const {
  return grid()->rowCount();
}

int ZpTextGridAccessible::childCount() const {
  return rowCount() * columnCount();
}

QAccessibleInterface* ZpTextGridAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  const auto it = m_cells.constFind(index);
  if (it != m_cells.constEnd()) return QAccessible::accessibleInterface(it.value());
  auto* cell = new GridCell(grid(), index % columnCount(), index / columnCount());
  m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
  return cell;
}

int ZpTextGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const QAccessibleTableCellInterface* cell =
      child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
  if (!cell || child->parent() != this) return -1;
  return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* ZpTextGridAccessible::cellAt(int row, int column) const {
  if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
  return child(row * columnCount() + column);
}

QAccessibleInterface* ZpTextGridAccessible::childAt(int x, int y) const {
  const QPoint at = grid()->mapFromGlobal(QPoint(x, y));
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (grid()->cellRect(c, r).contains(at)) return cellAt(r, c);
  return nullptr;
}

QAccessibleInterface* ZpTextGridAccessible::focusChild() const {
  return grid()->hasFocus() ? cellAt(grid()->currentRow(), grid()->currentColumn()) : nullptr;
}

QList<QAccessibleInterface*> ZpTextGridAccessible::selectedCells() const {
  return {cellAt(grid()->currentRow(), grid()->currentColumn())};
}
