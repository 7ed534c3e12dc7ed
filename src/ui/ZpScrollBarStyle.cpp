#include "ui/ZpScrollBarStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

ZpScrollBarStyle::ZpScrollBarStyle(QStyle* base) : QProxyStyle(base) {}

void ZpScrollBarStyle::install() {
  QStyle* current = QApplication::style();
  if (qobject_cast<ZpScrollBarStyle*>(current)) return;
  if (current->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return;
  QApplication::setStyle(new ZpScrollBarStyle(QStyleFactory::create(current->name())));
}

void ZpScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider)) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  QStyleOptionSlider rest(*bar);
  rest.subControls &= ~SC_ScrollBarSlider;
  QProxyStyle::drawComplexControl(control, &rest, painter, widget);
  if (bar->maximum == bar->minimum) return;  // nothing to scroll: no thumb
  const QRect thumb = proxy()->subControlRect(control, bar, SC_ScrollBarSlider, widget);
  if (!thumb.isValid()) return;
  const bool pressed = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_Sunken);
  painter->save();
  painter->setPen(bar->palette.color(QPalette::Dark));
  painter->setBrush(bar->palette.color(pressed ? QPalette::Dark : QPalette::Mid));
  painter->drawRect(thumb.adjusted(1, 1, -2, -2));
  painter->restore();
}
