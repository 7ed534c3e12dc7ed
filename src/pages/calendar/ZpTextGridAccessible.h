#pragma once
#include <QAccessibleWidget>
#include <QHash>

class ZpTextGrid;

// A text grid as a screen reader sees it: a table whose cells are named by the grid's
// accessibleCellName, with the current cell selected and, while the grid has the focus,
// focused.
class ZpTextGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit ZpTextGridAccessible(ZpTextGrid* grid);
  ~ZpTextGridAccessible() override;

  // For QAccessible::installFactory.
  static QAccessibleInterface* factory(const QString& className, QObject* object);

  ZpTextGrid* grid() const;
  void* interface_cast(QAccessible::InterfaceType t) override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 1; }
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int) const override { return QString(); }
  QString rowDescription(int) const override { return QString(); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  mutable QHash<int, QAccessible::Id> m_cells;
};
