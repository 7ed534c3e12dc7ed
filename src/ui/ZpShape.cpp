#include "ui/ZpShape.h"

#include <QMouseEvent>
#include <QPainter>

ZpShape::ZpShape(QWidget* parent, const QColor& pen, int penWidth)
    : QWidget(parent), m_pen(pen), m_width(penWidth) {
  setAttribute(Qt::WA_TranslucentBackground);
}

void ZpShape::setPen(const QColor& color, int width) {
  if (color == m_pen && width == m_width) return;  // nothing to paint again
  m_pen = color;
  m_width = width;
  update();
}

void ZpShape::setPenVisible(bool visible) {
  m_visible = visible;
  update();
}

void ZpShape::setRounded(bool rounded) {
  m_rounded = rounded;
  update();
}

void ZpShape::setFill(const QColor& fill) {
  m_fill = fill;
  update();
}

void ZpShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (m_rounded) p.setRenderHint(QPainter::Antialiasing);
  // The outline lies inside the shape's rectangle, as a frame shape draws it.
  const qreal half = m_width / 2.0;
  const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
  p.setBrush(m_fill.isValid() ? QBrush(m_fill) : Qt::NoBrush);
  if (m_visible && m_width > 0) {
    QPen pen(m_pen, m_width);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
  } else {
    p.setPen(Qt::NoPen);
  }
  if (m_rounded)
    p.drawRoundedRect(r, 6, 6);
  else
    p.drawRect(r);
}

void ZpShape::mousePressEvent(QMouseEvent* e) {
  emit mousePressed(e->button());
  e->accept();
}

void ZpShape::mouseReleaseEvent(QMouseEvent* e) {
  emit mouseReleased(e->button());
  e->accept();
}
