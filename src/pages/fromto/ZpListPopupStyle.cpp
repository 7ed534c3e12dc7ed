#include "pages/fromto/ZpListPopupStyle.h"

#include <QApplication>
#include <QStyleOptionComboBox>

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

void ZpListPopupStyle::drawControl(ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
  if (element != CE_ComboBoxLabel || !box || box->editable) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // The label is drawn one pixel in from each side of the edit field.
  QRect field =
      subControlRect(CC_ComboBox, box, SC_ComboBoxEditField, widget).adjusted(1, 0, -1, 0);
  if (!box->currentIcon.isNull()) field.setLeft(field.left() + box->iconSize.width() + 4);
  QStyleOptionComboBox shown(*box);
  shown.currentText = box->fontMetrics.elidedText(box->currentText, Qt::ElideRight, field.width());
  QProxyStyle::drawControl(element, &shown, painter, widget);
}
