// A block of the layer added as a glyph to a TheDraw font file holding one
// block or colour font.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "m_Types.h"
#include "zBlock_State.h"
#include "zTDF.h"

namespace zBlock {

// The glyph record of Sel's cells (Sel ordered and on the screen): its
// width and height, then row by row each cell's character (Color: and its
// attribute), each row closed by 13, the last one by 0 instead. Characters
// 0 and 13, which a reader takes for the glyph's or a row's end, are
// written as blanks.
std::string GlyphRecord(const m_Types::TConsoleImageRec& Image, const TBlock& Sel, bool Color);

enum class TGlyphFontCheck {
  Fits,
  NotFontFile,  // no TheDraw file header, or no font with a valid signature
  NotOneFont,   // the file holds more than one font
  NoGlyphFont,  // the font is an outline font, or of no known type
  TooLarge,     // the glyph block would pass 65535 bytes
};

// Whether the font file held in Bytes takes a glyph of Sel's size: it must
// hold exactly one font, directly after the file header, of block or colour
// type, whose glyph block grown by the glyph to the end of the file stays
// within 16-bit offsets. Header := that font's header when there is one.
TGlyphFontCheck CheckGlyphFont(std::span<const uint8_t> Bytes, const TBlock& Sel,
                               zTDF::TFontHeader& Header);

// Appends Record to Bytes and makes it the glyph of Ch ("!" .. "~") of the
// file's first font: its offset and the grown block size are written into
// the header. Pre: CheckGlyphFont gave Fits for a glyph of this size.
void AppendGlyph(std::vector<uint8_t>& Bytes, char Ch, const std::string& Record);

// The 94 characters "!" .. "~" as the font header lists them: the character
// where it has a glyph, zTDF::NoGlyphMark where not.
std::string HeaderGlyphList(const zTDF::TFontHeader& Header);

// Asks for a character and adds the cells of Block as its glyph to
// BlockFontFile, after a question when the font has it already. True when
// the glyph was written. A font file that cannot be opened does nothing; a
// file that takes no glyph and a failed write are told in the " Info " box,
// with the file left as it was.
bool BlockToGlyph(const m_Types::TConsoleImageRec& Image);

// Reads BlockFontFile's font list again, keeping the font that was selected
// when the font state held that file already.
void ReloadBlockFont();

}  // namespace zBlock
