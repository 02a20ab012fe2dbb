// The code page 437 glyph table: the Unicode code point each of the 256
// bytes shows as, and the reverse lookup built from the same table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zCodePage437 {

// How the terminal takes characters: code page 437 bytes as they are, or
// the UTF-8 form of each byte's glyph.
enum class TEncodingMode { CodePage437, Utf8 };

// The mode of the user's locale: setlocale(LC_CTYPE, "") (the other
// categories stay "C"), then its codeset. When that locale is not
// installed, the first of LC_ALL, LC_CTYPE and LANG that is set decides:
// UTF-8 when it names UTF-8.
TEncodingMode LocaleEncodingMode();

// The glyph of byte B. Byte 0 shows as a blank; 1-31 and 127 are the
// PC glyphs (smiley ... house), not control characters.
char32_t GlyphOf(uint8_t B) noexcept;

// The byte whose glyph is Cp, or -1 when no byte shows it.
int ByteOfGlyph(char32_t Cp) noexcept;

// Writes the UTF-8 form of Cp into Out and returns its length (1-4).
std::size_t EncodeUtf8(char32_t Cp, char Out[4]) noexcept;

// UTF-8 as code page text: ASCII stays as it is, a character whose glyph
// is a byte of 128-255 becomes that byte, and any other character, or a
// byte that begins no well-formed character, becomes one Unknown.
std::string Utf8ToCodePage(std::string_view Utf8, char Unknown = '?');
// Code page text as UTF-8: each byte of 128-255 as its glyph; ASCII stays.
// Utf8ToCodePage takes the result back to Text exactly.
std::string CodePageToUtf8(std::string_view Text);

}  // namespace zCodePage437
