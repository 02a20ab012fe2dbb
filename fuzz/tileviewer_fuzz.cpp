// Arbitrary files as ROMs in the tile viewers, GameBoy or NES by the first
// byte, chosen in the file browser and scrolled with the keys the next
// bytes pick (up to the count the second byte gives); the rest is the ROM.
// Every cell of the tile grid, rows 1 to 24, is a shade or a blank, and the
// status row shows the ROM's size.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_console.h"
#include "fuzz_file.h"
#include "m_Types.h"
#include "zConsole.h"
#include "zGameBoyView.h"
#include "zNesView.h"

namespace {

// The viewer's keys: scrolling by a byte, a tile row or a page either way,
// a key that only redraws, and Enter, which takes the screen.
std::string ViewerKey(uint8_t B) {
  static const char* const Keys[] = {"d", "s", "e", "w", "c", "x", " ", "\r"};
  return Keys[B % 8];
}

bool GridCell(uint8_t X, uint8_t Y) {
  const char Ch = zConsole::GetCharAt(X, Y);
  const uint8_t Attr = zConsole::GetAttrAt(X, Y);
  if (Ch == ' ') return Attr == 7;
  return Ch == '\xDB' && (Attr == 15 || Attr == 7 || Attr == 8 || Attr == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  if (Size < 2) return 0;
  const fuzz_file::TInWorkDir Here;
  fuzz_console::Console();
  fuzz_console::Start();
  const bool GameBoy = (Data[0] & 1) == 0;
  const std::size_t KeyCount = std::min<std::size_t>(Data[1] % 32, Size - 2);
  std::string Keys;
  for (std::size_t I = 0; I < KeyCount; ++I) Keys += ViewerKey(Data[2 + I]);
  const std::size_t RomAt = 2 + KeyCount;
  const std::string Name = GameBoy ? "rom.gb" : "rom.nes";
  fuzz_file::TInWorkDir::Put(Name, Data + RomAt, Size - RomAt);

  // The browser: the mask becomes the name, then its one file is taken.
  // Alt-X ends the viewer after the keys.
  fuzz_console::Keys("\t\t\x19" + Name + "\r\t\t\r" + Keys + "\x1Bx");
  m_Types::TConsoleImageRec Image{};
  if (GameBoy)
    zGameBoyView::GbTileViewer(Image);
  else
    zNesView::NesTileViewer(Image);
  // The status row names the ROM's size: the browser took the file.
  std::string Status;
  for (uint8_t X = 1; X <= 16; ++X) Status += zConsole::GetCharAt(X, 25);
  const std::size_t Slash = Status.find(" / ");
  if (Slash == std::string::npos) std::abort();
  const std::string Shown = Status.substr(Slash + 3, Status.find(' ', Slash + 3) - (Slash + 3));
  if (Shown != std::to_string(Size - RomAt)) std::abort();
  for (uint8_t Y = 1; Y <= 24; ++Y)
    for (uint8_t X = 1; X <= m_Types::ScreenColumns; ++X)
      if (!GridCell(X, Y)) std::abort();
  return 0;
}
