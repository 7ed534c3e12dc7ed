#pragma once
#include <QColor>
#include <QFrame>

class ZpShape;

// A bordered panel that acts as a push button. Its objectName begins with the name of its
// command (DoneButtonPanel runs Done). Three looks: enabled (raised), pressed (lowered),
// disabled (flat, grey).
class ZpButtonPanel : public QFrame {
  Q_OBJECT
 public:
  enum class Bevel { Raised, Lowered, Flat };

  ZpButtonPanel(const QString& name, const QString& caption, QWidget* parent);

  QString caption() const { return m_caption; }
  QColor captionColor() const { return m_captionColor; }
  void setCaptionColor(const QColor& c);
  Bevel outerBevel() const { return m_bevel; }
  void setOuterBevel(Bevel b);
  ZpShape* shape() const { return m_shape; }

 signals:
  // The frame shape was pressed or released (any mouse button).
  void shapeMouseUpDown();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  QString m_caption;
  QColor m_captionColor;
  Bevel m_bevel = Bevel::Raised;
  ZpShape* m_shape;
};
