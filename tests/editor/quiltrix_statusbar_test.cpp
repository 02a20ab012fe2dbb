// The status bar, the row under it and the crosshair ruler.
#include "quiltrix_statusbar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuScreen.h"
#include "m_Types.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zBlock_LayerRec.h"
#include "zConsole.h"

using namespace quiltrix;
using m_Types::CellAt;

namespace {

// The separator byte between status-bar fields is run through Glyphs with the rest of the expected
// row.
const std::string Sep = "\xB3";

TEST(DrawStatusBar, ShouldShowEveryFieldInItsColumnsAndColours) {
  MenuScreen Screen;
  Screen.Fill('x', 0x4F);
  GrChar.Attr = 0x9E;  // yellow on blue, blinking
  GrChar.CharSet = 5;
  GrChar.Insert = true;
  DrawMode = dmLine;
  FileName = "/tmp/art/picture.ans";
  zBlock::SetLayerName(LayerRecs[1], "Sky");
  zConsole::GotoXY(3, 5);
  DrawStatusBar();
  // Row 25 from column 1 holds three sample cells, three blanks, ten characters of set 5,
  // "Ins:Yes", the mode name in 15 columns, the file's base name in 12, and the layer name in 13
  // with number and count. Then come the cursor's two two-digit numbers; with the separators that
  // makes 78 columns, so columns 79 and 80 keep their 'x'.
  EXPECT_EQ(Screen.Chars(25, 1, 80),
            Glyphs("\xDB\xDB\xDB" + Sep + "   " + Sep + "\xB0\xB1\xB2\xDB\xDC\xDF\xDD\xDE\xFE\xF9" +
                   Sep + "Ins:Yes" + Sep + "Line Mode      " + Sep + "picture.ans " + Sep +
                   "Sky          1/1" + Sep + "03\xF6" "05" + "xx"));
  // Attribute 0x9E splits into foreground 0x0E for the sample cells and 0x90, the background with
  // the blink bit, for the blanks. Separators are in 8, fields in 7, and the layer's number and
  // count in 15.
  const TLegend Colours = {{'F', 0x0E}, {'B', 0x90}, {'s', 8}, {'g', 7}, {'W', 15}, {'x', 0x4F}};
  EXPECT_EQ(Screen.Attrs(25, 1, 80, Colours),
            "FFFsBBBs" + std::string(10, 'g') + "s" + std::string(7, 'g') + "s" +
                std::string(15, 'g') + "s" + std::string(12, 'g') + "s" + std::string(13, 'g') +
                "WsWs" + std::string(5, 'g') + "xx");
  // Drawing the bar puts the cursor back where it was.
  EXPECT_EQ(zConsole::WhereX(), 3);
  EXPECT_EQ(zConsole::WhereY(), 5);
  EXPECT_EQ(Screen.Chars(24, 1, 80), std::string(80, 'x')) << "only row 25 is drawn";
}

TEST(DrawStatusBar, ShouldCutLongNamesAndTheModeName) {
  MenuScreen Screen;
  DrawMode = dmTheDrawFont;
  FileName = "/home/someone/abcdefghijklmnopqrst.ans";
  zBlock::SetLayerName(LayerRecs[1], "Twelve chars");
  DrawStatusBar();
  // A base name is cut to 12 characters and the mode name to 15, and a 12-character layer name is
  // followed by one blank.
  EXPECT_EQ(Screen.Chars(25, 28, 69), Glyphs("TheDraw Font Mo" + Sep + "abcdefghijkl" + Sep + "Twelve chars "));
}

struct NameCase {
  const char* Name;
  std::string FileName;
  std::string LayerName;
  std::string ShownFile;
  std::string ShownLayer;
};

// A name is shown as spelt: a "|" is no colour code or console command
// ("|CL" clears the screen, "|PA" waits for a key), and a control byte
// cannot move the cursor or start a sequence.
TEST(DrawStatusBar, ShouldShowNamesAsTheyAreSpelt) {
  const NameCase Cases[] = {
      {"a screen clear", "a|CL.ans", "|CL", "a|CL.ans    ", "|CL         "},
      {"a pause", "|PAwait.ans", "|PA|PA", "|PAwait.ans ", "|PA|PA      "},
      {"a colour code", "|12red.ans", "|20blue", "|12red.ans  ", "|20blue     "},
      {"control bytes", "a\x1B[2J.ans", "b\rc\nd\x08", "a?[2J.ans   ", "b?c?d?      "},
  };
  for (const NameCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    MenuScreen Screen;
    Screen.Fill('x', 7);
    FileName = Case.FileName;
    zBlock::SetLayerName(LayerRecs[1], Case.LayerName);
    Screen.Press("");
    DrawStatusBar();
    EXPECT_FALSE(Screen.RanOutOfKeys());
    // Columns 44 to 55 hold the file name and 57 to 68 the layer name, each in attribute 7. Every
    // control byte shows as '?', '|' sequences are shown as typed, and rows 1 to 24 stay
    // untouched.
    EXPECT_EQ(Screen.Chars(25, 44, 55), Case.ShownFile);
    EXPECT_EQ(Screen.Chars(25, 57, 68), Case.ShownLayer);
    EXPECT_EQ(Screen.Attrs(25, 44, 55, {{'g', 7}}), std::string(12, 'g'));
    for (int Y = 1; Y <= 24; ++Y) ASSERT_EQ(Screen.Chars(Y, 1, 80), std::string(80, 'x')) << "row " << Y;
  }
}

TEST(DrawStatusBar, ShouldEndAtColumn80WithTwoDigitLayerNumbersAndLeaveTheRestStanding) {
  MenuScreen Screen;
  Screen.Fill('x', 7);
  for (int N = 2; N <= 12; ++N) AddLayer("Layer");
  CurLayer = 10;
  zConsole::GotoXY(80, 25);
  DrawStatusBar();
  // Layer 10 of 12 fills the bar to column 80. The next draw is two columns shorter, so columns 79
  // and 80 keep the "25" written by the first one.
  EXPECT_EQ(Screen.Chars(25, 69, 80), Glyphs(" 10/12" + Sep + "80\xF6" "25"));
  CurLayer = 1;
  LayerCount = 3;
  zConsole::GotoXY(1, 1);
  DrawStatusBar();
  EXPECT_EQ(Screen.Chars(25, 69, 80), Glyphs(" 1/3" + Sep + "01\xF6" "01" + "25"));
}

TEST(RedrawBottomRow, ShouldPaintRow25OfTheCurrentLayerWhateverItsCharacters) {
  MenuScreen Screen;
  AddLayer("Top");
  CurLayer = 2;
  std::string Row;
  for (int X = 1; X <= 80; ++X) {
    // Line feeds, returns and backspaces among the letters.
    const char Ch = X % 10 == 0 ? '\n' : X % 10 == 5 ? '\r' : X % 10 == 7 ? '\b' : static_cast<char>('A' + X % 26);
    Row += Ch;
    // Cell X of row 25 gets attribute X and a character that may be a line feed, return or
    // backspace; row 24 holds a 'Q' that must not be drawn.
    CellAt(LayerImages[2].Data, X, 25) = {static_cast<uint8_t>(X), Ch};
  }
  CellAt(LayerImages[2].Data, 1, 24) = {0x1F, 'Q'};
  DrawStatusBar();
  zConsole::GotoXY(7, 9);
  zConsole::SetTextAttr(0x2A);
  RedrawBottomRow();
  EXPECT_EQ(Screen.Chars(25, 1, 80), Glyphs(Row));
  // Each cell comes back in its own attribute, columns 1 to 80 carrying attributes 1 to 80, while
  // the cursor and the text attribute stay as they were set before the call.
  for (int X = 1; X <= 80; ++X) ASSERT_EQ(zConsole::GetAttrAt(X, 25), X) << "column " << X;
  EXPECT_EQ(Screen.Chars(24, 1, 1), " ") << "only row 25";
  EXPECT_EQ(zConsole::WhereX(), 7);
  EXPECT_EQ(zConsole::WhereY(), 9);
  EXPECT_EQ(zConsole::GetTextAttr(), 0x2A);
}

struct Mark {
  int X, Y;
  std::string Glyph;
};

void ExpectMarks(const ScreenKeys& Screen, const std::vector<Mark>& Marks) {
  for (const Mark& M : Marks) {
    EXPECT_EQ(Screen.Chars(M.Y, M.X, M.X), M.Glyph) << "at " << M.X << "," << M.Y;
    // Every crosshair mark is drawn in attribute 15.
    EXPECT_EQ(zConsole::GetAttrAt(M.X, M.Y), 15) << "at " << M.X << "," << M.Y;
  }
}

TEST(DrawRuler, ShouldDrawTheCrosshairWithItsTicksOnTheScreenOnly) {
  MenuScreen Screen;
  LayerImages[1].Data.Line[0].Cell[0] = {0x1F, 'L'};
  zConsole::GotoXY(40, 12);
  // Ticks sit 4 and 9 cells from the cursor on each axis: on row 12 at columns 36 and 44 and at 31
  // and 49, and on column 40 at rows 8 and 16 and at 3 and 21.
  DrawRuler();
  std::string Row12(80, '\xC4');
  for (int X : {36, 40, 44}) Row12[X - 1] = '\xC5';
  for (int X : {31, 49}) Row12[X - 1] = '\xD7';
  EXPECT_EQ(Screen.Chars(12, 1, 80), Glyphs(Row12));
  ExpectMarks(Screen, {{40, 1, "│"},  {40, 2, "│"},  {40, 3, "╪"},  {40, 8, "┼"}, {40, 16, "┼"},
                       {40, 21, "╪"}, {40, 25, "│"}, {1, 12, "─"},  {80, 12, "─"}});
  EXPECT_EQ(Screen.Chars(1, 1, 1), "L") << "the layer is painted first";
  EXPECT_EQ(zConsole::WhereX(), 40);
  EXPECT_EQ(zConsole::WhereY(), 12);
  EXPECT_EQ(CellAt(LayerImages[1].Data, 40, 1).Ch, ' ') << "the layer keeps its cells";
}

// Positions are bytes: left of column 1 and above row 1 wrap far beyond the
// screen, and the cursor move keeps them on column 80 and row 25.
TEST(DrawRuler, ShouldDrawWrappedTicksOnTheLastColumnAndRow) {
  MenuScreen Screen;
  zConsole::GotoXY(3, 5);
  DrawRuler();
  // From (3, 5), 3 - 4 = -1 and 3 - 9 = -6 wrap to 255 and 250, and both land on column 80, where
  // the mark 9 away is the one left. On the other axis, 5 - 9 = -4 lands on row 25 and 5 - 4 = 1
  // is row 1 itself.
  ExpectMarks(Screen, {{80, 5, "╫"}, {3, 25, "╪"}, {3, 1, "┼"}, {7, 5, "┼"}, {12, 5, "╫"},
                       {3, 9, "┼"}, {3, 14, "╪"}, {3, 5, "┼"}});
}

TEST(DrawRuler, ShouldTakeAwayTheLastCrosshairWhenItMoves) {
  MenuScreen Screen;
  zConsole::GotoXY(40, 12);
  DrawRuler();
  zConsole::GotoXY(10, 20);
  DrawRuler();
  // The second draw takes away the first crosshair's column 40 and row 12 and draws row 20 through
  // the new cursor.
  EXPECT_EQ(Screen.Chars(1, 40, 40), " ");
  EXPECT_EQ(Screen.Chars(12, 1, 5), "     ");
  EXPECT_EQ(Screen.Chars(20, 2, 4), "───");
}

}  // namespace
