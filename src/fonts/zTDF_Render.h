// What every glyph renderer does before it draws: find the selected font's
// glyph for a character and read it from the file.
#pragma once

#include "m_Types.h"
#include "zTDF.h"

namespace zTDF {

static_assert(LastGlyphStartColumn == m_Types::ScreenColumns - 1);

// Reads the glyph of Ch from the selected font into Glyph (a colour glyph
// when Color, else a block glyph whose cells get Attr) and sets
// LastGlyphSize. False, with nothing read, for a header without a valid
// signature, a space or another character without a slot, an undefined
// glyph (FF FF), a glyph whose place lies outside the font's glyph block or
// the file, and a font file that cannot be opened. The glyph's cells are
// read only within its font's glyph block, and only its first RowLimit
// rows.
bool ReadSelectedGlyph(char Ch, bool Color, uint8_t Attr, TGlyph& Glyph, int RowLimit);

}  // namespace zTDF
