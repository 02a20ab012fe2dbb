// What every glyph renderer does before it draws: find the selected font's
// glyph for a character and read it from the file.
#pragma once

#include "m_Types.h"
#include "zTDF.h"

namespace zTDF {

static_assert(LastGlyphStartColumn == m_Types::ScreenColumns - 1);

// Reads the glyph of Ch from the selected font into Glyph (a colour glyph
// when Color, else a block glyph whose cells get Attr) and sets
// LastGlyphSize when it is Readable; otherwise nothing is read. The glyph
// is read only through the header the file holds at the font's place, and
// only when that is CurrentHeader; its cells only within its font's glyph
// block, and only its first RowLimit rows.
TGlyphState ReadSelectedGlyph(char Ch, bool Color, uint8_t Attr, TGlyph& Glyph, int RowLimit);

}  // namespace zTDF
