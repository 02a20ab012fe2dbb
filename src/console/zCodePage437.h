// The code page 437 glyph table: the Unicode code point each of the 256
// bytes shows as, and the reverse lookup built from the same table.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zCodePage437 {

// How the terminal takes characters: code page 437 bytes as they are, or
// the UTF-8 form of each byte's glyph.
enum class TEncodingMode { CodePage437, Utf8 };

// The mode of the user's locale: setlocale(LC_ALL, ""), then its codeset.
TEncodingMode LocaleEncodingMode();

// The glyph of byte B. Byte 0 shows as a blank; 1-31 and 127 are the
// PC glyphs (smiley ... house), not control characters.
char32_t GlyphOf(uint8_t B) noexcept;

// The byte whose glyph is Cp, or -1 when no byte shows it.
int ByteOfGlyph(char32_t Cp) noexcept;

// Writes the UTF-8 form of Cp into Out and returns its length (1-4).
std::size_t EncodeUtf8(char32_t Cp, char Out[4]) noexcept;

}  // namespace zCodePage437
