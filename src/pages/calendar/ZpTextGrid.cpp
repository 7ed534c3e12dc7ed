#include "pages/calendar/ZpTextGrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

ZpTextGrid::ZpTextGrid(const QString& name, int columns, int rows, int columnWidth, int rowHeight,
                       QWidget* parent)
    : QWidget(parent),
      m_columns(columns),
      m_rows(rows),
      m_colWidth(columnWidth),
      m_rowHeight(rowHeight) {
  setObjectName(name);
  for (int i = 0; i < columns * rows; ++i) m_cells << QString();
  resize(columns * columnWidth, rows * rowHeight);
  setFocusPolicy(Qt::StrongFocus);
}

void ZpTextGrid::setCell(int column, int row, const QString& text) {
  const int i = row * m_columns + column;
  if (i < 0 || i >= m_cells.size() || m_cells[i] == text) return;
  m_cells[i] = text;
  update(cellRect(column, row));
}

QRect ZpTextGrid::cellRect(int column, int row) const {
  return QRect(column * m_colWidth, row * m_rowHeight, m_colWidth, m_rowHeight);
}

bool ZpTextGrid::setCurrentCell(int column, int row) {
  if (column < 0 || row < 0 || column >= m_columns || row >= m_rows) return false;
  if (column == m_col && row == m_row) return true;
  if (selectCell && !selectCell(column, row)) return false;
  update(cellRect(m_col, m_row));
  m_col = column;
  m_row = row;
  update(cellRect(m_col, m_row));
  notifyCurrentCell();
  return true;
}

QString ZpTextGrid::accessibleCellName(int column, int row) const {
  return cellName ? cellName(column, row) : cell(column, row);
}

void ZpTextGrid::notifyCurrentCell() {
  if (!hasFocus()) return;
  // A name change reaches a reader that already has the cell in focus (a new month with
  // another date in the same cell); the focus event one that had another cell.
  for (QAccessible::Event type : {QAccessible::NameChanged, QAccessible::Focus}) {
    QAccessibleEvent event(this, type);
    event.setChild(m_row * m_columns + m_col);
    QAccessible::updateAccessibility(&event);
  }
}

void ZpTextGrid::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  for (int r = 0; r < m_rows; ++r)
    for (int c = 0; c < m_columns; ++c) {
      const QRect rect = cellRect(c, r);
      if (!e->rect().intersects(rect)) continue;
      const bool focused = hasFocus() && c == m_col && r == m_row;
      p.save();
      if (drawCell) {
        drawCell(p, c, r, rect, focused);
      } else {
        p.drawText(rect, Qt::AlignCenter, cell(c, r));
      }
      p.restore();
    }
}

void ZpTextGrid::keyPressEvent(QKeyEvent* e) {
  if (keyDown && keyDown(e)) return;
  switch (e->key()) {
    case Qt::Key_Left:
      setCurrentCell(m_col - 1, m_row);
      break;
    case Qt::Key_Right:
      setCurrentCell(m_col + 1, m_row);
      break;
    case Qt::Key_Up:
      setCurrentCell(m_col, m_row - 1);
      break;
    case Qt::Key_Down:
      setCurrentCell(m_col, m_row + 1);
      break;
    default:
      QWidget::keyPressEvent(e);
      return;
  }
}

void ZpTextGrid::mousePressEvent(QMouseEvent* e) {
  setFocus(Qt::MouseFocusReason);
  const QPoint at = e->position().toPoint();
  if (at.x() < 0 || at.y() < 0) return;
  setCurrentCell(at.x() / m_colWidth, at.y() / m_rowHeight);
}

void ZpTextGrid::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  if (entered) entered();
  update(cellRect(m_col, m_row));
  notifyCurrentCell();
}

void ZpTextGrid::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  update(cellRect(m_col, m_row));
}

bool ZpTextGrid::focusNextPrevChild(bool next) {
  if (m_wantsTab) return false;
  return QWidget::focusNextPrevChild(next);
}
