#include "pages/fromto/ZpFitText.h"

#include <QFontInfo>
#include <QFontMetrics>

bool ZpFitText::fits(const QFont& font, const QStringList& lines, const QSize& room) {
  const QFontMetrics fm(font);
  if (fm.height() * lines.size() > room.height()) return false;
  for (const QString& line : lines)
    if (fm.horizontalAdvance(line) > room.width()) return false;
  return true;
}

QFont ZpFitText::fitting(QFont font, const QStringList& lines, const QSize& room) {
  int size = QFontInfo(font).pixelSize();
  font.setPixelSize(size);
  while (size > kSmallestPixelSize && !fits(font, lines, room)) font.setPixelSize(--size);
  return font;
}
