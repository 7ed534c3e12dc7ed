#pragma once
#include <QGroupBox>

// A group box drawn the classic way: the frame's top line passes through the middle of the
// caption, which interrupts it. The controls of every group sit where that look leaves
// room for them; a style that puts the caption above the frame runs the line through them.
class ZpGroupBox : public QGroupBox {
  Q_OBJECT
 public:
  explicit ZpGroupBox(const QString& title, QWidget* parent = nullptr);

  // Where the caption stands and the top line runs, in the box's own coordinates.
  QRect captionRect() const;
  int frameTop() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
};
