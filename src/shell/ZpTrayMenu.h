#pragma once
#include <QMenu>

// The tray menu, drawn by the program: items 195 pixels wide, the check or radio mark at
// x = 44, captions at x = 65, an etched separator, and a grey banner with the product name
// running upward along the left edge.
class ZpTrayMenu : public QMenu {
  Q_OBJECT
 public:
  ZpTrayMenu(const QString& shortVersion, const QString& legalNotice, QWidget* parent = nullptr);
  // PaintMenuBanner, also used to check the drawing in tests.
  void PaintMenuBanner(QPainter& p, const QRect& clip) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString m_shortVersion;
  QString m_legalNotice;
};
