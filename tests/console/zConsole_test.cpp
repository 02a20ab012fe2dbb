#include "zConsole.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "zConsole_Rig.h"

using namespace m_Types;

namespace {

void ExpectBlankRowsAndTrailer(const TConsoleImageRec& Image) {
  for (int Y = 1; Y <= 25; ++Y)
    for (int X = 1; X <= 80; ++X) {
      ASSERT_EQ(CellAt(Image.Data, X, Y).Attr, 7) << X << "," << Y;
      ASSERT_EQ(CellAt(Image.Data, X, Y).Ch, ' ') << X << "," << Y;
    }
  EXPECT_EQ(Image.CursorX, 1);
  EXPECT_EQ(Image.CursorY, 1);
  EXPECT_EQ(Image.CursorA, 7);
  EXPECT_EQ(Image.X1, 1);
  EXPECT_EQ(Image.X2, 80);
  EXPECT_EQ(Image.Y1, 1);
  EXPECT_EQ(Image.Y2, 25);
}

// Rows 26-50 keep whatever they held: zero bytes in a zero-filled image, so a
// file that stores it holds zeros there.
TEST(BlankImage, ShouldBlankRowsOneToTwentyFiveOnly) {
  for (const uint8_t Fill : {0x00, 0xAA}) {
    TConsoleImageRec Image;
    std::memset(&Image, Fill, sizeof Image);
    zConsole::BlankImage(Image);
    ExpectBlankRowsAndTrailer(Image);
    const auto* Bytes = reinterpret_cast<const uint8_t*>(&Image);
    for (std::size_t I = 25 * 160; I < 8000; ++I) ASSERT_EQ(Bytes[I], Fill) << "byte " << I;
  }
}

TEST(BlankImage, ShouldPutTheTrailerAtTheStoredOffsets) {
  TConsoleImageRec Image{};
  zConsole::BlankImage(Image);
  const auto* Bytes = reinterpret_cast<const uint8_t*>(&Image);
  const uint8_t Trailer[] = {1, 1, 7, 1, 80, 1, 25};  // X, Y, A, X1, X2, Y1, Y2
  EXPECT_EQ(std::memcmp(Bytes + 8000, Trailer, sizeof Trailer), 0);
  // the cell (X, Y) at byte (Y - 1) * 160 + (X - 1) * 2, attribute first
  CellAt(Image.Data, 7, 3) = {0x1F, 'q'};
  EXPECT_EQ(Bytes[2 * 160 + 6 * 2], 0x1F);
  EXPECT_EQ(Bytes[2 * 160 + 6 * 2 + 1], 'q');
}

}  // namespace

namespace {

using namespace zConsole;

TEST(ConsoleAttributes, ShouldChangeOnlyThePartsEachRoutineNames) {
  ConsoleRig Rig;
  struct {
    const char* Name;
    uint8_t Before;
    void (*Change)();
    uint8_t After;
  } const Cases[] = {
      {"TextColor 3", 0x9E, [] { TextColor(3); }, 0x93},
      {"TextColor $1C", 0x07, [] { TextColor(0x1C); }, 0x0C},  // the background stays
      {"TextBackground 2", 0x9E, [] { TextBackground(2); }, 0x2E},
      {"TextBackground 9", 0x0E, [] { TextBackground(9); }, 0x9E},  // blink
      {"TextBackground $12", 0x1E, [] { TextBackground(0x12); }, 0x2E},  // kept to 8 bits
      {"HighVideo", 0x13, [] { HighVideo(); }, 0x1B},
      {"LowVideo", 0x9B, [] { LowVideo(); }, 0x93},
      {"NormVideo", 0x9E, [] { NormVideo(); }, 0x07},
  };
  for (const auto& Case : Cases) {
    SetTextAttr(Case.Before);
    Case.Change();
    EXPECT_EQ(GetTextAttr(), Case.After) << Case.Name;
  }
  SetTextAttr(0x9E);
  EXPECT_EQ(GetTextColor(), 0x0E);
  EXPECT_EQ(GetTextBackground(), 0x09);
  EXPECT_EQ(AttrForeground(0x9E), 0x0E);
  EXPECT_EQ(AttrBackground(0x9E), 0x09);
}

TEST(ConsoleShadow, ShouldKeepCellAccessToTheShownScreen) {
  ConsoleRig Rig;
  WriteXY(1, 2, 0x1E, "ab");
  EXPECT_EQ(GetCharAt(1, 2), 'a');
  EXPECT_EQ(GetAttrAt(2, 2), 0x1E);
  // Row 26 lies in the shadow record but not on the screen the program uses.
  CellAt(Rig.Out().Shadow, 1, 26) = {0x1E, 'Q'};
  for (const auto& [X, Y] : {std::pair{0, 1}, {81, 1}, {1, 0}, {1, 26}})
    EXPECT_EQ(GetCharAt(static_cast<uint8_t>(X), static_cast<uint8_t>(Y)), ' ') << X << "," << Y;

  SetCharAt('z', 2, 2);
  SetAttrAt(0x4F, 1, 2);
  EXPECT_EQ(ConsoleRig::RowText(1, 2, 2), "az");
  EXPECT_EQ(GetAttrAt(1, 2), 0x4F);
  EXPECT_EQ(GetAttrAt(2, 2), 0x1E);
  // Off the screen nothing changes, not even the cell a flat index would reach.
  SetCharAt('y', 81, 1);
  SetAttrAt(0x4F, 81, 1);
  SetCharAt('y', 1, 26);
  EXPECT_EQ(GetCharAt(1, 2), 'a');
  EXPECT_EQ(GetAttrAt(1, 2), 0x4F);
  EXPECT_EQ(CellAt(Rig.Out().Shadow, 1, 26).Ch, 'Q');
  EXPECT_NE(Rig.Stream().find('z'), std::string::npos) << "the flush shows the cell";
}

TEST(ConsoleShadow, ShouldSaveAndRestoreTheScreen) {
  ConsoleRig Rig;
  WriteXY(3, 4, 0x1E, "keep");
  GotoXY(7, 8);
  SetTextAttr(0x2F);
  TConsoleImageRec Image;
  SaveScreen(Image);
  ClearScreen();
  GotoXY(1, 1);
  SetTextAttr(7);
  RestoreScreen(Image);
  EXPECT_EQ(ConsoleRig::RowText(3, 4, 4), "keep");
  EXPECT_EQ(GetAttrAt(3, 4), 0x1E);
  EXPECT_EQ(WhereX(), 7);
  EXPECT_EQ(WhereY(), 8);
  EXPECT_EQ(GetTextAttr(), 0x2F);
}

TEST(ConsoleShadow, ShouldFillUpToButNotIncludingTheLastColumn) {
  ConsoleRig Rig;
  GotoXY(9, 9);
  SetTextAttr(0x1E);
  FillRect(2, 2, 5, 3, '#');
  for (uint8_t Y = 1; Y <= 4; ++Y) {
    const std::string Expected = Y == 2 || Y == 3 ? " ### " : "     ";
    EXPECT_EQ(ConsoleRig::RowText(1, Y, 5), Expected) << "row " << +Y;
  }
  EXPECT_EQ(GetAttrAt(2, 2), 0x1E);
  EXPECT_EQ(WhereX(), 9);
  EXPECT_EQ(WhereY(), 9);
  FillRect(5, 6, 2, 6, '#');  // X2 before X1: nothing
  EXPECT_EQ(ConsoleRig::RowText(1, 6, 6), "      ");
}

// The sequences go out at once, after the bytes already buffered, and never
// reach the shadow screen or move the cursor.
TEST(ConsoleTerminal, ShouldSendTerminalSequencesPastTheScreen) {
  struct {
    const char* Name;
    void (*Send)();
    std::string Bytes;
  } const Cases[] = {
      {"BlockCursor", BlockCursor, "\x1B[?112c\x1B[2 q"},
      {"UnderlineCursor", UnderlineCursor, "\x1B[?2c\x1B[4 q"},
      {"ResetTerminal", ResetTerminal, "\x1B(U\x1B[0;37;40m"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    ConsoleRig Rig;
    GotoXY(4, 5);
    FlushOutput();
    Rig.Stream();
    const std::string Sgr = AttrToSgr(0x1E);
    SetTextAttr(0x1E);
    WriteStr("ab");  // buffered, not yet sent
    Case.Send();
    EXPECT_EQ(Rig.Stream(), Sgr + "ab" + Case.Bytes);
    EXPECT_EQ(WhereX(), 6);
    EXPECT_EQ(WhereY(), 5);
    EXPECT_EQ(ConsoleRig::RowText(1, 5, 8), "   ab   ");
  }
}

// After the reset the terminal draws in grey on black; the writer must know,
// or asking for the old colours again would send nothing.
TEST(ConsoleTerminal, ShouldTakeTheDefaultRenditionAfterAReset) {
  ConsoleRig Rig;
  SetTextAttr(0x1E);
  ResetTerminal();
  EXPECT_EQ(GetTextAttr(), 0x07);
  const std::string Sgr = AttrToSgr(0x1E);
  ASSERT_FALSE(Sgr.empty());
  Rig.Stream();
  SetTextAttr(0x1E);
  WriteStr("x");
  FlushOutput();
  EXPECT_EQ(Rig.Stream(), Sgr + "x");
}

}  // namespace
