// Builds font files byte by byte for the tests.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace FontFixtures {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t Outline = 0;
constexpr uint8_t Block = 1;
constexpr uint8_t Color = 2;

inline void Append(Bytes& To, const Bytes& From) { To.insert(To.end(), From.begin(), From.end()); }

inline Bytes Text(std::string_view S) { return Bytes(S.begin(), S.end()); }

// A block glyph: the size prefix, Cells as stored (13 breaks a row), the end byte.
inline Bytes BlockGlyph(uint8_t Width, uint8_t Height, std::string_view Cells) {
  Bytes G = {Width, Height};
  Append(G, Text(Cells));
  G.push_back(0);
  return G;
}

// A colour cell pair, or a row break when Ch is 13.
struct ColorCell {
  char Ch;
  uint8_t Attr;
};
constexpr ColorCell RowBreak = {13, 0};

// A colour glyph: the size prefix, character and attribute per cell, the end byte.
inline Bytes ColorGlyph(uint8_t Width, uint8_t Height, std::initializer_list<ColorCell> Cells) {
  Bytes G = {Width, Height};
  for (const ColorCell& C : Cells) {
    G.push_back(static_cast<uint8_t>(C.Ch));
    if (C.Ch != 13) G.push_back(C.Attr);
  }
  G.push_back(0);
  return G;
}

struct Font {
  std::string Name = "FONT";
  std::optional<uint8_t> NameLength;  // the name's length unless given
  uint8_t Type = Block;
  uint8_t Spacing = 1;
  std::array<uint8_t, 4> Signature = {0x55, 0xAA, 0x00, 0xFF};
  std::map<char, Bytes> Glyphs;             // stored in code order in the block
  std::map<char, std::array<uint8_t, 2>> Slots;  // slot bytes as stored, over the computed ones
  std::optional<uint16_t> BlockSize;        // the real size unless given
  Bytes Tail;                               // extra bytes at the end of the block
};

// The 213-byte header and the glyph block of F.
inline Bytes FontBytes(const Font& F) {
  Bytes Block;
  std::array<uint8_t, 188> Offsets;
  Offsets.fill(0xFF);
  for (const auto& [Ch, Glyph] : F.Glyphs) {
    std::size_t Slot = 2 * static_cast<std::size_t>(static_cast<unsigned char>(Ch) - 33);
    Offsets[Slot] = static_cast<uint8_t>(Block.size() & 0xFF);
    Offsets[Slot + 1] = static_cast<uint8_t>(Block.size() >> 8);
    Append(Block, Glyph);
  }
  for (const auto& [Ch, Slot] : F.Slots) {
    std::size_t I = 2 * static_cast<std::size_t>(static_cast<unsigned char>(Ch) - 33);
    Offsets[I] = Slot[0];
    Offsets[I + 1] = Slot[1];
  }
  Append(Block, F.Tail);
  uint16_t Size = F.BlockSize.value_or(static_cast<uint16_t>(Block.size()));

  Bytes H(F.Signature.begin(), F.Signature.end());
  H.push_back(F.NameLength.value_or(static_cast<uint8_t>(F.Name.size())));
  for (std::size_t I = 0; I < 12; ++I) {
    H.push_back(I < F.Name.size() ? static_cast<uint8_t>(F.Name[I]) : 0);
  }
  Append(H, {0, 0, 0, 0});
  H.push_back(F.Type);
  H.push_back(F.Spacing);
  H.push_back(static_cast<uint8_t>(Size & 0xFF));
  H.push_back(static_cast<uint8_t>(Size >> 8));
  H.insert(H.end(), Offsets.begin(), Offsets.end());
  Append(H, Block);
  return H;
}

inline Bytes FileHead(std::string_view Text = "TheDraw FONTS file", uint8_t Sign = 19,
                        uint8_t Stop = 26) {
  Bytes H = {Sign};
  Append(H, FontFixtures::Text(Text));
  H.push_back(Stop);
  return H;
}

// A whole font file: the file header and the fonts.
inline Bytes FileBytes(const std::vector<Font>& Fonts) {
  Bytes File = FileHead();
  for (const Font& F : Fonts) Append(File, FontBytes(F));
  return File;
}

// Fonts named "F1", "F2", ... each with one glyph for "A".
inline std::vector<Font> NumberedFonts(int Count) {
  std::vector<Font> Fonts;
  for (int I = 1; I <= Count; ++I) {
    Font F;
    F.Name = "F" + std::to_string(I);
    F.Glyphs['A'] = BlockGlyph(1, 1, "A");
    Fonts.push_back(F);
  }
  return Fonts;
}

}  // namespace FontFixtures
