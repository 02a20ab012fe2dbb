/*
 * Shows a ROM file's bytes as a grid of two-bit tiles and moves the first byte shown by key. Run
 * asks for a file and opens it, then alternates drawing the grid and status row with acting on one
 * key until a key ends it, and closes the file afterwards. DrawTileGrid hands each of the 30 tiles
 * to DrawTile, which reads 16 bytes with ReadTile and lights each pixel through PixelShade and
 * ShadeCell. RomFile, RomSize and RomOffset are the state these steps share, RomFile being -1
 * while no file is open.
 */
#include "zTileViewer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "zConsole.h"
#include "zDialogs.h"
#include "zFileIO.h"
#include "zStrings.h"
#include "zToolKeys.h"

namespace zTileViewer {

using namespace zConsole;

namespace {

constexpr char FullBlock = '\xDB';
constexpr uint8_t BlankAttr = 7;
constexpr uint8_t StatusRow = 25;
constexpr uint8_t OffsetAttr = 8;
constexpr uint8_t KeysColumn = 17;  // where the key labels start
const std::string KeyLabels =
    "|15W|08/|15E |07Scroll Line |15S|08/|15D |07Scr.Pos. |15X|08/|15C |07Scr.Page "
    "|15ENTER:|07Select |15ESC:|07Quit";

}  // namespace

// Example: in the GameBoy layout, row 1 column 0 reads bit 7 of bytes 2 and 3, and both set give
// shade 3; the Nes layout reads bytes 1 and 9 for that row.
uint8_t PixelShade(TTileLayout Layout, const uint8_t (&Tile)[TileBytes], int Row, int Col) {
  const bool GameBoy = Layout == TTileLayout::GameBoy;
  const uint8_t Low = Tile[GameBoy ? 2 * Row : Row];
  const uint8_t High = Tile[GameBoy ? 2 * Row + 1 : Row + 8];
  const int Bit = 7 - Col;
  return static_cast<uint8_t>(((Low >> Bit) & 1) + 2 * ((High >> Bit) & 1));
}

uint8_t ShadeAttr(uint8_t Shade) {
  static constexpr uint8_t Attrs[4] = {15, 7, 8, 0};
  return Attrs[Shade & 3];
}

void ShadeCell(uint8_t X, uint8_t Y, uint8_t Shade) {
  // The row is Y + 1, so callers pass rows counted from 0.
  WriteXY(X, static_cast<uint8_t>(Y + 1), ShadeAttr(Shade), std::string(1, FullBlock));
}

void ClearTilePanel() {
  for (uint8_t Y = 9; Y <= 21; ++Y) WriteXY(28, Y, 7, std::string(47, ' '));
}

TTileViewer::TTileViewer(TTileLayout Layout, std::string Mask)
    : Layout(Layout), Mask(std::move(Mask)) {}

TTileViewer::~TTileViewer() { CloseRom(); }

// Each pass draws before it reads a key, so the first grid shows offset 0 and any key, even an
// unknown one, redraws.
bool TTileViewer::Run(m_Types::TConsoleImageRec& Image) {
  ClearScreen();
  RomDir = zFileIO::CurrentDir();
  RomFileName = zDialogs::BrowseOpenFile(" ROM File ", RomDir, Mask);
  if (RomFileName.empty()) {
    zDialogs::InfoBox(zDialogs::ibNotice, "No ROM Specified");
    return false;
  }
  if (!OpenRom(RomFileName)) {
    zDialogs::InfoBox(zDialogs::ibNotice, "Error Opening File!");
    return false;
  }
  RomSize = RomFileSize();
  RomOffset = 0;

  bool Took = false;
  do {
    DrawTileGrid(RomOffset);
    DrawStatusRow();
  } while (RunKey(Image, Took));

  // The file is closed on every way out of the loop, whether or not Enter took the screen.
  GotoXY(1, 23);
  CloseRom();
  return Took;
}

bool TTileViewer::RunKey(m_Types::TConsoleImageRec& Image, bool& Took) {
  // With ScrollStep 2 a line step is 256 bytes, one tile row, and a page step is 4096 bytes,
  // sixteen tile rows.
  const int64_t Line = 128 * ScrollStep;
  const int64_t Page = 2048 * ScrollStep;
  const zToolKeys::TWholeKey Key = zToolKeys::ReadWholeKey();
  // Alt-X ends the viewer without taking the screen; any other extended key only redraws. Letters
  // below are matched as typed, so 'D' falls to the default case.
  if (Key.Extended) return Key.Key != zToolKeys::ScanAltX;
  switch (Key.Key) {
    case 'd':
      // Each move happens only when its bound allows it; otherwise the offset stays as it was.
      if (RomOffset + 1 < RomSize - 1) ++RomOffset;
      break;
    case 's':
      if (RomOffset > 0) --RomOffset;
      break;
    case 'e':
      if (RomOffset + Line < RomSize) RomOffset += Line;
      break;
    case 'w':
      if (RomOffset - Line >= 0) RomOffset -= Line;
      break;
    case 'c':
      if (RomOffset + Page < RomSize - 1) RomOffset += Page;
      break;
    case 'x':
      if (RomOffset - Page >= 0) RomOffset -= Page;
      break;
    case zToolKeys::KeyEnter:
      SaveScreen(Image);
      Took = true;
      return false;
    case zToolKeys::KeyEsc:
      return false;
    default:  // the grid is drawn again
      break;
  }
  return true;
}

void TTileViewer::DrawStatusRow() const {
  // Blanked up to the key labels, so a shorter number leaves no digit behind.
  const std::string Place = std::to_string(RomOffset) + " / " + std::to_string(RomSize);
  // For example, "512 / 32768" is padded to 16 columns and ends just before the labels at column
  // 17.
  WriteXY(1, StatusRow, OffsetAttr, zStrings::PadRight(Place, KeysColumn - 1, ' '));
  WriteCodedXY(KeysColumn, StatusRow, 7, KeyLabels);
}

bool TTileViewer::OpenRom(const std::string& FileName) {
  CloseRom();
  // Non-blocking, so that a FIFO cannot hold the open; it is refused below.
  const int Fd = open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (Fd < 0) return false;
  struct stat St;
  // A directory or device opened this way is closed again, and RomFile stays at the -1 left by
  // CloseRom above.
  if (fstat(Fd, &St) != 0 || !S_ISREG(St.st_mode)) {
    close(Fd);
    return false;
  }
  RomFile = Fd;
  return true;
}

void TTileViewer::CloseRom() {
  // -1 marks no file, so a second call, such as the destructor's after Run, closes nothing.
  if (RomFile >= 0) close(RomFile);
  RomFile = -1;
}

int64_t TTileViewer::RomFileSize() const {
  struct stat St;
  if (RomFile < 0 || fstat(RomFile, &St) != 0) return 0;
  return static_cast<int64_t>(St.st_size);
}

void TTileViewer::DrawTileGrid(int64_t Offset) {
  // Row by row; each tile is bounded on its own, so near the file's end only the tiles past it
  // show blanks.
  for (int A = 0; A < GridRows; ++A)
    for (int B = 0; B < GridColumns; ++B)
      DrawTile(Offset + TileRowBytes * A + TileBytes * B, TilePixels * B, TilePixels * A);
}

void TTileViewer::DrawTile(int64_t Offset, int X0, int Y0) {
  uint8_t Tile[TileBytes];
  // ReadTile runs only once the bounds hold, so no read is tried before offset 0 or past RomSize.
  const bool Whole = Offset >= 0 && Offset + TileBytes <= RomSize && ReadTile(Offset, Tile);
  for (int R = 0; R < TilePixels; ++R) {
    const auto Y = static_cast<uint8_t>(Y0 + R);
    if (!Whole) {
      // Nothing of an earlier pass stays where the file has no tile.
      WriteXY(static_cast<uint8_t>(X0 + 1), static_cast<uint8_t>(Y + 1), BlankAttr,
              std::string(TilePixels, ' '));
      continue;
    }
    for (int C = 0; C < TilePixels; ++C)
      ShadeCell(static_cast<uint8_t>(X0 + C + 1), Y, PixelShade(Layout, Tile, R, C));
  }
}

bool TTileViewer::ReadTile(int64_t Offset, uint8_t (&Tile)[TileBytes]) const {
  ssize_t Got = 0;
  while (Got < TileBytes) {
    const ssize_t Now = pread(RomFile, Tile + Got, static_cast<size_t>(TileBytes - Got),
                              static_cast<off_t>(Offset + Got));
    // A read cut short by a signal is retried, and a partial read goes on from where it stopped.
    if (Now < 0 && errno == EINTR) continue;
    if (Now <= 0) return false;  // the file has become shorter, or cannot be read
    Got += Now;
  }
  return true;
}

}  // namespace zTileViewer
