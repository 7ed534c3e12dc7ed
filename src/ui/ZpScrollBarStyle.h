#pragma once
#include <QProxyStyle>

// The application's style with scroll bars whose thumb is the darker, solid part. The
// plain Fusion thumb is lighter than its groove, so the groove's remnant reads as the thumb:
// a memo shown from its first line seems scrolled to its end.
class ZpScrollBarStyle : public QProxyStyle {
  Q_OBJECT
 public:
  explicit ZpScrollBarStyle(QStyle* base = nullptr);
  // Puts the style over the application's when that one draws such thumbs.
  static void install();

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
};
