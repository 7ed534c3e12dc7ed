#pragma once
#include <QColor>
#include <QFrame>

class QLabel;
class ZpShape;

// One key of the calculator pad: a small panel filled by a rounded shape, with the key's
// label as its caption (the Enter key shows a painted Enter arrow instead). Pressed, the
// panel takes the highlight colour and the label the highlight-text colour.
class CalcKey : public QFrame {
  Q_OBJECT
 public:
  // An empty caption makes the Enter key.
  CalcKey(const QString& name, const QString& caption, QWidget* parent);

  QString caption() const { return m_caption; }
  // Released, the key shows the window's current colour (it follows the window when that
  // changes between active and inactive).
  void setPressedLook(bool pressed);
  bool pressedLook() const { return m_pressed; }
  QColor panelColor() const;
  QColor captionColor() const { return m_captionColour; }
  ZpShape* shape() const { return m_shape; }

  // The Enter-arrow picture, in the given colour.
  static QPixmap enterArrow(const QColor& colour, const QSize& size);

 signals:
  void mousePressed();
  void mouseReleased();

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  void applyColours();

  QString m_caption;
  bool m_pressed = false;
  QColor m_captionColour;
  ZpShape* m_shape;
  QLabel* m_label;
};
