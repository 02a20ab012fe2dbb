// The tile viewer behind the GameBoy and NES viewers: the bytes of a ROM
// file as 8 x 8 tiles of two bits per pixel in four grey shades, scrolled
// by a byte, a tile row or a page. Enter takes the whole screen into the
// caller's layer image.
//
// A tile is 16 bytes of the file. The screen shows 3 tile rows of 10 tiles,
// each tile row covering 256 bytes of the file (16 tiles, of which the
// first 10 are shown): tile (a, b) shows the bytes from the first one shown
// + 256a + 16b, its pixel (r, c) on screen column 8b + c + 1, row 8a + r + 1.
// Row 25 is the status row.
#pragma once

#include <cstdint>
#include <string>

#include "m_Types.h"

namespace zTileViewer {

// How the two bit planes of a pixel row lie in a tile.
enum class TTileLayout : uint8_t {
  GameBoy,  // row r: low plane in byte 2r, high plane in byte 2r + 1
  Nes,      // row r: low plane in byte r, high plane in byte r + 8
};

constexpr int TileBytes = 16;
constexpr int TilePixels = 8;
constexpr int GridRows = 3;
constexpr int GridColumns = 10;
constexpr int TileRowBytes = 256;  // 16 tiles

// The shade 0-3 of pixel (Row, Col) of Tile, 0 being the top row and the
// leftmost column: low plane bit + 2 x high plane bit, bit 7 - Col of each.
uint8_t PixelShade(TTileLayout Layout, const uint8_t (&Tile)[TileBytes], int Row, int Col);
// The attribute of a shade: 15, 7, 8, 0 for 0-3.
uint8_t ShadeAttr(uint8_t Shade);

// chr(219) at (X, Y + 1) in the shade's attribute.
void ShadeCell(uint8_t X, uint8_t Y, uint8_t Shade);
// 47 blanks in attribute 7 at column 28 of rows 9 to 21.
void ClearTilePanel();

class TTileViewer {
 public:
  TTileViewer(TTileLayout Layout, std::string Mask);
  ~TTileViewer();
  TTileViewer(const TTileViewer&) = delete;
  TTileViewer& operator=(const TTileViewer&) = delete;

  // Runs the viewer from the file browser on. True when Enter took the
  // screen, rows 1 to 25 with cursor and attribute, into Image; Image is
  // not touched otherwise.
  bool Run(m_Types::TConsoleImageRec& Image);

  // Opens FileName for reading; False, with nothing open, when it is no
  // regular file or cannot be opened.
  bool OpenRom(const std::string& FileName);
  void CloseRom();
  // The size of the open file, 0 when none is open.
  int64_t RomFileSize() const;
  // Every tile of the grid from Offset.
  void DrawTileGrid(int64_t Offset);
  // The tile at Offset with its top-left pixel on screen column X0 + 1 and
  // row Y0 + 1; blanks when the file has no whole tile there.
  void DrawTile(int64_t Offset, int X0, int Y0);

  const TTileLayout Layout;
  const std::string Mask;  // the file mask the browser starts with
  std::string RomDir;      // where the browser starts: the current directory
  std::string RomFileName;
  int RomFile = -1;  // open read-only while the viewer runs
  int64_t RomSize = 0;
  int64_t RomOffset = 0;         // the file position of the first byte shown
  const uint8_t ScrollStep = 2;  // factor of the line and page steps

 private:
  // Acts on one key; False when it ends the viewer.
  bool RunKey(m_Types::TConsoleImageRec& Image, bool& Took);
  void DrawStatusRow() const;
  bool ReadTile(int64_t Offset, uint8_t (&Tile)[TileBytes]) const;
};

}  // namespace zTileViewer
