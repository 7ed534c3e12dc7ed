#include "pages/fromto/ZpListPopupStyle.h"

#include <QApplication>

ZpListPopupStyle::ZpListPopupStyle() : QProxyStyle(nullptr) {}

ZpListPopupStyle* ZpListPopupStyle::instance() {
  static ZpListPopupStyle* style = [] {
    auto* s = new ZpListPopupStyle;
    s->setParent(qApp);
    return s;
  }();
  return style;
}

int ZpListPopupStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returnData) const {
  if (hint == SH_ComboBox_Popup) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}
