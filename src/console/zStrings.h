// Helpers on short texts: padding and cutting for fixed-width fields,
// ASCII case, separator lists, number conversions, pipe-coded text and
// word wrap. Texts are strings of code page 437 bytes of at most 255
// characters, as the stored records and screen fields hold them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zStrings {

// The longest text a routine hands back.
constexpr std::size_t MaxStrLen = 255;

// The first 255 characters of S: every result that could grow longer is
// cut here.
std::string Cut255(std::string S);

// Numbers

// The integer that the whole of S spells, 0 when S is not one. Leading
// blanks and tabs are skipped; then an optional sign, an optional base
// prefix ("$", "x", "X", "0x", "0X" hex, "%" binary, "&" octal) and digits
// up to the end of the text or a #0 byte. Decimal values must fit a
// LongInt; other bases may reach $FFFFFFFF and are taken as the 32-bit
// pattern ("$FFFFFFFF" is -1).
int32_t StrToLong(const std::string& S);

}  // namespace zStrings
