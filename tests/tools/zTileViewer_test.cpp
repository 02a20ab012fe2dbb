/*
 * Tests the tile viewers for the GameBoy and NES layouts: how pixels are decoded from two bit
 * planes, the grid of 3 tile rows by 10 tiles drawn from the file at the current offset, the
 * scrolling keys and their limits, leaving the viewer, and opening files. EncodeTile builds tile
 * bytes from rows of shade digits. TileOf and GridMap read tiles back out of a console image, and
 * StatusPlace reads the offset and size from row 25. TileViewerTest::Run writes rom.gb as the only
 * file, queues the keys, and runs the viewer on an image marked so that changes can be seen. It
 * also saves the screen the viewer leaves. Enter must copy the screen into the caller's image,
 * while Esc and Alt-X must leave it untouched.
 */
#include "zTileViewer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ScreenKeys.h"
#include "ToolRig.h"
#include "m_Types.h"
#include "zConsole.h"
#include "zGameBoyView.h"
#include "zNesView.h"

using namespace zTileViewer;
using namespace ToolKeys;
using m_Types::TConsoleImageRec;

namespace {

using TBytes = std::vector<uint8_t>;
using TTile = std::vector<std::string>;  // 8 rows of 8 shade digits

const char* LayoutName(TTileLayout Layout) {
  return Layout == TTileLayout::GameBoy ? "GameBoy" : "NES";
}

// A tile's 16 bytes in Layout, from 8 rows of shade digits "0"-"3".
TBytes EncodeTile(TTileLayout Layout, const TTile& Rows) {
  TBytes Bytes(TileBytes, 0);
  for (int R = 0; R < TilePixels; ++R)
    for (int C = 0; C < TilePixels; ++C) {
      const int Shade = Rows[static_cast<std::size_t>(R)][static_cast<std::size_t>(C)] - '0';
      // Column 0 is the high bit of each plane byte.
      const auto Bit = static_cast<uint8_t>(0x80 >> C);
      // GameBoy interleaves the two planes row by row, in bytes 2R and 2R+1. NES keeps them apart,
      // in bytes R and R+8.
      const std::size_t Low = Layout == TTileLayout::GameBoy ? 2 * R : R;
      const std::size_t High = Layout == TTileLayout::GameBoy ? 2 * R + 1 : R + 8;
      // Bit 0 of the shade goes into the low plane and bit 1 into the high plane, so shade 2 sets
      // only the high byte's bit.
      if (Shade & 1) Bytes[Low] |= Bit;
      if (Shade & 2) Bytes[High] |= Bit;
    }
  return Bytes;
}

// Every shade in every row and column.
const TTile EveryShade = {
    "01233210", "12300321", "23011032", "30122103", "33221100", "00112233", "01230123", "32103210",
};
// A tile whose every pixel is shade 0.
const TTile Plain(8, "00000000");

// Tile (A, B) of an image as 8 rows: shades as digits, a blank in
// attribute 7 as ".", anything else as "?".
TTile TileOf(const TConsoleImageRec& Image, int A, int B) {
  TTile Rows;
  for (int R = 0; R < TilePixels; ++R) {
    std::string Row;
    for (int C = 0; C < TilePixels; ++C) {
      // Tile A,B starts at column 8B+1 and row 8A+1, so the grid fills the screen from its
      // top-left cell.
      const m_Types::TCharInfo& Cell = m_Types::CellAt(Image.Data, 8 * B + C + 1, 8 * A + R + 1);
      char Shown = '?';
      // A shade is a full block whose attribute matches one of the four ShadeAttr values.
      if (Cell.Ch == '\xDB')
        for (uint8_t Shade = 0; Shade < 4; ++Shade)
          if (Cell.Attr == ShadeAttr(Shade)) Shown = static_cast<char>('0' + Shade);
      if (Cell.Ch == ' ' && Cell.Attr == 7) Shown = '.';
      Row += Shown;
    }
    Rows.push_back(Row);
  }
  return Rows;
}

// The 30 tiles of the grid, row by row: "#" drawn, "." blank, "?" other.
std::string GridMap(const TConsoleImageRec& Image) {
  std::string Map;
  for (int A = 0; A < GridRows; ++A) {
    if (A > 0) Map += '|';
    for (int B = 0; B < GridColumns; ++B) {
      const std::string Cells = [&] {
        std::string All;
        for (const std::string& Row : TileOf(Image, A, B)) All += Row;
        return All;
      }();
      if (Cells.find_first_not_of("0123") == std::string::npos)
        Map += '#';
      else if (Cells == std::string(64, '.'))
        Map += '.';
      else
        Map += '?';
    }
  }
  return Map;
}

std::string ImageText(const TConsoleImageRec& Image, int Y, int X1, int X2) {
  std::string Text;
  for (int X = X1; X <= X2; ++X) Text += m_Types::CellAt(Image.Data, X, Y).Ch;
  return Text;
}

// The offset and size the status row shows.
std::string StatusPlace(const TConsoleImageRec& Image) {
  // A field that is all blank gives an empty string: find_last_not_of returns npos, and npos + 1
  // wraps to 0.
  const std::string Text = ImageText(Image, 25, 1, 16);
  return Text.substr(0, Text.find_last_not_of(' ') + 1);
}

// An image that no viewer draws.
TConsoleImageRec MarkedImage() {
  TConsoleImageRec Image{};
  for (int Y = 1; Y <= m_Types::ScreenLines; ++Y)
    for (int X = 1; X <= m_Types::ScreenColumns; ++X)
      m_Types::CellAt(Image.Data, X, Y) = {0x4E, 'Z'};
  // SameImage against a fresh MarkedImage shows whether a viewer left the caller's image
  // untouched.
  Image.CursorX = 9;
  return Image;
}

// Compares the whole record byte for byte, the cursor fields included.
bool SameImage(const TConsoleImageRec& A, const TConsoleImageRec& B) {
  return std::memcmp(&A, &B, sizeof A) == 0;
}

bool RunLayout(TTileLayout Layout, TConsoleImageRec& Image) {
  return Layout == TTileLayout::GameBoy ? zGameBoyView::GbTileViewer(Image)
                                        : zNesView::NesTileViewer(Image);
}

const TTileLayout BothLayouts[] = {TTileLayout::GameBoy, TTileLayout::Nes};

class TileViewerTest : public ::testing::Test {
 protected:
  struct TRun {
    bool Took = false;
    // Starts out marked, so a viewer that returns false can be checked for leaving the image
    // alone.
    TConsoleImageRec Image = MarkedImage();
    TConsoleImageRec Screen{};  // as the viewer left it
  };

  // Runs the viewer of Layout on a ROM file of Rom, the only file in the
  // directory, with Keys typed after the file is chosen.
  TRun Run(TTileLayout Layout, const TBytes& Rom, const std::string& Keys) {
    Dir.Write("rom.gb", Rom);
    return RunOnFile(Layout, PickFile(1) + Keys);
  }
  TRun RunOnFile(TTileLayout Layout, const std::string& Keys) {
    ScreenKeys Rig;
    // The keys are queued before the viewer starts, and the run fails if the viewer asks for more
    // keys than it was given.
    Rig.Press(Keys);
    TRun Result;
    Result.Took = RunLayout(Layout, Result.Image);
    // The screen is saved after the viewer returns, so it can be compared with what the viewer put
    // into Image.
    zConsole::SaveScreen(Result.Screen);
    EXPECT_FALSE(Rig.RanOutOfKeys());
    return Result;
  }

  TWorkDir Dir;
};

// ---- Pixels

TEST(TilePixels, ShouldTakeEachPixelFromTheBitPlanesOfItsLayout) {
  struct Case {
    const char* Name;
    TTileLayout Layout;
    TBytes Tile;
    int Row;
    std::string Shades;
  };
  TBytes GbTop(16, 0), NesTop(16, 0), GbLast(16, 0), NesLast(16, 0);
  GbTop[0] = 0x3C, GbTop[1] = 0x7E;
  NesTop[0] = 0x80, NesTop[8] = 0x01;
  GbLast[14] = 0x0F, GbLast[15] = 0x33;
  NesLast[7] = 0x0F, NesLast[15] = 0x33;
  // In GbTop, row 0 has the plane bytes 0x3C and 0x7E, which give the shades 0,2,3,3,3,3,2,0.
  // NesTop sets the low plane's leftmost bit and the high plane's rightmost bit, giving 1 in
  // column 0 and 2 in column 7. The last-row bytes 0x0F and 0x33 give 00221133 in both layouts.
  const Case Cases[] = {
      {"GameBoy row 0 from bytes 0 and 1", TTileLayout::GameBoy, GbTop, 0, "02333320"},
      {"GameBoy row 1 is another pair", TTileLayout::GameBoy, GbTop, 1, "00000000"},
      {"GameBoy row 7 from bytes 14 and 15", TTileLayout::GameBoy, GbLast, 7, "00221133"},
      {"NES row 0 from bytes 0 and 8", TTileLayout::Nes, NesTop, 0, "10000002"},
      {"NES row 1 from bytes 1 and 9", TTileLayout::Nes, NesTop, 1, "00000000"},
      {"NES row 7 from bytes 7 and 15", TTileLayout::Nes, NesLast, 7, "00221133"},
  };
  for (const Case& C : Cases) {
    uint8_t Tile[TileBytes];
    std::copy(C.Tile.begin(), C.Tile.end(), Tile);
    std::string Shades;
    for (int Col = 0; Col < TilePixels; ++Col)
      Shades += static_cast<char>('0' + PixelShade(C.Layout, Tile, C.Row, Col));
    EXPECT_EQ(Shades, C.Shades) << C.Name;
  }
}

TEST(TilePixels, ShouldShowTheFourShadesAsGreys) {
  // Shade 0 is the brightest attribute, 15, and shade 3 is 0.
  EXPECT_EQ(ShadeAttr(0), 15);
  EXPECT_EQ(ShadeAttr(1), 7);
  EXPECT_EQ(ShadeAttr(2), 8);
  EXPECT_EQ(ShadeAttr(3), 0);
}

TEST(TilePixels, ShouldWriteAShadeOneRowBelowAndClearThePanel) {
  ScreenKeys Rig;
  Rig.Fill('x', 0x1E);
  // ShadeCell draws one row below the row it is given: 80,23 lands on 80,24 and 1,0 on 1,1. Each
  // cell is a full block in its shade's attribute.
  zNesView::ShadeCell(80, 23, 3);
  zGameBoyView::ShadeCell(1, 0, 1);
  EXPECT_EQ(Rig.Chars(24, 80, 80), "█");
  EXPECT_EQ(zConsole::GetAttrAt(80, 24), 0);
  EXPECT_EQ(Rig.Chars(1, 1, 1), "█");
  EXPECT_EQ(zConsole::GetAttrAt(1, 1), 7);

  Rig.Fill('x', 0x1E);
  // Sets attribute 7 on rows 9 to 21, columns 28 to 74. The 27 columns to the left and the 6 to
  // the right keep 0x1E.
  zGameBoyView::ClearTilePanel();
  const TLegend Colours = {{'x', 0x1E}, {'.', 7}};
  for (int Y = 1; Y <= 25; ++Y) {
    const bool Panel = Y >= 9 && Y <= 21;
    EXPECT_EQ(Rig.Attrs(Y, 1, 80, Colours),
              Panel ? std::string(27, 'x') + std::string(47, '.') + std::string(6, 'x')
                    : std::string(80, 'x'))
        << "row " << Y;
  }
}

// ---- The grid

TEST_F(TileViewerTest, ShouldDrawTenTilesOfEightColumnsPerTileRow) {
  for (TTileLayout Layout : BothLayouts) {
    // Tiles 10-15 of each tile row are in the file but not shown.
    TBytes Rom(3 * TileRowBytes, 0xFF);
    auto Put = [&](int64_t Offset, const TTile& Tile) {
      const TBytes Bytes = EncodeTile(Layout, Tile);
      std::copy(Bytes.begin(), Bytes.end(), Rom.begin() + Offset);
    };
    for (int A = 0; A < GridRows; ++A)
      for (int B = 0; B < GridColumns; ++B) Put(TileRowBytes * A + TileBytes * B, Plain);
    // Marked tiles go at 0,0, 0,9, 1,4 and 2,9: both ends of the first row, the middle of the
    // second, and the end of the third.
    Put(0, EveryShade);
    Put(9 * TileBytes, EveryShade);
    Put(TileRowBytes + 4 * TileBytes, EveryShade);
    Put(2 * TileRowBytes + 9 * TileBytes, EveryShade);

    const TRun Result = Run(Layout, Rom, Enter);
    ASSERT_TRUE(Result.Took) << LayoutName(Layout);
    for (int A = 0; A < GridRows; ++A)
      for (int B = 0; B < GridColumns; ++B) {
        const bool Shaded =
            (A == 0 && (B == 0 || B == 9)) || (A == 1 && B == 4) || (A == 2 && B == 9);
        EXPECT_EQ(TileOf(Result.Image, A, B), Shaded ? EveryShade : Plain)
            << LayoutName(Layout) << " tile " << A << "," << B;
      }
  }
}

TEST_F(TileViewerTest, ShouldDrawEveryWholeTileOfTheFileAndBlankTheRest) {
  struct Case {
    int Size;
    std::string Map;
  };
  const std::string None = "..........";
  // Every byte is 0x5A, and a tile is drawn only when all 16 of its bytes lie within the file. So
  // 16 and 17 bytes give one tile, 47 give two and 48 give three. With 272 bytes the first row is
  // full; its hidden tiles 10 to 15 use bytes 160 to 255, and the tile at byte 256 starts the
  // second row.
  const Case Cases[] = {
      {0, None + "|" + None + "|" + None},
      {15, None + "|" + None + "|" + None},
      {16,
       "#........."
       "|" +
           None + "|" + None},
      {17,
       "#........."
       "|" +
           None + "|" + None},
      {47,
       "##........"
       "|" +
           None + "|" + None},
      {48,
       "###......."
       "|" +
           None + "|" + None},
      {256 + 16,
       "##########"
       "|#.........|" +
           None},
      {768, "##########|##########|##########"},
  };
  for (const Case& C : Cases) {
    const TRun Result =
        Run(TTileLayout::Nes, TBytes(static_cast<std::size_t>(C.Size), 0x5A), Enter);
    EXPECT_EQ(GridMap(Result.Image), C.Map) << C.Size << " bytes";
  }
}

TEST_F(TileViewerTest, ShouldDrawTheLastTileOfTheFileInEachLayout) {
  const TTile Blank(8, "........");
  for (TTileLayout Layout : BothLayouts) {
    // The file ends with the first tile of the second tile row.
    TBytes Rom(TileRowBytes, 0);
    const TBytes Last = EncodeTile(Layout, EveryShade);
    Rom.insert(Rom.end(), Last.begin(), Last.end());
    const TRun Result = Run(Layout, Rom, Enter);
    EXPECT_EQ(TileOf(Result.Image, 1, 0), EveryShade) << LayoutName(Layout);
    EXPECT_EQ(TileOf(Result.Image, 1, 1), Blank) << LayoutName(Layout);
    // The tiles before the last one come from zero bytes and are drawn in shade 0.
    EXPECT_EQ(TileOf(Result.Image, 0, 9), Plain) << LayoutName(Layout);
  }
}

TEST_F(TileViewerTest, ShouldBlankATileThatTheFileNoLongerHolds) {
  // At offset 0 the third tile ends at byte 48; one byte on it would read past the end.
  const TRun Result = Run(TTileLayout::GameBoy, TBytes(48, 0xFF), "d" + Enter);
  // "d" moved the offset to 1.
  EXPECT_EQ(StatusPlace(Result.Image), "1 / 48");
  // The tiles at 1 and 17 end at bytes 16 and 32 and are drawn. The tile at 33 would need byte 48,
  // so it is left blank.
  EXPECT_EQ(GridMap(Result.Image), "##........|..........|..........");
}

TEST_F(TileViewerTest, ShouldReadTheTilesAtTheOffsetShown) {
  for (TTileLayout Layout : BothLayouts) {
    TBytes Rom(8192, 0);
    const TBytes Tile = EncodeTile(Layout, EveryShade);
    // The tile sits one byte past the page boundary, at 4097.
    std::copy(Tile.begin(), Tile.end(), Rom.begin() + 4096 + 1);
    TRun Result = Run(Layout, Rom, "c" + Enter);
    EXPECT_EQ(StatusPlace(Result.Image), "4096 / 8192") << LayoutName(Layout);
    // At offset 4096 the first tile is read one byte too early and does not match.
    EXPECT_NE(TileOf(Result.Image, 0, 0), EveryShade) << LayoutName(Layout);
    Result = Run(Layout, Rom, "cd" + Enter);
    EXPECT_EQ(StatusPlace(Result.Image), "4097 / 8192") << LayoutName(Layout);
    EXPECT_EQ(TileOf(Result.Image, 0, 0), EveryShade) << LayoutName(Layout);
  }
}

// ---- Scrolling

TEST_F(TileViewerTest, ShouldScrollByByteLineAndPageWithinTheFile) {
  struct Case {
    const char* Name;
    int Size;
    std::string Keys;
    std::string Place;
  };
  // "d" and "s" step one byte, "e" and "w" one tile row of 256 bytes, and "c" and "x" one page of
  // 4096 bytes. A step back that would go below 0 is refused rather than cut short. The cases with
  // 256, 257, 4097, 4098 and 10 bytes pin how close to the end a forward step may land.
  const Case Cases[] = {
      {"nothing before the start", 8192,
       "s"
       "w"
       "x",
       "0 / 8192"},
      {"a byte on", 8192, "d", "1 / 8192"},
      {"a byte back", 8192, "dds", "1 / 8192"},
      {"a line on", 8192, "e", "256 / 8192"},
      {"a line back to the start", 8192, "ew", "0 / 8192"},
      {"a line back", 8192, "eew", "256 / 8192"},
      {"no line back from 3", 8192, "dddw", "3 / 8192"},
      {"a page on", 8192, "c", "4096 / 8192"},
      {"a page back to the start", 8192, "cx", "0 / 8192"},
      {"no page back from 3", 8192, "dddx", "3 / 8192"},
      {"a page back from 4099", 8192, "cdddx", "3 / 8192"},
      {"a line stays inside", 256, "e", "0 / 256"},
      {"a line just inside", 257, "e", "256 / 257"},
      {"a page stays short of the last byte", 4097, "c", "0 / 4097"},
      {"a page just inside", 4098, "c", "4096 / 4098"},
      {"bytes stop two before the end", 10, std::string(20, 'd'), "8 / 10"},
      {"an empty file", 0, "dec", "0 / 0"},
      {"capitals are labels only", 8192, "EDC", "0 / 8192"},
      {"other letters", 8192, "aqz ", "0 / 8192"},
  };
  for (const Case& C : Cases) {
    const TRun Result =
        Run(TTileLayout::GameBoy, TBytes(static_cast<std::size_t>(C.Size), 0), C.Keys + Enter);
    EXPECT_EQ(StatusPlace(Result.Image), C.Place) << C.Name;
  }
}

TEST_F(TileViewerTest, ShouldDrawTheFirstTilesAgainWhenScrolledBackToTheStart) {
  // Every tile of the grid at a scrolled offset differs from the one at 0.
  const TTile Other = {"33333333", "00000000", "11111111", "22222222",
                       "33330000", "00003333", "13131313", "20202020"};
  for (TTileLayout Layout : BothLayouts) {
    TBytes Rom(8192, 0xFF);
    const TBytes First = EncodeTile(Layout, EveryShade);
    const TBytes Second = EncodeTile(Layout, Other);
    std::copy(First.begin(), First.end(), Rom.begin());
    std::copy(Second.begin(), Second.end(), Rom.begin() + TileRowBytes);
    // Each key sequence returns to 0 by a different path; "cewx" goes 4096, 4352, 4096, 0.
    for (const std::string Keys : {"ew", "cx", "eeww", "ds", "cewx"}) {
      SCOPED_TRACE(std::string(LayoutName(Layout)) + " after " + Keys);
      const TRun Result = Run(Layout, Rom, Keys + Enter);
      EXPECT_EQ(StatusPlace(Result.Image), "0 / 8192");
      // Tile 1,0 is read from byte 256, the start of the second tile row.
      EXPECT_EQ(TileOf(Result.Image, 0, 0), EveryShade);
      EXPECT_EQ(TileOf(Result.Image, 1, 0), Other);
    }
  }
}

TEST_F(TileViewerTest, ShouldLeaveNoDigitOfALongerNumberBehind) {
  // "cc" reaches 8192, and three presses of "s" bring the offset down to 8189.
  const TRun Result =
      Run(TTileLayout::GameBoy, TBytes(20000, 0), "cc" + std::string(3, 's') + Enter);
  // The place field is 16 columns wide and padded with spaces, and the key labels start at column
  // 17.
  EXPECT_EQ(ImageText(Result.Image, 25, 1, 16), "8189 / 20000    ");
  EXPECT_EQ(ImageText(Result.Image, 25, 17, 18), "W/");
}

TEST_F(TileViewerTest, ShouldTakeNoExtendedKeyForALetter) {
  // Some scan codes are letters: Ctrl-Left 115 is "s", Alt-1 120 "x".
  for (const TExtendedKey& Key : EveryExtendedKey()) {
    if (Key.Name == "Alt-x") continue;  // leaves
    // "c" first moves the offset to 4096. An extended key taken as "x" would bring it back to 0,
    // and one taken as "s" would bring it to 4095.
    const TRun Result = Run(TTileLayout::Nes, TBytes(8192, 0x33), "c" + Key.Bytes + Enter);
    EXPECT_TRUE(Result.Took) << Key.Name;
    EXPECT_EQ(StatusPlace(Result.Image), "4096 / 8192") << Key.Name;
  }
}

// ---- Leaving

TEST_F(TileViewerTest, ShouldTakeTheWholeScreenIntoTheLayerOnEnter) {
  for (TTileLayout Layout : BothLayouts) {
    const TRun Result = Run(Layout, TBytes(300, 0x81), "d" + Enter);
    ASSERT_TRUE(Result.Took);
    const TConsoleImageRec& Screen = Result.Screen;
    // Rows 1 to ShownLines of the image match the saved screen cell for cell.
    for (int Y = 1; Y <= m_Types::ShownLines; ++Y)
      for (int X = 1; X <= m_Types::ScreenColumns; ++X) {
        const m_Types::TCharInfo& Got = m_Types::CellAt(Result.Image.Data, X, Y);
        const m_Types::TCharInfo& Shown = m_Types::CellAt(Screen.Data, X, Y);
        ASSERT_TRUE(Got.Ch == Shown.Ch && Got.Attr == Shown.Attr)
            << LayoutName(Layout) << " cell " << X << "," << Y;
      }
    // Row 25 of the image holds the status line: the offset after "d", then the key labels from
    // column 17.
    EXPECT_EQ(StatusPlace(Result.Image), "1 / 300");
    EXPECT_EQ(ImageText(Result.Image, 25, 17, 28), "W/E Scroll L");
  }
}

TEST_F(TileViewerTest, ShouldLeaveTheLayerAloneOnEscAndAltX) {
  // Alt-X arrives as an escape followed by "x".
  for (const std::string& Key : {Esc, std::string("\x1Bx")}) {
    const TRun Result = Run(TTileLayout::GameBoy, TBytes(300, 0x81), "d" + Key);
    EXPECT_FALSE(Result.Took);
    EXPECT_TRUE(SameImage(Result.Image, MarkedImage()));
  }
}

// ---- Files

TEST_F(TileViewerTest, ShouldStartTheBrowserWithEachUnitsMask) {
  Dir.Write("a.gb", TBytes(64, 0));
  Dir.Write("b.nes", TBytes(64, 0));
  struct Case {
    TTileLayout Layout;
    std::string Mask;
    std::string Second;  // the second file listed
  };
  // The GameBoy mask "*.gb" lists only a.gb, while the NES mask "*.*" lists both files.
  for (const Case& C : {Case{TTileLayout::GameBoy, "*.gb  ", "      "},
                        Case{TTileLayout::Nes, "*.*   ", "b.nes "}}) {
    ScreenKeys Rig;
    // With no keys at all, the browser gets nothing and the viewer returns false.
    Rig.Press("");
    TKeyStages Keys({}, TKeyStages::TAtEnd::KeepScreen);
    TConsoleImageRec Image = MarkedImage();
    EXPECT_FALSE(RunLayout(C.Layout, Image));
    Keys.Show();
    EXPECT_EQ(Rig.Chars(21, 8, 13), C.Mask) << LayoutName(C.Layout);
    EXPECT_EQ(Rig.Chars(10, 9, 14), "a.gb  ") << LayoutName(C.Layout);
    EXPECT_EQ(Rig.Chars(11, 9, 14), C.Second) << LayoutName(C.Layout);
  }
}

TEST_F(TileViewerTest, ShouldSaySoWhenNoFileIsChosenOrItCannotBeOpened) {
  // A FIFO with a ROM's name, so that the browser lists it.
  ASSERT_EQ(mkfifo(Dir.Path("fifo.gb").c_str(), 0644), 0);
  struct Case {
    const char* Name;
    std::string Keys;
    std::string Notice;
  };
  for (const Case& C : {Case{"Esc in the browser", Esc, "No ROM Specified"},
                        Case{"a FIFO", PickFile(1), "Error Opening File!"}}) {
    ScreenKeys Rig;
    Rig.Press(C.Keys);
    TKeyStages Keys({}, TKeyStages::TAtEnd::KeepScreen);
    TConsoleImageRec Image = MarkedImage();
    EXPECT_FALSE(zGameBoyView::GbTileViewer(Image)) << C.Name;
    EXPECT_TRUE(SameImage(Image, MarkedImage())) << C.Name;
    Keys.Show();
    const std::string Row = Rig.Chars(12, 1, 80);
    EXPECT_NE(Row.find(C.Notice), std::string::npos) << C.Name << ": " << Row;
  }
}

TEST_F(TileViewerTest, ShouldOpenOnlyRegularFilesAndOnlyForReading) {
  ScreenKeys Rig;
  Dir.Write("rom.nes", TBytes(1000, 1));
  ASSERT_EQ(mkfifo(Dir.Path("fifo").c_str(), 0644), 0);
  ASSERT_EQ(mkdir(Dir.Path("dir").c_str(), 0755), 0);
  for (const char* Refused : {"fifo", "dir", "missing"}) {
    // Each refused path leaves no descriptor open and a size of 0.
    EXPECT_FALSE(zNesView::OpenRom(Dir.Path(Refused))) << Refused;
    EXPECT_EQ(zNesView::Viewer().RomFile, -1) << Refused;
    EXPECT_EQ(zNesView::RomFileSize(), 0) << Refused;
  }
  ASSERT_TRUE(zNesView::OpenRom(Dir.Path("rom.nes")));
  // The descriptor is open for reading only.
  EXPECT_EQ(fcntl(zNesView::Viewer().RomFile, F_GETFL) & O_ACCMODE, O_RDONLY);
  EXPECT_EQ(zNesView::RomFileSize(), 1000);
  zNesView::CloseRom();
  EXPECT_EQ(zNesView::Viewer().RomFile, -1);
}

TEST_F(TileViewerTest, ShouldTakeTheSizeOfAFileBeyondTwoGibibytes) {
  // 3 GiB, more than a signed 32-bit offset can hold.
  const int64_t Size = int64_t{3} << 30;
  const std::string Path = Dir.Path("rom.gb");
  const int Fd = open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(Fd, 0);
  // ftruncate makes a sparse file without writing 3 GiB, and the tile is then written 4096 bytes
  // before the end.
  const bool Sparse = ftruncate(Fd, Size) == 0;
  // A tile near the end, where a 32-bit position would go wrong.
  const TBytes Tile = EncodeTile(TTileLayout::GameBoy, EveryShade);
  const bool Written = Sparse && pwrite(Fd, Tile.data(), Tile.size(), Size - 4096) ==
                                     static_cast<ssize_t>(Tile.size());
  close(Fd);
  if (!Written) GTEST_SKIP() << "no sparse file of 3 GiB here";

  ScreenKeys Rig;
  zTileViewer::TTileViewer& Viewer = zGameBoyView::Viewer();
  ASSERT_TRUE(zGameBoyView::OpenRom(Path));
  // RomSize is set from the file's size before DrawTile is called on its own.
  Viewer.RomSize = zGameBoyView::RomFileSize();
  EXPECT_EQ(Viewer.RomSize, Size);
  zGameBoyView::DrawTile(Size - 4096, 0, 0);
  zGameBoyView::DrawTile(Size - 8, 8, 0);  // runs past the end
  zGameBoyView::CloseRom();
  TConsoleImageRec Screen;
  zConsole::SaveScreen(Screen);
  // The tile near the end is read in full. The tile at Size - 8 has only 8 bytes left in the file
  // and is drawn blank.
  EXPECT_EQ(TileOf(Screen, 0, 0), EveryShade);
  EXPECT_EQ(TileOf(Screen, 0, 1), TTile(8, "........"));
}

}  // namespace
