#pragma once
#include <QStringList>
#include <QWidget>
#include <functional>

// A text grid of fixed-size cells that paints its cells through a handler, keeps one
// current cell and asks before the current cell changes.
class ZpTextGrid : public QWidget {
  Q_OBJECT
 public:
  ZpTextGrid(const QString& name, int columns, int rows, int columnWidth, int rowHeight,
             QWidget* parent);

  int columnCount() const { return m_columns; }
  int rowCount() const { return m_rows; }
  QString cell(int column, int row) const { return m_cells.value(row * m_columns + column); }
  void setCell(int column, int row, const QString& text);
  QRect cellRect(int column, int row) const;

  int currentColumn() const { return m_col; }
  int currentRow() const { return m_row; }
  // Moves the current cell when the select handler allows it; returns whether it moved.
  bool setCurrentCell(int column, int row);

  // The grid's own keys (arrows) are used only for keys the key handler passes on; Tab
  // is offered to the handler instead of leaving the grid when wantsTab is set.
  void setWantsTab(bool on) { m_wantsTab = on; }

  // What a screen reader says for a cell: cellName when set, otherwise the cell's text.
  QString accessibleCellName(int column, int row) const;
  // Tells a screen reader which cell has the focus (the day as the arrows move, or after
  // the cells changed under it).
  void notifyCurrentCell();

  std::function<void(QPainter&, int column, int row, const QRect& rect, bool focused)> drawCell;
  std::function<QString(int column, int row)> cellName;
  std::function<bool(int column, int row)> selectCell;  // false refuses the change
  std::function<bool(QKeyEvent*)> keyDown;              // true when the key was consumed
  std::function<void()> entered;

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  int m_columns, m_rows, m_colWidth, m_rowHeight;
  QStringList m_cells;
  int m_col = 0, m_row = 0;
  bool m_wantsTab = false;
};
