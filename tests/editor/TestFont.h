// A TheDraw font file with one font, built byte by byte for a test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TTestGlyph {
  char Ch;         // "!" .. "~"
  uint8_t Width;   // the size prefix
  uint8_t Height;
  std::string Cells;  // the cell bytes, row breaks (13) included; the end byte 0 is added
};

// Font types of the header.
constexpr uint8_t TestOutlineFont = 0;
constexpr uint8_t TestBlockFont = 1;
constexpr uint8_t TestColorFont = 2;

inline std::string TestFontFile(uint8_t FontType, uint8_t Spacing, const std::vector<TTestGlyph>& Glyphs) {
  std::string Block;
  std::string Offsets(188, '\xFF');  // FF FF: no glyph
  for (const TTestGlyph& G : Glyphs) {
    const std::size_t Slot = static_cast<std::size_t>(static_cast<unsigned char>(G.Ch) - 33) * 2;
    Offsets[Slot] = static_cast<char>(Block.size() & 0xFF);
    Offsets[Slot + 1] = static_cast<char>(Block.size() >> 8);
    Block += static_cast<char>(G.Width);
    Block += static_cast<char>(G.Height);
    Block += G.Cells;
    Block += '\0';
  }
  std::string File;
  File += '\x13';
  File += "TheDraw FONTS file";
  File += '\x1A';
  File += std::string("\x55\xAA\x00\xFF", 4);
  File += '\x04';
  File += std::string("Test\0\0\0\0\0\0\0\0", 12);
  File += std::string(4, '\0');
  File += static_cast<char>(FontType);
  File += static_cast<char>(Spacing);
  File += static_cast<char>(Block.size() & 0xFF);
  File += static_cast<char>(Block.size() >> 8);
  File += Offsets;
  return File + Block;
}
