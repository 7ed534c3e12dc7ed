#include "ui/ZpFonts.h"

#include <QApplication>

namespace ZpFonts {

QFont named(const QString& family) {
  QFont f(family);
  f.setStyleStrategy(QFont::PreferNoShaping);
  return f;
}

void setUpApplicationFont() {
  QFont f = QApplication::font();
  f.setStyleStrategy(QFont::PreferNoShaping);
  QApplication::setFont(f);
}

}  // namespace ZpFonts
