#include "ui/ZpButtonPanel.h"

#include <QPainter>

#include "ui/ZpColors.h"
#include "ui/ZpShape.h"

ZpButtonPanel::ZpButtonPanel(const QString& name, const QString& caption, QWidget* parent)
    : QFrame(parent), m_caption(caption), m_captionColor(ZpColors::navy()) {
  setObjectName(name);
  setAccessibleName(caption);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(11);
  f.setBold(true);
  setFont(f);
  m_shape = new ZpShape(this, ZpColors::navy(), 2);
  m_shape->setObjectName(name + QStringLiteral("Shape"));
  connect(m_shape, &ZpShape::mousePressed, this, &ZpButtonPanel::shapeMouseUpDown);
  connect(m_shape, &ZpShape::mouseReleased, this, &ZpButtonPanel::shapeMouseUpDown);
}

void ZpButtonPanel::setCaptionColor(const QColor& c) {
  if (c == m_captionColor) return;  // nothing to paint again
  m_captionColor = c;
  update();
}

void ZpButtonPanel::setOuterBevel(Bevel b) {
  if (b == m_bevel) return;
  m_bevel = b;
  update();
}

void ZpButtonPanel::resizeEvent(QResizeEvent*) {
  m_shape->setGeometry(rect());
}

void ZpButtonPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  // Single-line border.
  p.setPen(palette().color(QPalette::WindowText));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  // Outer bevel inside the border.
  const QRect b = r.adjusted(1, 1, -2, -2);
  if (m_bevel != Bevel::Flat) {
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const bool raised = m_bevel == Bevel::Raised;
    p.setPen(raised ? light : dark);
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    p.setPen(raised ? dark : light);
    p.drawLine(b.bottomLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomRight());
  }
  p.setPen(m_captionColor);
  p.setFont(font());
  const QRect textRect = m_bevel == Bevel::Lowered ? r.translated(1, 1) : r;
  p.drawText(textRect, Qt::AlignCenter, m_caption);
}
