#pragma once
#include <QFont>
#include <QSize>
#include <QStringList>

// Results that show whole in labels of a fixed size: the font shrinks a pixel at a time until
// every line fits, down to the smallest size that still reads.
namespace ZpFitText {
constexpr int kSmallestPixelSize = 8;
// `font` at the largest pixel size, from its own down to kSmallestPixelSize, at which the
// lines, one below the other, fit in `room`; the smallest when none does.
QFont fitting(QFont font, const QStringList& lines, const QSize& room);
bool fits(const QFont& font, const QStringList& lines, const QSize& room);
}  // namespace ZpFitText
