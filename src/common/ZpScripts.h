#pragma once
#include <QStringView>

// Which texts the OpenType shaper must lay out.
namespace ZpScripts {
// True when the text holds a character that drawn glyph by glyph, without the shaper, would
// show wrong: joining scripts such as Arabic, marks placed over or under a letter (combining
// accents, Hebrew points, Thai vowels), and anything outside the alphabets, symbols and
// ideographs known to need nothing but the font's glyphs and kerning (emoji sequences and
// variation selectors among it).
bool needShaping(QStringView text);
}  // namespace ZpScripts
