/*
 * Tests the cursor keys and line drawing through EditorRig: keys go into the key loop and the
 * result is read from the screen and the current layer. LineCharIndex and NextTabStop are checked
 * against tables of cases; the other tests set the draw mode, character set and attribute through
 * globals, place the cursor, type keys and compare cells, the cursor and Modified. ExpectCells
 * checks every expected cell on both the screen and the layer, so a move that updates only one of
 * them fails.
 */
#include "quiltrix_cursor.h"

#include <gtest/gtest.h>

#include <string>

#include "EditorRig.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zConsole.h"

using namespace quiltrix;
using m_Types::TCharInfo;

namespace {

constexpr char Ch(int Code) { return static_cast<char>(Code); }

struct TExpectedCell {
  int X, Y;
  int Attr;
  char Ch;
};

// Each cell on the screen and in the current layer.
void ExpectCells(std::initializer_list<TExpectedCell> Cells) {
  for (const TExpectedCell& C : Cells) {
    for (const char* Where : {"screen", "layer"}) {
      const TCharInfo Got = std::string(Where) == "screen" ? EditorRig::ScreenCell(C.X, C.Y)
                                                           : EditorRig::LayerCell(C.X, C.Y);
      EXPECT_EQ(int(static_cast<unsigned char>(Got.Ch)), int(static_cast<unsigned char>(C.Ch)))
          << Where << " character at (" << C.X << ", " << C.Y << ")";
      EXPECT_EQ(int(Got.Attr), C.Attr) << Where << " attribute at (" << C.X << ", " << C.Y << ")";
    }
  }
}

TEST(LineCharIndex, ShouldTurnCornersAndKeepStraightPieces) {
  // new move, previous move, line character (0 none)
  struct {
    uint8_t Move, Previous, Index;
  } const Cases[] = {
      {dirLeft, dirLeft, 5},  {dirLeft, dirRight, 5},  {dirLeft, dirDown, 4},  {dirLeft, dirUp, 2},
      {dirRight, dirLeft, 5}, {dirRight, dirRight, 5}, {dirRight, dirDown, 3}, {dirRight, dirUp, 1},
      {dirUp, dirLeft, 3},    {dirUp, dirRight, 4},    {dirUp, dirDown, 6},    {dirUp, dirUp, 6},
      {dirDown, dirLeft, 1},  {dirDown, dirRight, 2},  {dirDown, dirDown, 6},  {dirDown, dirUp, 6},
      {dirLeft, dirNone, 0},  {dirRight, dirNone, 0},  {dirUp, dirNone, 0},    {dirDown, dirNone, 0},
      {dirNone, dirLeft, 0},  {dirUp, 9, 0},
  };
  // The call takes the previous move first, the reverse of the table's column order. Reversing
  // gives the same straight piece as going on (5 across, 6 up or down), and dirNone on either side
  // or an unknown direction such as 9 gives 0.
  for (const auto& Case : Cases)
    EXPECT_EQ(LineCharIndex(Case.Previous, Case.Move), Case.Index)
        << "move " << int(Case.Move) << " after " << int(Case.Previous);
}

class CursorMoves : public ::testing::Test {
 protected:
  EditorRig Rig;
};

TEST_F(CursorMoves, ShouldStayAtEachEdge) {
  struct {
    int X, Y;
    std::string Key;
    int ToX, ToY;
  } const Cases[] = {
      {1, 5, keys::Left, 1, 5},    {80, 5, keys::Right, 80, 5},  {7, 1, keys::Up, 7, 1},
      {7, 25, keys::Down, 7, 25},  {2, 5, keys::Left, 1, 5},     {79, 5, keys::Right, 80, 5},
      {7, 2, keys::Up, 7, 1},      {7, 24, keys::Down, 7, 25},   {40, 5, keys::Home, 1, 5},
      {40, 5, keys::End, 80, 5},   {40, 5, keys::PgUp, 40, 1},   {40, 5, keys::PgDn, 40, 25},
      {40, 5, keys::Enter, 1, 6},  {40, 25, keys::Enter, 1, 25},
  };
  // Each case starts where GoTo puts the cursor, so the cases do not depend on one another; Enter
  // goes to column 1 of the next row and, on row 25, stays on that row.
  for (const auto& Case : Cases) {
    EditorRig::GoTo(Case.X, Case.Y);
    Rig.Keys(Case.Key);
    EXPECT_EQ(EditorRig::Cursor(), "(" + std::to_string(Case.ToX) + ", " + std::to_string(Case.ToY) + ")")
        << "from (" << Case.X << ", " << Case.Y << ")";
  }
  // Normal mode moves draw nothing and change nothing.
  EXPECT_FALSE(Modified);
  EXPECT_EQ(EditorRig::LayerText(1, 5, 80), std::string(80, ' '));
}

TEST_F(CursorMoves, ShouldSetTheDirectionInEveryMode) {
  for (uint8_t Mode : {dmNormal, dmColor, dmLine, dmElite}) {
    DrawMode = Mode;
    EditorRig::GoTo(10, 10);
    // LineDir follows the last arrow in every draw mode, not only in line mode.
    Rig.Keys(keys::Left);
    EXPECT_EQ(LineDir, dirLeft) << "mode " << int(Mode);
    Rig.Keys(keys::Up);
    EXPECT_EQ(LineDir, dirUp) << "mode " << int(Mode);
    Rig.Keys(keys::Right);
    EXPECT_EQ(LineDir, dirRight) << "mode " << int(Mode);
    Rig.Keys(keys::Down);
    EXPECT_EQ(LineDir, dirDown) << "mode " << int(Mode);
  }
}

TEST_F(CursorMoves, ShouldDrawCornersWhereALineTurns) {
  DrawMode = dmLine;
  GrChar.CharSet = 1;
  GrChar.Attr = 0x1E;
  EditorRig::GoTo(10, 5);
  Rig.Keys(keys::Right + keys::Right + keys::Down + keys::Left);
  // Each move draws into the cell it leaves, the piece chosen from the previous move and this one:
  // Right from (10, 5) has no previous move and draws nothing, Right from (11, 5) draws 196, Down
  // from (12, 5) and Left from (12, 6) draw corners, and (11, 6) waits for the next move.
  ExpectCells({
      {10, 5, 0x07, ' '},     // the first move after start-up draws nothing
      {11, 5, 0x1E, Ch(196)},
      {12, 5, 0x1E, Ch(191)},  // turned down
      {12, 6, 0x1E, Ch(217)},  // turned left
      {11, 6, 0x07, ' '},      // the cursor cell
  });
  EXPECT_EQ(EditorRig::Cursor(), "(11, 6)");
  EXPECT_TRUE(Modified);
}

// Down 3, right 8, down 3, left 8, up 3: the last move closes the box onto
// its first corner, which joins the arm the line enters by at once.
TEST_F(CursorMoves, ShouldJoinALineClosedOntoItsFirstCornerWhereItArrives) {
  DrawMode = dmLine;
  GrChar.CharSet = 1;
  EditorRig::GoTo(10, 5);
  using keys::Times;
  Rig.Keys(Times(3, keys::Down) + Times(8, keys::Right) + Times(3, keys::Down) +
           Times(8, keys::Left) + Times(3, keys::Up));
  // (10, 5) plus 3 down is (10, 8), and 8 right, 3 down, 8 left and 3 up return there.
  EXPECT_EQ(EditorRig::Cursor(), "(10, 8)");
  ExpectCells({
      {10, 5, 0x07, ' '},
      {10, 7, 0x07, Ch(179)},
      {10, 8, 0x07, Ch(195)},  // the first corner, now a tee: up, right and down
      {18, 8, 0x07, Ch(191)},
      {18, 11, 0x07, Ch(217)},
      {10, 11, 0x07, Ch(192)},
      {10, 9, 0x07, Ch(179)},
  });
  // Leaving the tee upwards keeps it a tee.
  Rig.Keys(keys::Up);
  ExpectCells({{10, 8, 0x07, Ch(195)}});
}

// The cell a line enters joins it only when it holds a box character and a
// line was drawn in the cell left.
TEST_F(CursorMoves, ShouldJoinTheCellEnteredOnlyWhenItHoldsALine) {
  struct {
    const char* Name;
    uint8_t CharSet;
    int Held;     // the character at (20, 10), entered from below
    int StartY;   // the cursor starts at (20, StartY)
    std::string Keys;
    int Joined;   // at (20, 10) afterwards
  } const Cases[] = {
      {"a horizontal line becomes a tee", 1, 196, 12, keys::Up + keys::Up, 194},
      {"double horizontal, single entering", 1, 205, 12, keys::Up + keys::Up, 209},
      {"double line entering a single corner", 2, 192, 12, keys::Up + keys::Up, 199},
      {"a blank waits for the move that leaves it", 1, ' ', 12, keys::Up + keys::Up, ' '},
      {"nothing drawn by the first move, nothing joined", 1, 196, 11, keys::Up, 196},
      {"the block set has no arms to join", 5, 196, 12, keys::Up + keys::Up, 196},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Each case resets the state so that its first move again has no previous direction.
    ResetEditorState();
    DrawMode = dmLine;
    GrChar.CharSet = Case.CharSet;
    DrawCell(20, 10, 0x07, Ch(Case.Held));
    // From row 12 the first Up draws nothing and the second draws into row 11 and enters (20, 10);
    // from row 11 the only Up draws nothing, so nothing joins.
    EditorRig::GoTo(20, Case.StartY);
    Rig.Keys(Case.Keys);
    EXPECT_EQ(int(static_cast<unsigned char>(EditorRig::LayerCell(20, 10).Ch)), Case.Joined);
    EXPECT_EQ(EditorRig::LayerCell(20, 10).Ch, EditorRig::ScreenCell(20, 10).Ch);
  }
}

TEST_F(CursorMoves, ShouldDrawAStraightPieceWhereALineReverses) {
  DrawMode = dmLine;
  GrChar.CharSet = 2;
  EditorRig::GoTo(10, 5);
  // Down, Down, Up: (10, 6) gets the piece of Down after Down and (10, 7) that of Up after Down,
  // both the straight vertical of set 2.
  Rig.Keys(keys::Down + keys::Down + keys::Up);
  ExpectCells({{10, 6, 0x07, Ch(186)}, {10, 7, 0x07, Ch(186)}});
}

TEST_F(CursorMoves, ShouldJoinALineCrossingAnotherIntoACross) {
  DrawMode = dmLine;
  GrChar.CharSet = 1;
  LayerWriteChar(20, 10, 0x07, Ch(179));
  EditorRig::GoTo(19, 10);
  // The first Right draws nothing; the second draws across (20, 10), which joins the vertical
  // there; the third draws 196 at (21, 10).
  Rig.Keys(keys::Right + keys::Right + keys::Right);
  ExpectCells({{20, 10, 0x07, Ch(197)}, {21, 10, 0x07, Ch(196)}});
}

TEST_F(CursorMoves, ShouldJoinAtTheEdgeWhereTheCursorStays) {
  DrawMode = dmLine;
  GrChar.CharSet = 1;
  EditorRig::GoTo(79, 3);
  // The second Right finds the cursor at column 80; it stays there and the piece lands in its own
  // cell.
  Rig.Keys(keys::Right + keys::Right);
  ExpectCells({{80, 3, 0x07, Ch(196)}});
  EXPECT_EQ(EditorRig::Cursor(), "(80, 3)");
}

// The block set has no box characters to join: they are drawn as they are.
TEST_F(CursorMoves, ShouldDrawTheCharactersOfASetWithoutBoxCharactersAsTheyAre) {
  DrawMode = dmLine;
  GrChar.CharSet = 5;
  LayerWriteChar(12, 5, 0x07, Ch(179));
  EditorRig::GoTo(10, 5);
  // Down from (12, 5) overwrites the 179 there with the set's own character instead of joining it.
  Rig.Keys(keys::Right + keys::Right + keys::Down);
  ExpectCells({{11, 5, 0x07, Ch(220)}, {12, 5, 0x07, Ch(177)}});
}

TEST_F(CursorMoves, ShouldRecolourTheCellReachedInColorMode) {
  DrawMode = dmColor;
  GrChar.Attr = 0x1E;
  LayerWriteChar(1, 3, 0x07, 'A');
  LayerWriteChar(6, 3, 0x07, 'B');
  // What the screen shows over the picture there (a status bar, the ruler)
  // must not get into the picture.
  zConsole::WriteXY(1, 3, 0x70, "Z");
  zConsole::WriteXY(6, 3, 0x70, "Y");
  struct {
    int X;
    std::string Key;
    int CellX;
    char Kept;
  } const Cases[] = {
      {1, keys::Left, 1, 'A'},  // at the edge the cell under the cursor
      {5, keys::Right, 6, 'B'},
  };
  // Modified is cleared for each case so that each must set it again.
  for (const auto& Case : Cases) {
    Modified = false;
    EditorRig::GoTo(Case.X, 3);
    Rig.Keys(Case.Key);
    // The characters kept are the layer's 'A' and 'B', not the 'Z' and 'Y' written only to the
    // screen.
    ExpectCells({{Case.CellX, 3, 0x1E, Case.Kept}});
    EXPECT_TRUE(Modified);
  }
}

TEST_F(CursorMoves, ShouldRecolourThePassedCellsOfHomeAndEndInColorMode) {
  DrawMode = dmColor;
  GrChar.Attr = 0x4F;
  LayerWriteStr(1, 2, 0x07, std::string(80, 'x'));
  EditorRig::GoTo(5, 2);
  Rig.Keys(keys::Home);
  // Home from column 5 recolours columns 1 to 5, the start included; End from 77 recolours 77 to
  // 80 and keeps each character.
  for (int X = 1; X <= 80; ++X)
    EXPECT_EQ(EditorRig::LayerCell(X, 2).Attr, X <= 5 ? 0x4F : 0x07) << "Home, column " << X;
  LayerWriteStr(1, 2, 0x07, std::string(80, 'x'));
  EditorRig::GoTo(77, 2);
  Rig.Keys(keys::End);
  for (int X = 1; X <= 80; ++X) {
    EXPECT_EQ(EditorRig::LayerCell(X, 2).Attr, X >= 77 ? 0x4F : 0x07) << "End, column " << X;
    EXPECT_EQ(EditorRig::LayerCell(X, 2).Ch, 'x') << "End, column " << X;
  }
}

TEST_F(CursorMoves, ShouldBlankTheCellLeftOnBackspace) {
  GrChar.Attr = 0x2A;
  LayerWriteStr(1, 4, 0x07, "abc");
  // Copies the layer to the screen so that the untouched 'c' is on both where ExpectCells looks.
  zConsole::RestoreScreen(LayerImages[CurLayer]);
  EditorRig::GoTo(3, 4);
  Rig.Keys(keys::Backspace);
  ExpectCells({{2, 4, 0x2A, ' '}, {3, 4, 0x07, 'c'}});
  EXPECT_EQ(EditorRig::Cursor(), "(2, 4)");
  EXPECT_TRUE(Modified);
  // At column 1 the cursor stays and its own cell is blanked.
  EditorRig::GoTo(1, 4);
  Rig.Keys(keys::Backspace);
  ExpectCells({{1, 4, 0x2A, ' '}});
  EXPECT_EQ(EditorRig::Cursor(), "(1, 4)");
}

TEST_F(CursorMoves, ShouldToggleInsertModeWithIns) {
  Rig.Keys(keys::Ins);
  EXPECT_TRUE(GrChar.Insert);
  Rig.Keys(keys::Ins);
  EXPECT_FALSE(GrChar.Insert);
}

TEST_F(CursorMoves, ShouldClearOnlyTheCellsOfTheRectangleOnThePicture) {
  GrChar.Attr = 0x30;
  for (int Y = 1; Y <= 25; ++Y) LayerWriteStr(1, static_cast<uint8_t>(Y), 0x07, std::string(80, '#'));
  zConsole::RestoreScreen(LayerImages[CurLayer]);
  ClearRect(5, 3, 4, 3);  // X1 > X2: nothing
  ClearRect(9, 9, 9, 8);  // Y1 > Y2: nothing
  // Rectangles are clipped to the picture: this one keeps columns 1 to 2 of rows 24 to 25, 4
  // cells, and the next one columns 79 to 80 of row 1, 2 cells.
  ClearRect(-2, 24, 2, 30);
  ClearRect(79, 1, 200, 1);
  int Blanks = 0;
  for (int Y = 1; Y <= 25; ++Y)
    for (int X = 1; X <= 80; ++X) {
      const bool Cleared = (X <= 2 && Y >= 24) || (X >= 79 && Y == 1);
      const TCharInfo Want = Cleared ? TCharInfo{0x30, ' '} : TCharInfo{0x07, '#'};
      for (const TCharInfo Got : {EditorRig::ScreenCell(X, Y), EditorRig::LayerCell(X, Y)}) {
        if (Got.Ch != Want.Ch || Got.Attr != Want.Attr) ADD_FAILURE() << "cell (" << X << ", " << Y << ")";
        Blanks += Got.Ch == ' ';
      }
    }
  // 6 cleared cells, each counted once on the screen and once in the layer.
  EXPECT_EQ(Blanks, 2 * 6);
}

TEST(NextTabStop, ShouldGoToTheNextStopOfTheRuler) {
  std::string Ruler;
  while (Ruler.size() < 80) Ruler += "---X";
  const std::string Single = std::string(9, '-') + "X";
  struct {
    const char* Name;
    const std::string& Ruler;
    // LastTab is the stop the previous Tab reached: a cursor on a stop other than LastTab stays
    // there (8 with LastTab 4 gives 8), one on LastTab goes on to the next; past the last stop or
    // the ruler's end the search wraps to the first, and a ruler with no 'X' gives 0.
    int X, LastTab, Stop;
  } const Cases[] = {
      {"from column 1", Ruler, 1, 1, 4},
      {"from a stop just reached", Ruler, 4, 4, 8},
      {"from the last stop, wrapping", Ruler, 80, 80, 4},
      {"a stop reached by other keys", Ruler, 8, 4, 8},
      {"between stops", Ruler, 9, 4, 12},
      {"past the ruler's end, wrapping", Single, 11, 1, 10},
      {"the one stop, again", Single, 10, 10, 10},
      {"no stop", std::string(80, '-'), 5, 1, 0},
      {"an empty ruler", std::string(), 5, 1, 0},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(NextTabStop(Case.Ruler, uint8_t(Case.X), uint8_t(Case.LastTab)), Case.Stop) << Case.Name;
}

TEST_F(CursorMoves, ShouldStepThroughTheDefaultRulerWithTab) {
  EditorRig::GoTo(1, 7);
  std::string Stops;
  for (int I = 0; I < 21; ++I) {
    Rig.Keys(keys::Tab);
    Stops += std::to_string(zConsole::WhereX()) + " ";
  }
  // The 21st Tab wraps from 80 back to 4, and the row never changes.
  EXPECT_EQ(Stops, "4 8 12 16 20 24 28 32 36 40 44 48 52 56 60 64 68 72 76 80 4 ");
  EXPECT_EQ(zConsole::WhereY(), 7);
  // A stop reached by the arrows is kept once, then left.
  EditorRig::GoTo(7, 7);
  // Right reaches the stop at 8; Tab keeps it once and records it in LastTabCol, so the next Tab
  // leaves for 12.
  Rig.Keys(keys::Right + keys::Tab);
  EXPECT_EQ(EditorRig::Cursor(), "(8, 7)");
  EXPECT_EQ(LastTabCol, 8);
  Rig.Keys(keys::Tab);
  EXPECT_EQ(EditorRig::Cursor(), "(12, 7)");
  EXPECT_EQ(EditorRig::LayerText(1, 7, 80), std::string(80, ' ')) << "Tab writes nothing";
}

TEST_F(CursorMoves, ShouldNotMoveOnTabWithARulerWithoutStops) {
  Settings.TabRuler = std::string(80, '-');
  EditorRig::GoTo(5, 7);
  Rig.Keys(keys::Tab);
  EXPECT_EQ(EditorRig::Cursor(), "(5, 7)");
  // With no stop the cursor stays where it is and LastTabCol is left at 1.
  EXPECT_EQ(LastTabCol, 1);
}

}  // namespace
