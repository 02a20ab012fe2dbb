// The fields of the stored headers, and the small conversions on them.
#include "zTDF_Internal.h"

#include <algorithm>

namespace zTDF {

namespace {

// A glyph slot whose two bytes are both this value has no glyph.
constexpr uint8_t NoGlyphByte = 0xFF;

// The two bytes of Code's slot in Offsets: low byte first.
std::size_t SlotIndex(uint8_t Code) { return 2 * static_cast<std::size_t>(Code - FirstGlyphChar); }

}  // namespace

// WordFromBytes(0x01, 0x2C) is 300.
uint16_t WordFromBytes(uint8_t Hi, uint8_t Lo) { return static_cast<uint16_t>(Hi * 256 + Lo); }

std::string FontHexByte(uint8_t B) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  // 0x3C gives "3C": the high nibble picks the first digit.
  return {Digits[B >> 4], Digits[B & 0x0F]};
}

bool SignatureValid(const TFontHeader& Header) {
  // Byte 1 is not tested.
  return Header.Signature[0] == FontSignature[0] && Header.Signature[2] == FontSignature[2] &&
         Header.Signature[3] == FontSignature[3];
}

std::string FontTypeName() {
  switch (CurrentHeader.FontType) {
    case 0:
      return "Outline";
    case 1:
      return "Block";
    case 2:
      return "Color";
    default:
      return "Unknown";
  }
}

std::string BuildGlyphList() { return GlyphListOf(CurrentHeader); }

uint16_t BlockSizeOf(const TFontHeader& Header) {
  // Stored low byte first: bytes 2C 01 make 300.
  return WordFromBytes(Header.BlockSize[1], Header.BlockSize[0]);
}

bool GlyphDefined(const TFontHeader& Header, uint8_t Code) {
  std::size_t Slot = SlotIndex(Code);
  // Only FF in both bytes means no glyph; FF 00 is a defined glyph at 255.
  return !(Header.Offsets[Slot] == NoGlyphByte && Header.Offsets[Slot + 1] == NoGlyphByte);
}

uint16_t GlyphOffsetOf(const TFontHeader& Header, uint8_t Code) {
  std::size_t Slot = SlotIndex(Code);
  return WordFromBytes(Header.Offsets[Slot + 1], Header.Offsets[Slot]);
}

std::string GlyphListOf(const TFontHeader& Header) {
  std::string List;
  for (int Code = FirstGlyphChar; Code <= LastGlyphChar; ++Code) {
    bool Defined = GlyphDefined(Header, static_cast<uint8_t>(Code));
    // Each code from first to last adds one character, so the list always has one position per
    // glyph code.
    List += Defined ? static_cast<char>(Code) : NoGlyphMark;
  }
  return List;
}

std::string FontNameOf(const TFontHeader& Header) {
  // A NameLength above the 12 stored bytes is capped at 12.
  std::size_t Length = std::min<std::size_t>(Header.NameLength, sizeof Header.Name);
  return std::string(Header.Name, Length);
}

bool SelectedFontOffset(int32_t& Offset) {
  // Fonts.size() is checked as well because FontCount is kept apart from the list.
  if (CurrentFont < 1 || CurrentFont > FontCount || CurrentFont > Fonts.size()) return false;
  Offset = Fonts[CurrentFont - 1].Offset;
  return true;
}

}  // namespace zTDF
