#include "zCodePage437.h"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace zCodePage437 {

namespace {

constexpr std::array<char32_t, 256> Glyphs = {
    // 0x00-0x1F: blank for 0, then the PC glyphs of the control bytes
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    // 0x20-0x7E: ASCII
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E,
    // 0x7F: house
    0x2302,
    // 0x80-0xAF: accented letters and symbols
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    // 0xB0-0xDF: shades, box drawing, blocks
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // 0xE0-0xFF: Greek letters and mathematical signs
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

using GlyphEntry = std::pair<char32_t, uint8_t>;

// Sorted by code point; byte 0 is left out so that a blank maps to 32.
std::array<GlyphEntry, 255> BuildReverse() {
  std::array<GlyphEntry, 255> Table{};
  for (int B = 1; B < 256; ++B) Table[B - 1] = {Glyphs[B], static_cast<uint8_t>(B)};
  std::sort(Table.begin(), Table.end());
  return Table;
}

// The codeset of a locale name ("en_US.UTF-8", "C.utf8", "UTF-8",
// "de_DE.UTF-8@euro") is UTF-8, in any case, with or without the hyphen.
bool NamesUtf8(std::string_view Locale) {
  Locale = Locale.substr(0, Locale.find('@'));
  const std::size_t Dot = Locale.find('.');
  if (Dot != std::string_view::npos) Locale.remove_prefix(Dot + 1);
  std::string Codeset;
  for (char Ch : Locale) Codeset += static_cast<char>(std::tolower(static_cast<unsigned char>(Ch)));
  return Codeset == "utf-8" || Codeset == "utf8";
}

}  // namespace

TEncodingMode LocaleEncodingMode() {
  // Only the character type: numbers keep the "C" form ("1.5") everywhere.
  if (std::setlocale(LC_CTYPE, "") != nullptr) {
    const char* Codeset = nl_langinfo(CODESET);
    const bool Utf8 = Codeset != nullptr && std::strcmp(Codeset, "UTF-8") == 0;
    return Utf8 ? TEncodingMode::Utf8 : TEncodingMode::CodePage437;
  }
  // A locale that is not installed still says how the terminal speaks.
  for (const char* Name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* Value = std::getenv(Name);
    if (Value != nullptr && *Value != '\0')
      return NamesUtf8(Value) ? TEncodingMode::Utf8 : TEncodingMode::CodePage437;
  }
  return TEncodingMode::CodePage437;
}

char32_t GlyphOf(uint8_t B) noexcept { return Glyphs[B]; }

int ByteOfGlyph(char32_t Cp) noexcept {
  static const std::array<GlyphEntry, 255> Reverse = BuildReverse();
  auto It = std::lower_bound(Reverse.begin(), Reverse.end(), GlyphEntry{Cp, 0});
  if (It == Reverse.end() || It->first != Cp) return -1;
  return It->second;
}

std::size_t EncodeUtf8(char32_t Cp, char Out[4]) noexcept {
  if (Cp < 0x80) {
    Out[0] = static_cast<char>(Cp);
    return 1;
  }
  if (Cp < 0x800) {
    Out[0] = static_cast<char>(0xC0 | (Cp >> 6));
    Out[1] = static_cast<char>(0x80 | (Cp & 0x3F));
    return 2;
  }
  if (Cp < 0x10000) {
    Out[0] = static_cast<char>(0xE0 | (Cp >> 12));
    Out[1] = static_cast<char>(0x80 | ((Cp >> 6) & 0x3F));
    Out[2] = static_cast<char>(0x80 | (Cp & 0x3F));
    return 3;
  }
  Out[0] = static_cast<char>(0xF0 | (Cp >> 18));
  Out[1] = static_cast<char>(0x80 | ((Cp >> 12) & 0x3F));
  Out[2] = static_cast<char>(0x80 | ((Cp >> 6) & 0x3F));
  Out[3] = static_cast<char>(0x80 | (Cp & 0x3F));
  return 4;
}

namespace {

// The character that starts at S[Pos], Pos moved past it; -1 for a byte
// that begins no well-formed character (Pos moved past that byte only).
int32_t NextCharacter(std::string_view S, std::size_t& Pos) {
  const unsigned char Lead = static_cast<unsigned char>(S[Pos++]);
  if (Lead < 0x80) return Lead;
  // Continuation bytes, value bits of the lead byte, smallest code point.
  int Missing;
  char32_t Cp;
  char32_t Least;
  if (Lead >= 0xC2 && Lead <= 0xDF) {
    Missing = 1;
    Cp = Lead & 0x1F;
    Least = 0x80;
  } else if (Lead >= 0xE0 && Lead <= 0xEF) {
    Missing = 2;
    Cp = Lead & 0x0F;
    Least = 0x800;
  } else if (Lead >= 0xF0 && Lead <= 0xF4) {
    Missing = 3;
    Cp = Lead & 0x07;
    Least = 0x10000;
  } else {
    return -1;
  }
  std::size_t At = Pos;
  for (; Missing > 0; --Missing, ++At) {
    if (At >= S.size() || (static_cast<unsigned char>(S[At]) & 0xC0) != 0x80) return -1;
    Cp = (Cp << 6) | (static_cast<unsigned char>(S[At]) & 0x3F);
  }
  if (Cp < Least || Cp > 0x10FFFF || (Cp >= 0xD800 && Cp <= 0xDFFF)) return -1;
  Pos = At;
  return static_cast<int32_t>(Cp);
}

}  // namespace

std::string Utf8ToCodePage(std::string_view Utf8, char Unknown) {
  std::string Text;
  std::size_t Pos = 0;
  while (Pos < Utf8.size()) {
    const int32_t Cp = NextCharacter(Utf8, Pos);
    if (Cp >= 0 && Cp < 0x80) {
      Text += static_cast<char>(Cp);
      continue;
    }
    const int Byte = Cp < 0 ? -1 : ByteOfGlyph(static_cast<char32_t>(Cp));
    Text += Byte >= 0x80 ? static_cast<char>(Byte) : Unknown;
  }
  return Text;
}

std::string CodePageToUtf8(std::string_view Text) {
  std::string Utf8;
  for (char Ch : Text) {
    const uint8_t B = static_cast<uint8_t>(Ch);
    char Bytes[4];
    if (B < 0x80)
      Utf8 += Ch;
    else
      Utf8.append(Bytes, EncodeUtf8(GlyphOf(B), Bytes));
  }
  return Utf8;
}

}  // namespace zCodePage437
