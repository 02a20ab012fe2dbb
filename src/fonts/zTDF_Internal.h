// Shared by the unit's files: the stored constants, the fields of a font
// header that are stored as bytes, and the place of the selected font.
#pragma once

#include <cstdint>
#include <new>

#include "zTDF.h"

namespace zTDF {

// The signature of a font header, and the text of the file header.
constexpr uint8_t FontSignature[4] = {0x55, 0xAA, 0x00, 0xFF};
constexpr char FileHeaderText[] = "TheDraw FONTS file";
constexpr uint8_t FileHeaderSign = 19;
constexpr uint8_t FileHeaderStop = 26;

// The glyph block's size in bytes.
uint16_t BlockSizeOf(const TFontHeader& Header);

// True when Code (33 .. 126) has a glyph slot that is not FF FF.
bool GlyphDefined(const TFontHeader& Header, uint8_t Code);

// The glyph of Code (33 .. 126): its place counted from the first byte of
// the glyph block.
uint16_t GlyphOffsetOf(const TFontHeader& Header, uint8_t Code);

// The summary of BuildGlyphList for Header.
std::string GlyphListOf(const TFontHeader& Header);

// The header's name as listed: its 12 bytes as stored, cut to NameLength.
std::string FontNameOf(const TFontHeader& Header);

// The file position of font CurrentFont's header; false when CurrentFont is
// not a font of the list.
bool SelectedFontOffset(int32_t& Offset);

// Load(), a failed allocation anywhere in it being a failed load (false),
// never the end of the program. Load must change nothing until it has all
// the memory it needs.
template <typename TLoad>
bool WithoutMemoryFailure(TLoad&& Load) noexcept {
  try {
    return Load();
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace zTDF
