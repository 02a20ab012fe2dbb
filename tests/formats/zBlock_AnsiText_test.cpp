/*
 * Tests the pieces that turn cells into ANSI text. ColorToSgr gives the SGR sequence for one
 * colour code. AppendCell writes one cell plus only the codes that differ from a TStreamColours,
 * which it updates. AppendRows writes a range of rows with optional line ends. The colour state
 * lives in the TStreamColours the caller passes, so one stream can span several calls. Three forms
 * are covered: SGR escapes, pipe codes and plain text.
 */
#include "zBlock_AnsiText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ansi_trace.h"
#include "test_images.h"

using namespace zBlock;
using namespace test_images;
using ansi_trace::Escaped;
using m_Types::TCharInfo;
using m_Types::TConsoleImageRec;

namespace {

// The CSI prefix: ESC, then "[".
std::string Esc(const std::string& Rest) { return "\x1B[" + Rest; }

TEST(AnsiText, ShouldGiveTheSgrOfEveryColourCode) {
  const struct {
    uint8_t Color, Attr;
    std::string Sgr;
  } Cases[] = {
      // Dark foregrounds reset, so the background of Attr comes with them.
      {0, 0x00, Esc("0;30m") + Esc("40m")},
      {1, 0x07, Esc("0;34m") + Esc("40m")},
      {2, 0x10, Esc("0;32m") + Esc("44m")},
      {3, 0x20, Esc("0;36m") + Esc("42m")},
      {4, 0x30, Esc("0;31m") + Esc("46m")},
      {5, 0x40, Esc("0;35m") + Esc("41m")},
      {6, 0x50, Esc("0;33m") + Esc("45m")},
      {7, 0x60, Esc("0;37m") + Esc("43m")},
      {7, 0x70, Esc("0;37m") + Esc("47m")},
      {7, 0xC7, Esc("0;37m") + Esc("41m")},  // the blink bit is no colour
      // Bright foregrounds keep the background in force.
      {8, 0x47, Esc("1;30m")},
      {9, 0x00, Esc("1;34m")},
      {10, 0x00, Esc("1;32m")},
      {11, 0x00, Esc("1;36m")},
      {12, 0x00, Esc("1;31m")},
      {13, 0x00, Esc("1;35m")},
      {14, 0x00, Esc("1;33m")},
      {15, 0x70, Esc("1;37m")},
      // Backgrounds, whatever Attr says.
      {16, 0x77, Esc("40m")},
      {17, 0x00, Esc("44m")},
      {18, 0x00, Esc("42m")},
      {19, 0x00, Esc("46m")},
      {20, 0x00, Esc("41m")},
      {21, 0x00, Esc("45m")},
      {22, 0x00, Esc("43m")},
      {23, 0x00, Esc("47m")},
      // A blinking background keeps its colour; blink is never written.
      {24, 0x80, Esc("40m")},
      {25, 0x97, Esc("44m")},
      {28, 0xC0, Esc("41m")},
      {31, 0xF0, Esc("47m")},
      {32, 0x07, ""},
      {255, 0x07, ""},
  };
  // Codes 0-15 are foregrounds, 16-23 backgrounds, and 24-31 blinking backgrounds written as the
  // same colour as 16-23; 32 and up give nothing. A dark foreground uses "0;", which resets, so
  // the background in bits 4-6 of Attr follows: colour 2 with Attr 0x10 has background 1, written
  // 44m.
  for (const auto& C : Cases) {
    EXPECT_EQ(Escaped(ColorToSgr(C.Color, C.Attr)), Escaped(C.Sgr))
        << "colour " << int(C.Color) << ", attribute " << int(C.Attr);
  }
}

std::string Cells(const std::vector<TCharInfo>& Cells, TColourCodes Codes) {
  std::string Out;
  TStreamColours Colours;
  // A fresh TStreamColours per call, so the first cell always starts from no colours.
  for (const TCharInfo& Cell : Cells) AppendCell(Out, Cell, Codes, Colours);
  return Out;
}

TEST(AnsiText, ShouldWriteOnlyTheColourCodesThatChange) {
  // Pipe codes write the foreground as |00 to |15 and the background as |16 to |23, or |24 to |31
  // when the blink bit is set: 0x97 gives 16 + 8 + 1 = |25. In SGR, a dark first cell writes the
  // reset form with its background and then the background again; a bright first cell writes only
  // its two codes.
  const struct {
    const char* Why;
    std::vector<TCharInfo> Cells;
    std::string Sgr, Pipe;
  } Cases[] = {
      // The stream has no colours yet: the first cell writes both codes.
      {"first cell in 7", {{0x07, 'a'}}, Esc("0;37m") + Esc("40m") + Esc("40m") + "a", "|07|16a"},
      {"first cell in 0 is not left grey", {{0x00, 'a'}}, Esc("0;30m") + Esc("40m") + Esc("40m") + "a",
       "|00|16a"},
      {"first cell with foreground 0", {{0x10, 'a'}}, Esc("0;30m") + Esc("44m") + Esc("44m") + "a",
       "|00|17a"},
      {"first cell bright", {{0x1F, 'a'}}, Esc("1;37m") + Esc("44m") + "a", "|15|17a"},
      {"the same attribute writes nothing", {{0x07, 'a'}, {0x07, 'b'}},
       Esc("0;37m") + Esc("40m") + Esc("40m") + "ab", "|07|16ab"},
      {"$1F after $17: the bright foreground alone", {{0x17, 'a'}, {0x1F, 'b'}},
       Esc("0;37m") + Esc("44m") + Esc("44m") + "a" + Esc("1;37m") + "b", "|07|17a|15b"},
      {"$17 after $1F: the dark foreground brings its background",
       {{0x1F, 'a'}, {0x17, 'b'}}, Esc("1;37m") + Esc("44m") + "a" + Esc("0;37m") + Esc("44m") + "b",
       "|15|17a|07b"},
      {"$07 after $1F: foreground with background, then the changed background",
       {{0x1F, 'a'}, {0x07, 'b'}},
       Esc("1;37m") + Esc("44m") + "a" + Esc("0;37m") + Esc("40m") + Esc("40m") + "b", "|15|17a|07|16b"},
      {"$87 after $07: the blinking background keeps its colour", {{0x07, 'a'}, {0x87, 'b'}},
       Esc("0;37m") + Esc("40m") + Esc("40m") + "a" + Esc("40m") + "b", "|07|16a|24b"},
      {"$97 after $07", {{0x07, 'a'}, {0x97, 'b'}},
       Esc("0;37m") + Esc("40m") + Esc("40m") + "a" + Esc("44m") + "b", "|07|16a|25b"},
      {"an empty cell is a blank", {{0x07, '\0'}}, Esc("0;37m") + Esc("40m") + Esc("40m") + " ",
       "|07|16 "},
      {"a pipe character is written as it is", {{0x07, '|'}}, Esc("0;37m") + Esc("40m") + Esc("40m") + "|",
       "|07|16|"},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Escaped(Cells(C.Cells, TColourCodes::Sgr)), Escaped(C.Sgr)) << C.Why;
    EXPECT_EQ(Escaped(Cells(C.Cells, TColourCodes::Pipe)), Escaped(C.Pipe)) << C.Why;
    std::string Plain;
    // Plain text writes each character, NUL as a blank, with no codes.
    for (const TCharInfo& Cell : C.Cells) Plain += Cell.Ch == 0 ? ' ' : Cell.Ch;
    EXPECT_EQ(Escaped(Cells(C.Cells, TColourCodes::None)), Escaped(Plain)) << C.Why;
  }
}

// The rows of Image in Range as plain text, "|" standing for each line end.
std::string PlainRows(const TConsoleImageRec& Image, const TCellRange& Range, bool EndLastRow = false) {
  std::string Out;
  TStreamColours Colours;
  // "|" is passed as the line end, so the ends show in the string.
  AppendRows(Out, Image, Range, TColourCodes::None, Colours, "|", EndLastRow);
  return Out;
}

TEST(AnsiText, ShouldEndOnlyRowsShorterThanTheScreen) {
  TConsoleImageRec Image = Empty();
  for (int Row = 1; Row <= 50; ++Row)
    for (int X = 1; X <= 80; ++X) m_Types::CellAt(Image.Data, X, Row) = {7, char('A' + Row % 26)};
  const std::string B(80, 'B'), C(80, 'C'), D(80, 'D');
  // Ranges are {X1, X2, Y1, Y2}, so {78, 80, 2, 3} takes the last three cells of rows 2 and 3. A
  // row reaching column 80 gets no end. A narrower row is ended, except the last unless EndLastRow
  // is set.
  const struct {
    const char* Why;
    TCellRange Range;
    bool EndLastRow;
    std::string Out;
  } Cases[] = {
      {"full rows run on: a reader wraps after column 80", {1, 80, 1, 3}, false, B + C + D},
      {"and stay so when the last row is ended too", {1, 80, 1, 3}, true, B + C + D},
      {"79 columns end every row but the last", {1, 79, 1, 3}, false,
       B.substr(1) + "|" + C.substr(1) + "|" + D.substr(1)},
      {"and the last one when asked", {1, 79, 1, 2}, true, B.substr(1) + "|" + C.substr(1) + "|"},
      {"from a later column", {78, 80, 2, 3}, false, "CCC|DDD"},
      {"a single cell", {80, 80, 1, 1}, false, "B"},
      {"columns beyond 80 are cut", {79, 200, 1, 1}, false, "BB"},
      {"column 0 counts as 1", {0, 80, 1, 1}, false, B},
      {"rows beyond 50 are cut", {1, 2, 50, 60}, false, "YY"},
      {"an empty range writes nothing", {5, 4, 1, 3}, false, ""},
  };
  for (const auto& C : Cases) EXPECT_EQ(PlainRows(Image, C.Range, C.EndLastRow), C.Out) << C.Why;
}

TEST(AnsiText, ShouldCarryTheColoursFromOneCallToTheNext) {
  TConsoleImageRec Image = Blank();
  std::string Out;
  TStreamColours Colours;
  AppendRows(Out, Image, {1, 2, 1, 1}, TColourCodes::Sgr, Colours);
  // Colours still holds what the first call wrote, so this call adds only its two blanks.
  AppendRows(Out, Image, {1, 2, 2, 2}, TColourCodes::Sgr, Colours);
  EXPECT_EQ(Escaped(Out), Escaped(Esc("0;37m") + Esc("40m") + Esc("40m") + "  " + "  "));
}

}  // namespace
