#pragma once
#include <QFont>
#include <QString>

// How the program's texts are laid out.
namespace ZpFonts {
// A font of the family whose texts in scripts that need no shaping (Latin among them) are laid
// out glyph by glyph, kerned by the font's kerning table, without the OpenType shaper, which
// keeps its own copy of a font's positioning tables for each size and weight in use (about
// 80 kB each for Arial). Scripts that need shaping still get it.
QFont named(const QString& family);
// Makes the application's font so, which the widgets' fonts and the fonts painted with
// inherit; once the application is made, before any widget.
void setUpApplicationFont();
}  // namespace ZpFonts
