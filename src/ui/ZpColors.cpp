#include "ui/ZpColors.h"

#include <QApplication>
#include <cmath>

namespace {
double luminance(const QColor& c) {
  auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
}  // namespace

namespace ZpColors {

QPalette classicPalette() {
  const QColor black(0, 0, 0), white(255, 255, 255), face(212, 208, 200);
  const QColor shadow(128, 128, 128), darkShadow(64, 64, 64);
  QPalette pal(black, face, white, shadow, shadow, black, white, white, face);
  pal.setColor(QPalette::Midlight, QColor(230, 228, 224));
  pal.setColor(QPalette::Shadow, darkShadow);
  pal.setColor(QPalette::Highlight, QColor(10, 36, 106));
  pal.setColor(QPalette::HighlightedText, white);
  pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
  pal.setColor(QPalette::ToolTipText, black);
  pal.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
  pal.setColor(QPalette::Link, QColor(0, 0, 255));
  pal.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
  pal.setColor(QPalette::PlaceholderText, QColor(96, 96, 96));
  for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(QPalette::Disabled, r, shadow);
  pal.setColor(QPalette::Disabled, QPalette::Base, face);
  pal.setColor(QPalette::Disabled, QPalette::Highlight, shadow);
  return pal;
}

bool isDark(const QPalette& palette) {
  return luminance(palette.color(QPalette::Window)) <
             luminance(palette.color(QPalette::WindowText)) ||
         luminance(palette.color(QPalette::Base)) < luminance(palette.color(QPalette::Text));
}

bool makePaletteReadable() {
  QPalette pal = QGuiApplication::palette();
  if (isDark(pal)) {
    QApplication::setPalette(classicPalette());
    return true;
  }
  bool changed = false;
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    const QColor text = pal.color(g, QPalette::HighlightedText);
    QColor fill = pal.color(g, QPalette::Highlight);
    const bool darken = luminance(text) > luminance(fill);
    for (int i = 0; i < 30 && contrast(text, fill) < 4.5; ++i)
      fill = darken ? fill.darker(110) : fill.lighter(110);
    if (fill == pal.color(g, QPalette::Highlight)) continue;
    pal.setColor(g, QPalette::Highlight, fill);
    changed = true;
  }
  if (changed) QApplication::setPalette(pal);
  return changed;
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace ZpColors
