#include "shell/ZpTrayMenu.h"

#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "ui/ZpColors.h"
#include "ui/ZpFormHelpers.h"
#include "ui/ZpPictures.h"

namespace {
class TrayMenuStyle : public QProxyStyle {
 public:
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem) {
      // OnMeasureAnyItem: 195 pixels, wider only when a caption would not fit.
      int width = 195;
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
        width = qMax(width, 65 + item->fontMetrics.horizontalAdvance(item->text) + 8);
      s.setWidth(width);
    }
    return s;
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override {
    if (element == PE_PanelMenu) {
      p->fillRect(option->rect, option->palette.color(QPalette::Window));
      return;
    }
    if (element == PE_FrameMenu) return;
    QProxyStyle::drawPrimitive(element, option, p, widget);
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_MenuHMargin || metric == PM_MenuPanelWidth) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item) {
      QProxyStyle::drawControl(element, option, p, widget);
      return;
    }
    // OnDrawAnyItem
    const QPalette& pal = option->palette;
    const bool selected = option->state & State_Selected;
    const QColor fill = selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Window);
    const QColor text =
        selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::WindowText);
    QRect r = option->rect;
    if (item->checked && item->menuItemType != QStyleOptionMenuItem::Separator) {
      const int image = item->checkType == QStyleOptionMenuItem::Exclusive ? 0 : 1;
      p->drawPixmap(44, r.top() + 3, ZpPictures::imageListEntry(image));
    }
    r.setLeft(55);
    p->fillRect(r, fill);
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
      const int y = r.top() + (r.bottom() + 1 - r.top()) / 2;
      p->setPen(pal.color(QPalette::Dark));
      p->drawLine(65, y, r.right() + 1 - 10, y);
      p->setPen(pal.color(QPalette::Light));
      p->drawLine(65, y + 1, r.right() + 1 - 10, y + 1);
      return;
    }
    QRect t = r;
    t.setLeft(65);
    p->setPen(item->state & State_Enabled ? text : pal.color(QPalette::Disabled, QPalette::Text));
    p->setFont(item->font);
    p->drawText(t,
                Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine | Qt::TextDontClip |
                    Qt::TextShowMnemonic,
                item->text);
  }
};

void drawUpward(QPainter& p, int x, int y, const QString& text) {
  // The text cell's top-left corner is at (x, y); the text runs upward.
  p.save();
  p.translate(x, y);
  p.rotate(-90);
  p.drawText(QPoint(0, p.fontMetrics().ascent()), text);
  p.restore();
}
}  // namespace

ZpTrayMenu::ZpTrayMenu(const QString& shortVersion, const QString& legalNotice, QWidget* parent)
    : QMenu(parent), m_shortVersion(shortVersion), m_legalNotice(legalNotice) {
  setObjectName(QStringLiteral("ZPPopupMenu"));
  auto* style = new TrayMenuStyle;
  style->setParent(this);
  setStyle(style);
  // The menu font of the desktop the menu was drawn for: small enough that the longest
  // caption fits the 195-pixel items.
  setFont(ZpForms::arial(11));
}

void ZpTrayMenu::PaintMenuBanner(QPainter& p, const QRect& clip) const {
  // The rectangle (0, 0)-(40, 180), its right and bottom edges excluded, so 40 pixels wide;
  // down to the bottom of a taller menu, so that the product text, which starts near the
  // bottom, always lies on the banner.
  p.fillRect(QRect(0, 0, 40, qMax(180, clip.bottom() + 1)), ZpColors::grey());
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  f.setPixelSize(12 + 2);  // 9 points, 2 pixels taller
  p.setFont(f);
  p.setPen(ZpColors::infoBackground());
  drawUpward(p, 2, clip.bottom() + 1 - 22, QStringLiteral("Zorvik Pad v. ") + m_shortVersion);
  f.setBold(false);
  f.setPixelSize(8 + 2);  // 6 points, 2 pixels taller
  p.setFont(f);
  drawUpward(p, 22, clip.bottom() + 1 - 17, m_legalNotice);
}

void ZpTrayMenu::paintEvent(QPaintEvent* e) {
  QMenu::paintEvent(e);
  QPainter p(this);
  PaintMenuBanner(p, rect());
}
