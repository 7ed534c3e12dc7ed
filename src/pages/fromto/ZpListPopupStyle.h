#pragma once
#include <QProxyStyle>

// The application's style, except that a read-only combo box opens its list below itself
// with its own number of rows, never as a menu over the whole screen, and that a closed box
// too narrow for its item ends the name with an ellipsis rather than cutting a letter. One
// instance serves every such combo box: a style sheet per box would cost a style of its own
// each.
class ZpListPopupStyle : public QProxyStyle {
  Q_OBJECT
 public:
  static ZpListPopupStyle* instance();

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;

 private:
  ZpListPopupStyle();
};
