#pragma once

// How the program's texts are laid out.
//
// Texts in the scripts that need no shaping (Latin, Greek, Cyrillic, the symbols, Chinese,
// Japanese and Korean) are laid out glyph by glyph and kerned by the font's kerning table,
// without the OpenType shaper: for each size and weight of a font it shapes with, the shaper
// keeps its own copy of the font's positioning tables (about 80 kB for Arial) and its plans.
// Once a window of the program is to show a text that needs the shaper (Arabic, marks placed
// over letters, emoji sequences), every text is shaped from then on.
namespace ZpFonts {
// Makes the application's font so, which the widgets' fonts and the fonts painted with
// inherit, and watches what is shown; once the application is made, before any widget.
void setUpApplicationFont();
// True once the texts are shaped: a text that needs it has been shown.
bool shaping();
}  // namespace ZpFonts
