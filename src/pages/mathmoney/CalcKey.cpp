#include "pages/mathmoney/CalcKey.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "ui/ZpColors.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpPictures.h"
#include "ui/ZpShape.h"

CalcKey::CalcKey(const QString& name, const QString& caption, QWidget* parent)
    : QFrame(parent), m_caption(caption) {
  setObjectName(name);
  setAccessibleName(caption.isEmpty() ? QStringLiteral("Enter") : caption);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  m_shape = new ZpShape(this, ZpColors::navy(), 1);
  m_shape->setRounded(true);
  m_label = new QLabel(this);
  m_label->setAlignment(Qt::AlignCenter);
  m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_label->setFont(ZpForms::arial(12, true));
  connect(m_shape, &ZpShape::mousePressed, this, [this] { emit mousePressed(); });
  connect(m_shape, &ZpShape::mouseReleased, this, [this] { emit mouseReleased(); });
  setPressedLook(false);
}

void CalcKey::setPressedLook(bool pressed) {
  m_pressed = pressed;
  m_captionColour = pressed ? ZpColors::highlightText() : ZpColors::windowText();
  applyColours();
}

QColor CalcKey::panelColor() const {
  return m_pressed ? ZpColors::highlight() : palette().color(QPalette::Window);
}

void CalcKey::applyColours() {
  m_shape->setFill(m_pressed ? ZpColors::highlight() : QColor());
  if (m_caption.isEmpty()) {
    m_label->setPixmap(enterArrow(m_captionColour, QSize(22, 18)));
  } else {
    m_label->setText(m_caption);
    ZpForms::setTextColor(m_label, m_captionColour);
  }
}

void CalcKey::resizeEvent(QResizeEvent*) {
  m_shape->setGeometry(rect());
  m_label->setGeometry(rect());
}

QPixmap CalcKey::enterArrow(const QColor& colour, const QSize& size) {
  // At least twice the size: the arrow's slants stay smooth on an unscaled screen too.
  QPixmap pm = ZpPictures::canvas(size, qMax<qreal>(2, ZpPictures::paintRatio()));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = size.width(), h = size.height();
  // A bent arrow: down the right side, then left to a head.
  QPen pen(colour, 2.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  p.setPen(pen);
  const qreal right = w - 3, top = 2, y = h * 0.62, headX = 4;
  p.drawLine(QPointF(right, top), QPointF(right, y));
  p.drawLine(QPointF(right, y), QPointF(headX + 4, y));
  QPainterPath head;
  head.moveTo(headX, y);
  head.lineTo(headX + 6, y - 4.5);
  head.lineTo(headX + 6, y + 4.5);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(head);
  return pm;
}
