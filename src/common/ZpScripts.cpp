#include "common/ZpScripts.h"

#include <algorithm>
#include <iterator>

namespace {
struct Range {
  char16_t first, last;
};
// From U+0300 on, the blocks laid out right glyph by glyph, in order. Latin, Greek and
// Cyrillic without their combining marks, punctuation, signs, arrows, boxes and shapes, and
// the Chinese, Japanese and Korean characters. Bidi and joiner controls are left out: they
// come with the scripts that need the shaper.
constexpr Range kPlain[] = {
    {0x0370, 0x0482},  // Greek, Cyrillic (U+0483-0489 are its combining marks)
    {0x048A, 0x052F},  // Cyrillic, Cyrillic Supplement
    {0x1E00, 0x1FFF},  // Latin Extended Additional, Greek Extended
    {0x2000, 0x200B},  // spaces
    {0x2010, 0x2029},  // dashes, quotation marks, separators
    {0x202F, 0x205F},  // punctuation
    {0x2070, 0x20CF},  // super- and subscripts, currency signs
    {0x2100, 0x23FF},  // letter-like signs, number forms, arrows, mathematics, technical
    {0x2460, 0x2BFF},  // enclosed numbers, boxes, blocks, shapes, symbols, dingbats, arrows
    {0x2C60, 0x2C7F},  // Latin Extended-C
    {0x2E00, 0x2E7F},  // supplemental punctuation
    {0x3000, 0x3029},  // CJK symbols (U+302A-302F are tone marks)
    {0x3030, 0x3098},  // CJK symbols, Hiragana (U+3099-309A are sound marks)
    {0x309B, 0x312F},  // Hiragana, Katakana, Bopomofo
    {0x3131, 0x318F},  // Hangul letters
    {0x31F0, 0x4DBF},  // Katakana, enclosed and compatibility CJK, CJK Extension A
    {0x4E00, 0x9FFF},  // CJK ideographs
    {0xA720, 0xA7FF},  // Latin Extended-D
    {0xAC00, 0xD7A3},  // Hangul syllables
    {0xF900, 0xFAFF},  // CJK compatibility ideographs
    {0xFF01, 0xFFEF},  // half- and full-width forms
    {0xFFFC, 0xFFFD},  // object and replacement characters
};

bool plain(char16_t u) {
  const Range* r = std::upper_bound(std::begin(kPlain), std::end(kPlain), u,
                                    [](char16_t c, const Range& range) { return c < range.first; });
  return r != std::begin(kPlain) && u <= std::prev(r)->last;
}
}  // namespace

namespace ZpScripts {

bool needShaping(QStringView text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u >= 0x0300 && !plain(u)) return true;  // surrogates too: emoji, historic scripts
  }
  return false;
}

}  // namespace ZpScripts
