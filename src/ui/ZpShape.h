#pragma once
#include <QColor>
#include <QWidget>

// A frame shape: an outline drawn with a pen, no fill. It takes mouse presses and releases,
// which is how button panels and drag handles use it.
class ZpShape : public QWidget {
  Q_OBJECT
 public:
  explicit ZpShape(QWidget* parent, const QColor& pen = QColor(0, 0, 128), int penWidth = 1);
  void setPen(const QColor& color, int width);
  QColor penColor() const { return m_pen; }
  int penWidth() const { return m_width; }
  // An invisible pen draws nothing.
  void setPenVisible(bool visible);
  void setRounded(bool rounded);
  void setFill(const QColor& fill);  // invalid colour: no fill

 signals:
  void mousePressed(Qt::MouseButton button);
  void mouseReleased(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QColor m_pen;
  QColor m_fill;
  int m_width;
  bool m_visible = true;
  bool m_rounded = false;
};
