/*
 * Checks the zMenuBox panel routines: block windows, buttons and dialogs, the double frame,
 * detached panel shadows, three character-art pictures and the menu-bar picture. Each test fills
 * an 80x25 ScreenKeys screen with dots in a known colour, draws, then compares character and
 * attribute grids read from a given top-left cell, with a legend turning attribute bytes into
 * letters. Filling with Untouched lets Drawn count any cell whose colour changed, which the
 * clipping tests use to show nothing lands outside the expected area.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScreenKeys.h"
#include "zConsole.h"
#include "zMenuBox.h"

using namespace zMenuBox;

namespace {

// A colour no panel uses: a cell still in it was not drawn.
constexpr uint8_t Untouched = 0x4E;

// Only meaningful after a fill with Untouched; a routine that itself writes 0x4E into a cell would
// read as not drawn.
bool Drawn(int X, int Y) { return zConsole::GetAttrAt(X, Y) != Untouched; }

// Each letter in an attribute grid stands for the byte beside it; 'g' matches the 0x07 fill, so a
// 'g' border shows the routine stayed inside its rectangle.
const TLegend BlockColours = {{'A', 0x1F}, {'B', 0x7F}, {'C', 0x78}, {'D', 0x70},
                              {'E', 0x18}, {'g', 0x07}, {'n', 0x00}};

TEST(DrawBlockWindow, ShouldDrawAWindowWithABlueTitleRow) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  zConsole::SetTextAttr(0x4E);
  // The window covers columns 2-8 and rows 2-6, so the 9x7 grids read from (1,1) keep one fill
  // cell on every side.
  DrawBlockWindow(2, 2, 8, 6, 1);
  ExpectPicture({".........",
                 ".▄▄▄▄▄▄▄.",
                 ".▌     ▐.",
                 ".▌     ▐.",
                 ".▌     ▐.",
                 ".▀▀▀▀▀▀▀.",
                 "........."},
                Rig.CharPicture(1, 1, 9, 7), "characters");
  ExpectPicture({"ggggggggg",
                 "gAAAAAAAg",
                 "gAEEEEEEg",
                 "gBDDDDDCg",
                 "gBDDDDDCg",
                 "gEEEEEEEg",
                 "ggggggggg"},
                Rig.AttrPicture(1, 1, 9, 7, BlockColours), "attributes");
  // Although 0x4E was set before the call, the window leaves the text colour at 7.
  EXPECT_EQ(zConsole::GetTextAttr(), 7);
}

TEST(DrawBlockButton, ShouldDrawARaisedGreyPanel) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  DrawBlockButton(2, 2, 8, 5, 99);
  ExpectPicture({".........",
                 ".█▀▀▀▀▀▄.",
                 ".█     █.",
                 ".█     █.",
                 ".▀▄▄▄▄▄█.",
                 "........."},
                Rig.CharPicture(1, 1, 9, 6), "characters");
  ExpectPicture({"ggggggggg",
                 "gBBBBBBCg",
                 "gBDDDDDCg",
                 "gBDDDDDCg",
                 "gBCCCCCCg",
                 "ggggggggg"},
                Rig.AttrPicture(1, 1, 9, 6, BlockColours), "attributes");
}

TEST(DrawBlockDialog, ShouldLeaveASunkenFrameInsideTheWindow) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  // The inner frame fills columns 3-11 of rows 4-7, right against the side bars, with one blank
  // row under the title row.
  DrawBlockDialog(2, 2, 12, 8, 1);
  ExpectPicture({".............",
                 ".▄▄▄▄▄▄▄▄▄▄▄.",
                 ".▌         ▐.",
                 ".▌┌───────┐▐.",
                 ".▌│       │▐.",
                 ".▌│       │▐.",
                 ".▌└───────┘▐.",
                 ".▀▀▀▀▀▀▀▀▀▀▀.",
                 "............."},
                Rig.CharPicture(1, 1, 13, 9), "characters");
  // the inner frame sunken in the colours of a new box: no shadow
  ExpectPicture({"ggggggggggggg",
                 "gAAAAAAAAAAAg",
                 "gAEEEEEEEEEEg",
                 "gBCCCCCCCCBCg",
                 "gBCCCCCCCCBCg",
                 "gBCCCCCCCCBCg",
                 "gBCBBBBBBBBCg",
                 "gEEEEEEEEEEEg",
                 "ggggggggggggg"},
                Rig.AttrPicture(1, 1, 13, 9, BlockColours), "attributes");
}

TEST(DrawDoubleFrame, ShouldLeaveABlockFrameAroundASunkenOne) {
  // Both passes must draw the same characters; only the colours of cells outside the right and
  // bottom edges depend on Shadow.
  for (const bool Shadow : {true, false}) {
    ScreenKeys Rig;
    Rig.Fill('.', 0x07);
    DrawDoubleFrame(2, 2, 14, 9, Shadow);
    SCOPED_TRACE(Shadow ? "with shadow" : "without shadow");
    ExpectPicture({"█▀▀▀▀▀▀▀▀▀▀▀█..",
                   "█           █..",
                   "█ ┌───────┐ █..",
                   "█ │       │ █..",
                   "█ │       │ █..",
                   "█ │       │ █..",
                   "█ └───────┘ █..",
                   "█▄▄▄▄▄▄▄▄▄▄▄█..",
                   "..............."},
                  Rig.CharPicture(2, 2, 16, 10), "characters");
    // The frame spans columns 2-14 and rows 2-9 and the shadow sits one row down and two columns
    // right of it, so (15,3), (4,10) and (16,10) are shaded while (15,2) and (3,10) keep the fill.
    const uint8_t ShadowCell = Shadow ? 0x00 : 0x07;
    EXPECT_EQ(zConsole::GetAttrAt(15, 3), ShadowCell);
    EXPECT_EQ(zConsole::GetAttrAt(16, 10), ShadowCell);
    EXPECT_EQ(zConsole::GetAttrAt(4, 10), ShadowCell);
    EXPECT_EQ(zConsole::GetAttrAt(15, 2), 0x07);
    EXPECT_EQ(zConsole::GetAttrAt(3, 10), 0x07);
  }
}

TEST(DrawPanelShadow, ShouldShadeTheDetachedShadowCells) {
  ScreenKeys Rig;
  Rig.Fill('.', 0x07);
  zConsole::WriteXY(21, 9, 0x07, "Q");
  // These arguments shade columns 21-22 of rows 8-10 and columns 15-20 of row 13; the corner
  // between the two bands stays 0x07, which is what makes the shadow detached.
  DrawPanelShadow(10, 5, 20, 10, 0x05);
  const TLegend Legend = {{'s', 0x05}, {'g', 0x07}};
  // columns 9-23 of rows 5-14
  ExpectPicture({"ggggggggggggggg",
                 "ggggggggggggggg",
                 "ggggggggggggggg",
                 "ggggggggggggssg",
                 "ggggggggggggssg",
                 "ggggggggggggssg",
                 "ggggggggggggggg",
                 "ggggggggggggggg",
                 "ggggggssssssggg",
                 "ggggggggggggggg"},
                Rig.AttrPicture(9, 5, 23, 14, Legend), "attributes");
  // The Q at (21,9) lies in the right band and is still there, so shading changes only attributes.
  EXPECT_EQ(Rig.Chars(9, 21, 21), "Q");
}

TEST(DrawPanelShadow, ShouldSkipCellsOffTheScreen) {
  ScreenKeys Rig;
  Rig.Fill('.', Untouched);
  // By the offsets of the previous test the right band would take columns 80-81 of rows 23-24 and
  // the bottom band row 27; only the two cells in column 80 are on the screen.
  DrawPanelShadow(70, 20, 79, 24, 0x05);
  for (int Y = 1; Y <= 25; ++Y)
    for (int X = 1; X <= 80; ++X) {
      const bool Shaded = X == 80 && (Y == 23 || Y == 24);
      EXPECT_EQ(Drawn(X, Y), Shaded) << X << "," << Y;
    }
}

// ---- Character art

struct TArtCase {
  const char* Name;
  std::function<void(uint8_t, uint8_t)> Draw;
  std::vector<int> Widths;   // columns of each row
  std::vector<int> Skipped;  // columns (from 0) left as they were
};

// Skipped offsets apply to every row: DrawAnsiArtBar keeps offsets 1 and 53 of all five rows, and
// DrawAnsiArtPanel keeps offset 25, which only its 28-column rows reach.
const TArtCase ArtCases[] = {
    {"DrawPipeArtPanel",
     DrawPipeArtPanel,
     {24, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 24},
     {}},
    {"DrawAnsiArtBar", DrawAnsiArtBar, {55, 55, 55, 55, 55}, {1, 53}},
    {"DrawAnsiArtPanel", DrawAnsiArtPanel, {25, 28, 28, 28, 28, 28, 28, 28, 25}, {25}},
};

bool SkipsColumn(const TArtCase& Case, int Offset) {
  for (int S : Case.Skipped)
    if (S == Offset) return true;
  return false;
}

TEST(CharacterArt, ShouldCoverItsRowsAndLeaveTheRestOfTheScreen) {
  for (const TArtCase& Case : ArtCases) {
    ScreenKeys Rig;
    Rig.Fill('.', Untouched);
    zConsole::GotoXY(5, 5);
    zConsole::SetTextAttr(0x1E);
    Case.Draw(3, 2);
    SCOPED_TRACE(Case.Name);
    const int Rows = static_cast<int>(Case.Widths.size());
    for (int Y = 1; Y <= 25; ++Y)
      for (int X = 1; X <= 80; ++X) {
        // Row and Offset count from the origin (3,2); for DrawAnsiArtBar, X=4 gives Offset 1, a
        // skipped column, so that cell must stay Untouched.
        const int Row = Y - 2;
        const int Offset = X - 3;
        const bool Inside = Row >= 0 && Row < Rows && Offset >= 0 && Offset < Case.Widths[Row];
        ASSERT_EQ(Drawn(X, Y), Inside && !SkipsColumn(Case, Offset)) << X << "," << Y;
      }
    // each run went through WriteXY: cursor and colour come back
    EXPECT_EQ(zConsole::WhereX(), 5);
    EXPECT_EQ(zConsole::WhereY(), 5);
    EXPECT_EQ(zConsole::GetTextAttr(), 0x1E);
  }
}

TEST(CharacterArt, ShouldStayOnTheScreenAtTheRightEdge) {
  for (const TArtCase& Case : ArtCases) {
    ScreenKeys Rig;
    Rig.Fill('.', Untouched);
    // Every art is at least 24 columns wide, so from column 70 its rows run past column 80 and
    // must be clipped there.
    Case.Draw(70, 20);
    SCOPED_TRACE(Case.Name);
    // nothing wraps round to the start of the next row
    for (int Y = 1; Y <= 25; ++Y)
      for (int X = 1; X < 70; ++X) ASSERT_FALSE(Drawn(X, Y)) << X << "," << Y;
    EXPECT_TRUE(Drawn(80, 21));
  }
}

TEST(DrawPipeArtPanel, ShouldDrawAGreyWindowWithALightInterior) {
  ScreenKeys Rig;
  Rig.Fill('.', Untouched);
  DrawPipeArtPanel(3, 2);
  // the first row: a lower half block in grey on grey, then 23 in black on grey
  EXPECT_EQ(Rig.Chars(2, 3, 26), TermKeys::Times(24, "▄"));
  EXPECT_EQ(zConsole::GetAttrAt(3, 2), 0x77);
  for (int X = 4; X <= 26; ++X) EXPECT_EQ(zConsole::GetAttrAt(X, 2), 0x70) << "column " << X;
  // Rows 4-13 and columns 4-25 lie inside the panel's edges; each cell there must be a blank in
  // 0x70.
  for (int Y = 4; Y <= 13; ++Y)
    for (int X = 4; X <= 25; ++X) {
      EXPECT_EQ(zConsole::GetCharAt(X, Y), ' ') << X << "," << Y;
      EXPECT_EQ(zConsole::GetAttrAt(X, Y), 0x70) << X << "," << Y;
    }
}

TEST(DrawAnsiArtBar, ShouldHoldAFiftyColumnGreyFieldInItsMiddleRow) {
  ScreenKeys Rig;
  Rig.Fill('.', Untouched);
  DrawAnsiArtBar(3, 2);
  const int Y = 4;  // the middle row
  EXPECT_EQ(Rig.Chars(Y, 3, 3), "█");
  EXPECT_EQ(zConsole::GetAttrAt(3, Y), 0x08);
  EXPECT_EQ(Rig.Chars(Y, 4, 4), ".");  // stepped over
  EXPECT_EQ(Rig.Chars(Y, 5, 54), std::string(50, ' '));
  for (int X = 5; X <= 54; ++X) EXPECT_EQ(zConsole::GetAttrAt(X, Y), 0x70) << "column " << X;
  // Column 56 is offset 53, the bar's second skipped column, so it still shows the fill dot.
  EXPECT_EQ(Rig.Chars(Y, 55, 57), "█.▀");
  EXPECT_EQ(zConsole::GetAttrAt(55, Y), 0x07);
  EXPECT_EQ(zConsole::GetAttrAt(57, Y), 0x7F);
}

TEST(DrawAnsiArtPanel, ShouldHoldAGreyFieldBetweenShadedEdges) {
  ScreenKeys Rig;
  Rig.Fill('.', Untouched);
  DrawAnsiArtPanel(3, 2);
  for (int Row = 1; Row <= 7; ++Row) {
    const int Y = 2 + Row;
    int Field = 0;
    // Columns 3-30 span the widest 28-column row; the field width differs from row to row, so only
    // a count from 19 to 21 is required.
    for (int X = 3; X <= 30; ++X)
      if (zConsole::GetCharAt(X, Y) == ' ' && zConsole::GetAttrAt(X, Y) == 0x70) ++Field;
    EXPECT_GE(Field, 19) << "row " << Row;
    EXPECT_LE(Field, 21) << "row " << Row;
    const uint8_t Left = static_cast<uint8_t>(zConsole::GetCharAt(4, Y));
    EXPECT_TRUE(Left >= 176 && Left <= 178) << "row " << Row << ": a shade at the left edge";
  }
}

// ---- The menu bar picture

struct TMenuTitleCase {
  std::string Title;
  std::string Shown;
};

TEST(DrawMenuBarPicture, ShouldWidenTheTitleToTwelveColumns) {
  // A blank goes on each side in turn until the title is 12 or more wide: 'Edit' grows 4, 6, 8,
  // 10, 12, while 'Tools' grows 5, 7, 9, 11, 13 and stops at 13; longer titles are left alone.
  const TMenuTitleCase Cases[] = {
      {"Edit", "    Edit    "},
      {"Tools", "    Tools    "},  // one blank each side until it is 12 or more
      {"", "            "},
      {"Twelve chars", "Twelve chars"},
      {"Longer than twelve", "Longer than twelve"},
  };
  for (const TMenuTitleCase& Case : Cases) {
    ScreenKeys Rig;
    Rig.Fill('.', Untouched);
    DrawMenuBarPicture(10, Case.Title);
    // The title starts two columns right of the tab's X, so at column 12 for X=10.
    const int Last = 12 + static_cast<int>(Case.Shown.size()) - 1;
    EXPECT_EQ(Rig.Chars(2, 12, Last), Case.Shown) << "'" << Case.Title << "'";
    for (int X = 12; X <= Last; ++X) EXPECT_EQ(zConsole::GetAttrAt(X, 2), 0x7F) << "column " << X;
  }
}

TEST(DrawMenuBarPicture, ShouldDrawTheBarAndAFifteenColumnTab) {
  ScreenKeys Rig;
  Rig.Fill('.', Untouched);
  DrawMenuBarPicture(10, "Edit");
  // Expected text of row 2; columns 10-24 are under the tab, so only 1-9 and 25-74 are compared,
  // and the bar ends at column 74.
  const std::string Bar = "    File       Tools      Other                                      Help ";
  EXPECT_EQ(Rig.Chars(2, 1, 9), Bar.substr(0, 9));
  EXPECT_EQ(Rig.Chars(2, 25, 74), Bar.substr(24));
  for (int X : {1, 9, 25, 74}) EXPECT_EQ(zConsole::GetAttrAt(X, 2), 0x78) << "column " << X;
  EXPECT_FALSE(Drawn(75, 2));
  for (int Y : {1, 3}) {
    EXPECT_FALSE(Drawn(9, Y)) << "row " << Y;
    for (int X = 10; X <= 24; ++X) EXPECT_TRUE(Drawn(X, Y)) << X << "," << Y;
    EXPECT_FALSE(Drawn(25, Y)) << "row " << Y;
  }
}

TEST(DrawMenuBarPicture, ShouldKeepATabAtTheRightEdgeOnItsRows) {
  ScreenKeys Rig;
  Rig.Fill('.', Untouched);
  DrawMenuBarPicture(75, "A title that is long");
  // A tab at 75 runs past column 80; column 1 of rows 1, 3 and 4 staying untouched shows no part
  // of it wrapped onto the next row.
  for (int Y : {1, 3, 4}) EXPECT_FALSE(Drawn(1, Y)) << "row " << Y;
  // A title longer than 12 gets no padding and is cut at the screen edge after four characters.
  EXPECT_EQ(Rig.Chars(2, 77, 80), "A ti");
}

}  // namespace
