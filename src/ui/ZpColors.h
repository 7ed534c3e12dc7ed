#pragma once
#include <QColor>
#include <QGuiApplication>
#include <QPalette>

// The program's fixed colours and the system colours it names.
namespace ZpColors {
inline QColor navy() {
  return QColor(0, 0, 128);
}
inline QColor grey() {
  return QColor(128, 128, 128);
}
inline QColor silver() {
  return QColor(192, 192, 192);
}
inline QColor red() {
  return QColor(255, 0, 0);
}
inline QColor maroon() {
  return QColor(128, 0, 0);
}
inline QColor infoBackground() {
  return QGuiApplication::palette().color(QPalette::ToolTipBase);
}
inline QColor buttonFace() {
  return QGuiApplication::palette().color(QPalette::Button);
}
inline QColor windowText() {
  return QGuiApplication::palette().color(QPalette::WindowText);
}
inline QColor window() {
  return QGuiApplication::palette().color(QPalette::Base);
}
inline QColor highlight() {
  return QGuiApplication::palette().color(QPalette::Highlight);
}
inline QColor highlightText() {
  return QGuiApplication::palette().color(QPalette::HighlightedText);
}

// The classic light system colours: black text, white window, info background
// (255, 255, 225), button face (212, 208, 200), navy-blue highlight.
QPalette classicPalette();
// A palette with light text on dark backgrounds (in its windows or in its edit fields).
bool isDark(const QPalette& palette);
// Every colour the program names (navy captions and frames, red, maroon, silver and grey
// texts, the navy title panel) is meant for light backgrounds. Under a dark desktop palette
// the program therefore uses the classic light palette for all of its windows, instead of
// navy on dark grey. A light desktop palette is kept, except that a selection colour too
// light for its text (Qt's own default palette: white on #308cc6, 3.7:1) is darkened until
// the text reaches 4.5:1. Returns whether the palette changed.
bool makePaletteReadable();
// WCAG 2 contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b);
}  // namespace ZpColors
