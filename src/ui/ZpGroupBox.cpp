#include "ui/ZpGroupBox.h"

#include <QPainter>

namespace {
const int kCaptionLeft = 8;
}

ZpGroupBox::ZpGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

QRect ZpGroupBox::captionRect() const {
  const QFontMetrics fm(font());
  return QRect(kCaptionLeft, 0, fm.horizontalAdvance(title()), fm.height());
}

int ZpGroupBox::frameTop() const {
  return QFontMetrics(font()).height() / 2;
}

void ZpGroupBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // An etched line: a dark one with a light one inside and below it.
  const QRect frame = rect().adjusted(0, frameTop(), -1, -1);
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(frame.adjusted(0, 0, -1, -1));
  p.setPen(palette().color(QPalette::Light));
  p.drawRect(frame.adjusted(1, 1, 0, 0));
  const QRect caption = captionRect();
  p.fillRect(caption, palette().brush(backgroundRole()));
  p.setPen(palette().color(foregroundRole()));
  p.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
}
