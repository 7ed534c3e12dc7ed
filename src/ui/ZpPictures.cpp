#include "ui/ZpPictures.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <cmath>
#include <functional>

#include "ui/ZpColors.h"

namespace {
void paintPageButton(QPainter& p, const QString& page);

void paintElephant(QPainter& p, const QRectF& r, const QColor& c) {
  // A side view: body, head, ear, trunk and four legs.
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  const qreal w = r.width(), h = r.height();
  auto X = [&](qreal f) { return r.left() + f * w; };
  auto Y = [&](qreal f) { return r.top() + f * h; };
  p.drawEllipse(QRectF(X(0.15), Y(0.25), w * 0.6, h * 0.45));  // body
  p.drawEllipse(QRectF(X(0.62), Y(0.15), w * 0.3, h * 0.35));  // head
  p.drawRect(QRectF(X(0.2), Y(0.6), w * 0.1, h * 0.3));        // legs
  p.drawRect(QRectF(X(0.35), Y(0.6), w * 0.1, h * 0.3));
  p.drawRect(QRectF(X(0.5), Y(0.6), w * 0.1, h * 0.3));
  p.drawRect(QRectF(X(0.62), Y(0.55), w * 0.1, h * 0.35));
  QPainterPath trunk;
  trunk.moveTo(X(0.86), Y(0.35));
  trunk.cubicTo(X(0.98), Y(0.5), X(0.9), Y(0.75), X(0.97), Y(0.9));
  QPen tp(c, qMax<qreal>(1.5, w * 0.08), Qt::SolidLine, Qt::RoundCap);
  p.setPen(tp);
  p.setBrush(Qt::NoBrush);
  p.drawPath(trunk);
}

QPixmap programIconPixmap(int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  ZpPictures::paintProgramIcon(p, size);
  return pm;
}

// Paints a square picture at the size asked for, when asked: a tray icon needs one size,
// each size painted ahead costs a font of its own at start-up, and a scaled screen asks for
// the size times its pixel ratio.
class PaintedIconEngine : public QIconEngine {
 public:
  using Painter = std::function<QPixmap(int side)>;
  PaintedIconEngine(Painter paint, QList<QSize> sizes)
      : m_paint(std::move(paint)), m_sizes(std::move(sizes)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    const int side = qMax(1, qMin(size.width(), size.height()));
    auto it = m_cache.constFind(side);
    if (it == m_cache.constEnd()) it = m_cache.insert(side, m_paint(side));
    if (mode != QIcon::Disabled || !qobject_cast<QApplication*>(QCoreApplication::instance()))
      return it.value();
    QStyleOption option;
    option.palette = QGuiApplication::palette();
    return QApplication::style()->generatedIconPixmap(QIcon::Disabled, it.value(), &option);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = qMin(size.width(), size.height());
    return QSize(side, side);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return m_sizes; }
  QIconEngine* clone() const override { return new PaintedIconEngine(*this); }

 private:
  Painter m_paint;
  QList<QSize> m_sizes;
  QHash<int, QPixmap> m_cache;
};

void paintPageButton(QPainter& p, const QString& page) {
  p.setRenderHint(QPainter::Antialiasing);
  const QColor navy = ZpColors::navy();
  p.setPen(QPen(navy, 1));
  if (page == QLatin1String("calendar")) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 13, 12));
    p.fillRect(QRectF(1.5, 2.5, 13, 3), QColor(200, 0, 0));
    p.setPen(QPen(navy, 1));
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) p.drawPoint(QPointF(3.5 + x * 3, 7.5 + y * 2.5));
  } else if (page == QLatin1String("elephants")) {
    // Navy like the other pictures; a grey one on the grey button read as disabled.
    paintElephant(p, QRectF(0, 2, 16, 13), navy);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 230, 255));
    p.drawEllipse(QRectF(9.6, 4.6, 3.4, 3.6));  // the ear
  } else if (page == QLatin1String("contacts")) {
    p.setBrush(QColor(230, 230, 250));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    p.setBrush(navy);
    p.drawEllipse(QRectF(5.5, 3.5, 5, 5));
    p.drawChord(QRectF(3.5, 9, 9, 8), 0, 180 * 16);
  } else if (page == QLatin1String("fromto")) {
    p.setPen(QPen(navy, 1.6));
    p.drawLine(QPointF(2, 5), QPointF(13, 5));
    p.drawLine(QPointF(10, 2), QPointF(13, 5));
    p.drawLine(QPointF(14, 11), QPointF(3, 11));
    p.drawLine(QPointF(6, 14), QPointF(3, 11));
  } else if (page == QLatin1String("lookup")) {
    p.setPen(QPen(navy, 1.8));
    p.setBrush(QColor(210, 230, 255));
    p.drawEllipse(QRectF(2, 2, 8, 8));
    p.setPen(QPen(navy, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
  } else if (page == QLatin1String("mathmoney")) {
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(QRectF(2.5, 0.5, 11, 15));
    p.fillRect(QRectF(4, 2, 8, 3), QColor(150, 200, 150));
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) p.fillRect(QRectF(4 + x * 3, 7 + y * 3, 2, 2), navy);
  } else if (page == QLatin1String("notes")) {
    p.setBrush(QColor(255, 255, 200));
    p.drawRect(QRectF(2.5, 1.5, 11, 13));
    p.setPen(QPen(QColor(90, 90, 160), 1));
    for (int y = 4; y <= 12; y += 2) p.drawLine(QPointF(4, y + 0.5), QPointF(12, y + 0.5));
  } else if (page == QLatin1String("places")) {
    p.setBrush(QColor(120, 170, 255));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(QColor(60, 150, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(4, 4, 4, 5));
    p.drawEllipse(QRectF(8, 8, 4, 4));
    p.setPen(QPen(navy, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 1.5, 6, 13));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
  }
}
}  // namespace

namespace ZpPictures {

qreal paintRatio() {
  return qGuiApp ? qMax<qreal>(1, qGuiApp->devicePixelRatio()) : 1;
}

QPixmap canvas(const QSize& size, qreal ratio) {
  QPixmap pm(std::ceil(size.width() * ratio - 0.01), std::ceil(size.height() * ratio - 0.01));
  pm.setDevicePixelRatio(ratio);
  pm.fill(Qt::transparent);
  return pm;
}

void paintProgramIcon(QPainter& p, int size) {
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRect(0, 0, size, size), ZpColors::navy());
  // The letter Z of a bold Arial (its Liberation Sans outline) in font units, 2048 to the em,
  // on the baseline. Drawn from these points the icon needs no font: the tray icon is shown
  // at start-up, long before any text.
  static const QPointF letter[] = {{1192, 0},    {61, 0},      {61, -209},    {823, -1178},
                                   {137, -1178}, {137, -1409}, {1151, -1409}, {1151, -1204},
                                   {389, -231},  {1192, -231}};
  const qreal advance = 1251, ascent = 1854, height = 2288;
  const qreal scale = qRound(size * 0.62) / 2048.0;
  // Centred as a line of text would be: by its advance and by the font's ascent and descent.
  const qreal x = (size - advance * scale) / 2;
  const qreal y = (size - height * scale) / 2 + ascent * scale;
  QPainterPath path;
  path.moveTo(letter[0]);
  for (const QPointF& point : letter) path.lineTo(point);
  path.closeSubpath();
  QTransform place;
  place.translate(x, y);
  place.scale(scale, scale);
  p.fillPath(place.map(path), QColor(255, 255, 225));
}

QIcon programIcon() {
  return QIcon(new PaintedIconEngine(
      programIconPixmap,
      {QSize(16, 16), QSize(22, 22), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
}

QIcon pageButtonIcon(const QString& page) {
  auto paint = [page](int side) {
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.scale(side / 16.0, side / 16.0);
    paintPageButton(p, page);
    return pm;
  };
  return QIcon(new PaintedIconEngine(paint, {QSize(16, 16)}));
}

QPixmap pageButton(const QString& page, qreal ratio) {
  QPixmap pm = canvas(QSize(16, 16), ratio);
  QPainter p(&pm);
  paintPageButton(p, page);
  return pm;
}

QPixmap imageListEntry(int index, qreal ratio) {
  QPixmap pm = canvas(QSize(16, 16), ratio);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor text = ZpColors::windowText();
  switch (index) {
    case 0:  // radio mark
      p.setPen(Qt::NoPen);
      p.setBrush(text);
      p.drawEllipse(QRectF(5, 5, 6, 6));
      break;
    case 1: {  // check mark
      QPen pen(text, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      p.setPen(pen);
      p.drawPolyline(QPolygonF({QPointF(4, 8), QPointF(7, 11), QPointF(12, 4)}));
      break;
    }
    case 2:
    case 3: {  // navy box, white arrow and bar
      p.setRenderHint(QPainter::Antialiasing, false);
      p.fillRect(QRect(0, 0, 16, 16), ZpColors::navy());
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      if (index == 2) {
        p.drawRect(QRectF(3, 3, 2, 10));
        p.drawPolygon(QPolygonF({QPointF(7, 3), QPointF(13, 8), QPointF(7, 13)}));
      } else {
        p.drawRect(QRectF(11, 3, 2, 10));
        p.drawPolygon(QPolygonF({QPointF(9, 3), QPointF(3, 8), QPointF(9, 13)}));
      }
      break;
    }
    default:
      break;
  }
  return pm;
}

QPixmap dialogPicture(qreal ratio) {
  QPixmap pm = canvas(QSize(79, 73), ratio);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  paintElephant(p, QRectF(4, 10, 70, 58), QColor(100, 100, 125));
  // A thought bubble with a question mark.
  p.setPen(QPen(ZpColors::navy(), 1.5));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(50, 1, 26, 20));
  p.drawEllipse(QRectF(50, 22, 5, 4));
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  f.setPixelSize(15);
  p.setFont(f);
  p.drawText(QRectF(50, 1, 26, 20), Qt::AlignCenter, QStringLiteral("?"));
  return pm;
}

}  // namespace ZpPictures
