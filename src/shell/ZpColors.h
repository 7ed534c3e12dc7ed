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
}  // namespace ZpColors
