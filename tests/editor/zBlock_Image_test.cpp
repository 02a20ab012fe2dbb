/*
 * Tests the block commands that work on a console image: ordering and clipping a selection,
 * erasing, the 3-D button, framing with a character set, the fill modes, mirroring, lines,
 * circles, dropping a block and previewing it. Most tests are tables run by RunCases, which starts
 * each case from a fresh Sample picture, applies one command to one selection, and compares a 7 by
 * 6 window of characters and attributes with expected pictures. Each picture string is one row
 * with one letter per cell, and attributes appear as the letters the Colours table gives them.
 * Every case also checks that nothing outside that window changed, so a command that writes beyond
 * its selection fails even when the window looks right.
 */
#include "zBlock_Image.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScreenKeys.h"
#include "quiltrix_charsets.h"
#include "zBlock_TestRig.h"

using namespace zBlock;
using namespace BlockRig;

namespace {

using TImageCommand = std::function<void(TConsoleImageRec&, const TBlock&)>;

// One table row: a name for failure messages, a selection whose corners may be given in either
// order, the command, and the expected character and attribute pictures.
struct ImageCase {
  const char* Name;
  TBlock Sel;
  TImageCommand Command;
  std::vector<std::string> Chars;  // columns 1-7, rows 1-6
  std::vector<std::string> Attrs;
};

// Each case gets its own copy of Sample, so one case's writes never carry into the next; Before
// keeps the untouched copy for the outside check.
void RunCases(const std::vector<ImageCase>& Cases) {
  for (const ImageCase& C : Cases) {
    TConsoleImageRec Image = Sample();
    const TConsoleImageRec Before = Image;
    C.Command(Image, C.Sel);
    ExpectPicture(C.Chars, CharPicture(Image, 1, 1, 7, 6), C.Name);
    ExpectPicture(C.Attrs, AttrPicture(Image, 1, 1, 7, 6, Colours), C.Name);
    // DifferencesOutside returns an empty string only when every cell outside columns 1-7, rows
    // 1-6 matches Before.
    EXPECT_EQ(DifferencesOutside(Image, Before, 1, 1, 7, 6), "") << C.Name << ": outside";
  }
}

// OrderedBlock sorts each axis on its own: {9, 7, 3, 2} gives X from 3 to 9 and Y from 2 to 7.
// BlockOnScreen also clips to the 80 by 25 screen: {90, 30, 70, 0} orders to 70..90 and 0..30,
// then clips to 70..80 and 1..25.
TEST(BlockImage, ShouldOrderTheCornersOfASelection) {
  const TBlock Backwards = OrderedBlock({9, 7, 3, 2});
  EXPECT_EQ(Backwards.X1, 3);
  EXPECT_EQ(Backwards.Y1, 2);
  EXPECT_EQ(Backwards.X2, 9);
  EXPECT_EQ(Backwards.Y2, 7);
  TBlock Cut;
  // ASSERT rather than EXPECT, so Cut is not read when clipping reports failure.
  ASSERT_TRUE(BlockOnScreen({90, 30, 70, 0}, Cut));
  EXPECT_EQ(Cut.X1, 70);
  EXPECT_EQ(Cut.Y1, 1);
  EXPECT_EQ(Cut.X2, 80);
  EXPECT_EQ(Cut.Y2, 25);
  // A block wholly off the screen, starting at column 81 or at row 26, gives false.
  EXPECT_FALSE(BlockOnScreen({81, 1, 90, 5}, Cut));
  EXPECT_FALSE(BlockOnScreen({1, 26, 5, 40}, Cut));
}

// Erased cells get blank characters and change attribute, while the cells around the selection
// keep theirs; the reversed selection must give the same result as the ordered one.
TEST(BlockImage, ShouldEraseTheRectangle) {
  RunCases({
      {"two rows", {3, 2, 5, 3}, BlockErase,
       {".......", ".a   e.", ".f   j.", ".klmno.", ".pqrst.", "......."},
       {".......", ".c...c.", ".c...c.", ".yyyyy.", ".yyyyy.", "......."}},
      {"drawn backwards", {5, 3, 3, 2}, BlockErase,
       {".......", ".a   e.", ".f   j.", ".klmno.", ".pqrst.", "......."},
       {".......", ".c...c.", ".c...c.", ".yyyyy.", ".yyyyy.", "......."}},
      {"one cell", {4, 4, 4, 4}, BlockErase,
       {".......", ".abcde.", ".fghij.", ".kl no.", ".pqrst.", "......."},
       {".......", ".ccccc.", ".ccccc.", ".yy.yy.", ".yyyyy.", "......."}},
  });
}

// The left column and top row take the W attribute and the right column and bottom row take D,
// with a blank b-coloured inside. One row shows the bottom row's pattern, and one column shows the
// right column's.
TEST(BlockImage, ShouldDrawAButtonWithItsCornersAndAGreyInside) {
  RunCases({
      {"four by four", {2, 2, 5, 5}, Block3D,
       {".......", ".█▀▀▄e.", ".█  █j.", ".█  █o.", ".▀▄▄█t.", "......."},
       {".......", ".WWWDc.", ".WbbDc.", ".WbbDy.", ".WDDDy.", "......."}},
      {"drawn backwards", {5, 5, 2, 2}, Block3D,
       {".......", ".█▀▀▄e.", ".█  █j.", ".█  █o.", ".▀▄▄█t.", "......."},
       {".......", ".WWWDc.", ".WbbDc.", ".WbbDy.", ".WDDDy.", "......."}},
      // The last write wins: the bottom-right corner.
      {"one cell", {3, 3, 3, 3}, Block3D,
       {".......", ".abcde.", ".f█hij.", ".klmno.", ".pqrst.", "......."},
       {".......", ".ccccc.", ".cDccc.", ".yyyyy.", ".yyyyy.", "......."}},
      {"one row", {2, 3, 5, 3}, Block3D,
       {".......", ".abcde.", ".▀▄▄█j.", ".klmno.", ".pqrst.", "......."},
       {".......", ".ccccc.", ".WDDDc.", ".yyyyy.", ".yyyyy.", "......."}},
      {"one column", {3, 2, 3, 4}, Block3D,
       {".......", ".a▄cde.", ".f█hij.", ".k█mno.", ".pqrst.", "......."},
       {".......", ".cDccc.", ".cDccc.", ".yDyyy.", ".yyyyy.", "......."}},
  });
}

// Character sets are numbered from 1, so set N is element N - 1 of DefaultCharSets, copied into a
// string.
std::string SetOf(int Set) {
  const auto& Chars = quiltrix::DefaultCharSets[Set - 1];
  return std::string(Chars.begin(), Chars.end());
}

// Binds the set number so the table can name it; the number is also passed as the set byte, and
// the frame attribute is 0x4C, which shows as r.
TImageCommand BoxOf(int Set) {
  return [Set](TConsoleImageRec& Image, const TBlock& Sel) {
    BlockBox(Image, Sel, SetOf(Set), static_cast<uint8_t>(Set), 0x4C);
  };
}

// Only the perimeter changes: the inside cells keep both their characters and their attributes.
TEST(BlockImage, ShouldFrameWithTheCharacterSetsLines) {
  RunCases({
      {"set 1", {2, 2, 5, 4}, BoxOf(1),
       {".......", ".┌──┐e.", ".│gh│j.", ".└──┘o.", ".pqrst.", "......."},
       {".......", ".rrrrc.", ".rccrc.", ".rrrry.", ".yyyyy.", "......."}},
      {"set 2, drawn backwards", {5, 4, 2, 2}, BoxOf(2),
       {".......", ".╔══╗e.", ".║gh║j.", ".╚══╝o.", ".pqrst.", "......."},
       {".......", ".rrrrc.", ".rccrc.", ".rrrry.", ".yyyyy.", "......."}},
      // The shades: half blocks on every side, full blocks at the corners.
      {"set 5", {2, 2, 5, 4}, BoxOf(5),
       {".......", ".█▀▀█e.", ".▌gh▐j.", ".█▄▄█o.", ".pqrst.", "......."},
       {".......", ".rrrrc.", ".rccrc.", ".rrrry.", ".yyyyy.", "......."}},
      // Set 10 takes the positions of set 1: corners 1-4, edges 5 and 6.
      {"set 10", {2, 2, 5, 4}, BoxOf(10),
       {".......", ".Φ££Θe.", ".¥gh¥j.", ".Ω££¢o.", ".pqrst.", "......."},
       {".......", ".rrrrc.", ".rccrc.", ".rrrry.", ".yyyyy.", "......."}},
      {"one cell: the bottom-right corner", {3, 3, 3, 3}, BoxOf(1),
       {".......", ".abcde.", ".f┘hij.", ".klmno.", ".pqrst.", "......."},
       {".......", ".ccccc.", ".crccc.", ".yyyyy.", ".yyyyy.", "......."}},
  });
}

// An empty set string still draws the frame, with blanks, and leaves the inside cell g in place.
TEST(BlockImage, ShouldFrameWithBlanksWhereTheSetHasNoCharacters) {
  TConsoleImageRec Image = Sample();
  BlockBox(Image, {2, 2, 4, 4}, "", 1, 0x4C);
  ExpectPicture({".......", ".   de.", ". g ij.", ".   no."}, CharPicture(Image, 1, 1, 7, 4),
                "no set");
}

// The fill attribute is always $07, which the pictures below show as a dot.
TImageCommand FillOf(uint8_t Mode, char Ch) {
  return [Mode, Ch](TConsoleImageRec& Image, const TBlock& Sel) {
    FillBlock(Image, Sel, Mode, 0x07, Ch);
  };
}

// The yellow rows hold $9E; the fill attribute is $07.
TEST(BlockImage, ShouldFillByEachMode) {
  // Mode 6 is outside the known modes and, like fmNone, must leave the picture exactly as it was.
  RunCases({
      {"no mode", {2, 4, 4, 5}, FillOf(fmNone, '#'), SampleChars, SampleAttrs},
      {"an unknown mode", {2, 4, 4, 5}, FillOf(6, '#'), SampleChars, SampleAttrs},
      {"Attribute", {2, 4, 4, 5}, FillOf(fmAttribute, '#'),
       SampleChars,
       {".......", ".ccccc.", ".ccccc.", "....yy.", "....yy.", "......."}},
      // $9E keeps its background and blink: $97.
      {"ForeGround", {2, 4, 4, 5}, FillOf(fmForeground, '#'),
       SampleChars,
       {".......", ".ccccc.", ".ccccc.", ".gggyy.", ".gggyy.", "......."}},
      // $9E keeps its foreground: $0E.
      {"BackGround", {4, 5, 2, 4}, FillOf(fmBackground, '#'),
       SampleChars,
       {".......", ".ccccc.", ".ccccc.", ".eeeyy.", ".eeeyy.", "......."}},
      {"Character", {2, 4, 4, 5}, FillOf(fmCharacter, '#'),
       {".......", ".abcde.", ".fghij.", ".###no.", ".###st.", "......."},
       SampleAttrs},
      {"Chr.And Atr.", {2, 4, 4, 5}, FillOf(fmCharAndAttr, '#'),
       {".......", ".abcde.", ".fghij.", ".###no.", ".###st.", "......."},
       {".......", ".ccccc.", ".ccccc.", "....yy.", "....yy.", "......."}},
      {"one cell", {6, 2, 6, 2}, FillOf(fmCharAndAttr, '#'),
       {".......", ".abcd#.", ".fghij.", ".klmno.", ".pqrst.", "......."},
       {".......", ".cccc..", ".ccccc.", ".yyyyy.", ".yyyyy.", "......."}},
  });
}

// Mirroring moves whole cells, character and attribute together; the left-to-right attributes do
// not change only because each row of Sample has one colour.
TEST(BlockImage, ShouldMirrorWholeCells) {
  RunCases({
      {"left to right", {2, 3, 6, 4}, BlockFlipX,
       {".......", ".abcde.", ".jihgf.", ".onmlk.", ".pqrst.", "......."},
       SampleAttrs},
      {"left to right, drawn backwards", {6, 4, 2, 3}, BlockFlipX,
       {".......", ".abcde.", ".jihgf.", ".onmlk.", ".pqrst.", "......."},
       SampleAttrs},
      // The colours travel with their characters.
      {"top to bottom", {2, 2, 3, 5}, BlockFlipY,
       {".......", ".pqcde.", ".klhij.", ".fgmno.", ".abrst.", "......."},
       {".......", ".yyccc.", ".yyccc.", ".ccyyy.", ".ccyyy.", "......."}},
      {"top to bottom, drawn backwards", {3, 5, 2, 2}, BlockFlipY,
       {".......", ".pqcde.", ".klhij.", ".fgmno.", ".abrst.", "......."},
       {".......", ".yyccc.", ".yyccc.", ".ccyyy.", ".ccyyy.", "......."}},
      {"one cell left to right", {4, 4, 4, 4}, BlockFlipX, SampleChars, SampleAttrs},
      {"one cell top to bottom", {4, 4, 4, 4}, BlockFlipY, SampleChars, SampleAttrs},
  });
}

// The endpoints are kept as given, not ordered, because the path a line takes depends on which end
// it starts from.
struct LineCase {
  const char* Name;
  int X1, Y1, X2, Y2;
  std::vector<std::string> Picture;  // columns 1-8, rows 1-6
};

// The down-right and up-left cases join the same two points yet mark different cells, so the
// direction of drawing is part of the expected result.
TEST(BlockImage, ShouldDrawLinesCellByCell) {
  const LineCase Cases[] = {
      {"down-right, shallow", 2, 2, 6, 4,
       {"........", ".*......", "..**....", "....**..", "........", "........"}},
      {"up-right, shallow: the other diagonal", 2, 4, 6, 2,
       {"........", "....**..", "..**....", ".*......", "........", "........"}},
      {"up-left, shallow", 6, 4, 2, 2,
       {"........", ".**.....", "...**...", ".....*..", "........", "........"}},
      {"down, steep", 3, 1, 4, 6,
       {"..*.....", "..*.....", "..*.....", "...*....", "...*....", "...*...."}},
      {"horizontal", 2, 3, 7, 3,
       {"........", "........", ".******.", "........", "........", "........"}},
      {"one point", 4, 4, 4, 4,
       {"........", "........", "........", "...*....", "........", "........"}},
  };
  for (const LineCase& C : Cases) {
    TConsoleImageRec Image = FilledImage('.', Grey);
    DrawImageLine(C.X1, C.Y1, C.X2, C.Y2, 0x4C, Image, '*');
    ExpectPicture(C.Picture, CharPicture(Image, 1, 1, 8, 6), C.Name);
    // The starting cell must carry the line's attribute as well as its character.
    EXPECT_EQ(m_Types::CellAt(Image.Data, C.X1, C.Y1).Attr, 0x4C) << C.Name;
  }
}

TEST(BlockImage, ShouldDrawTheStretchedCircle) {
  TConsoleImageRec Image = FilledImage(' ', Grey);
  BlockCircle(20, 2, 30, 9, 0x4C, Image, 'o');
  // Radius 5 about (25, 7); a cell the curve crosses in one step keeps ".".
  ExpectPicture(
      {
          "        .oooo.        ",
          "    ooooo    ooooo    ",
          "  ooo            ooo  ",
          "oo.                .oo",
          "o                    o",
          "o                    o",
          "o                    o",
          "o                    o",
          "ooo                .oo",
          "  ooo            ooo  ",
          "    ooooo    ooooo    ",
          "        ooooo.        ",
      },
      CharPicture(Image, 14, 1, 35, 12), "circle");
  // A cell on the curve at column 14 carries the drawing attribute, and row 13 stays blank across
  // all 80 columns, so nothing is drawn below the curve.
  EXPECT_EQ(m_Types::CellAt(Image.Data, 14, 5).Attr, 0x4C);
  EXPECT_EQ(CharRow(Image, 13, 1, 80), std::string(80, ' '));
}

// Drawn leftwards the radius is negative: the centre lies up and left of
// the anchor, and the curve is the first one turned half round.
TEST(BlockImage, ShouldDrawACircleFromTheCornersAsTheyAre) {
  TConsoleImageRec Image = FilledImage(' ', Grey);
  BlockCircle(30, 12, 20, 1, 0x4C, Image, 'o');
  ExpectPicture(
      {
          "        .ooooo        ",
          "    ooooo    ooooo    ",
          "  ooo            ooo  ",
          "oo.                ooo",
          "o                    o",
          "o                    o",
          "o                    o",
          "o                    o",
          "oo.                .oo",
          "  ooo            ooo  ",
          "    ooooo    ooooo    ",
          "        .oooo.        ",
      },
      CharPicture(Image, 14, 1, 35, 12), "circle drawn leftwards");
  // As above, nothing reaches row 13.
  EXPECT_EQ(CharRow(Image, 13, 1, 80), std::string(80, ' '));
}

// The part of a circle on the screen is the same part of that circle drawn
// whole further in.
TEST(BlockImage, ShouldDrawOnlyTheVisiblePartOfACircle) {
  // The shift moves the whole circle onto the screen, so Whole shows every cell that Cut could
  // only partly draw.
  constexpr int ShiftX = 30, ShiftY = 3;
  TConsoleImageRec Cut = FilledImage(' ', Grey);
  TConsoleImageRec Whole = FilledImage(' ', Grey);
  // Radius 10 about (11, 11): columns -11..33 and rows 0..21.
  BlockCircle(1, 1, 21, 1, 0x4C, Cut, 'o');
  BlockCircle(1 + ShiftX, 1 + ShiftY, 21 + ShiftX, 1, 0x4C, Whole, 'o');
  // Cell (X, Y) of the clipped circle must match cell (X + 30, Y + 3) of the whole one.
  for (int Y = 1; Y <= 22; ++Y)
    for (int X = 1; X <= 50; ++X)
      EXPECT_EQ(m_Types::CellAt(Cut.Data, X, Y).Ch,
                m_Types::CellAt(Whole.Data, X + ShiftX, Y + ShiftY).Ch)
          << "(" << X << ", " << Y << ")";
  // Counting the drawn cells guards against both images being blank, which would make the
  // comparison above pass with nothing drawn.
  int Drawn = 0;
  for (int Y = 1; Y <= 22; ++Y)
    for (int X = 1; X <= 50; ++X)
      if (m_Types::CellAt(Cut.Data, X, Y).Ch != ' ') ++Drawn;
  EXPECT_GT(Drawn, 50);
  // Rows 26-50 are untouched.
  TConsoleImageRec Blank = FilledImage(' ', Grey);
  // Rows 1-25 of Cut are blanked, so any difference from Blank that remains can only lie in rows
  // 26-50.
  for (int Y = 1; Y <= 25; ++Y)
    for (int X = 1; X <= 80; ++X) m_Types::CellAt(Cut.Data, X, Y) = {Grey, ' '};
  EXPECT_EQ(Differences(Cut, Blank), "") << "rows 26-50";
}

// From corners (2, 2) and (8, 8) the curve spans seven columns and seven rows; unlike BlockCircle
// it is not widened.
TEST(BlockImage, ShouldDrawTheMidpointCircleWithoutStretching) {
  TConsoleImageRec Image = FilledImage('.', Grey);
  BlockMidpointCircle(2, 2, 8, 8, 0x4C, Image, '*');
  // Radius 3 about (5, 5).
  ExpectPicture(
      {
          ".........",
          "....*....",
          "...*.*...",
          "..*...*..",
          ".*.....*.",
          "..*...*..",
          "...*.*...",
          "....*....",
          ".........",
      },
      CharPicture(Image, 1, 1, 9, 9), "midpoint circle");
}

TEST(BlockImage, ShouldWriteOnlyCharactersInTheDraft) {
  TConsoleImageRec Image = FilledImage('.', Grey);
  BlockCircleDraft(10, 5, 20, Image);
  // Radius 5: a star at (15, 5), then from i = 10 one row up per column,
  // from (20, 9) until the walk leaves the top of the screen.
  std::vector<std::string> Expected(9, std::string(30, '.'));
  // Expected is zero-based, so screen cell (15, 5) is row 4, column 14.
  Expected[4][14] = '*';
  // K from 0 to 8 marks (20 + K, 9 - K), from (20, 9) up to (28, 1).
  for (int K = 0; K <= 8; ++K) Expected[8 - K][19 + K] = '*';
  ExpectPicture(Expected, CharPicture(Image, 1, 1, 30, 9), "draft");
  // The draft changes characters only: every attribute on the screen is still Grey.
  for (int Y = 1; Y <= 25; ++Y)
    for (int X = 1; X <= 80; ++X) EXPECT_EQ(m_Types::CellAt(Image.Data, X, Y).Attr, Grey);
}

// Selections and shapes that reach past the screen: rows 26-50 and the
// cells beside the screen stay untouched (the sanitizers see any write
// past the image).
TEST(BlockImage, ShouldWriteOnlyCellsOnTheScreen) {
  // The selection runs from 0 to 200 on both axes, well past the 80 by 25 screen; commands that
  // take no selection ignore it and draw their own shapes, which reach past the screen.
  const TBlock Past = {0, 0, 200, 200};
  const std::pair<const char*, TImageCommand> Commands[] = {
      {"erase", BlockErase},
      {"3-D", Block3D},
      {"box", BoxOf(1)},
      {"fill", FillOf(fmCharAndAttr, '#')},
      {"flip X", BlockFlipX},
      {"flip Y", BlockFlipY},
      {"line",
       [](TConsoleImageRec& I, const TBlock&) { DrawImageLine(-50, -20, 200, 90, 1, I, '#'); }},
      {"circle",
       [](TConsoleImageRec& I, const TBlock&) { BlockCircle(-40, -40, 120, 0, 1, I, '#'); }},
      {"midpoint circle",
       [](TConsoleImageRec& I, const TBlock&) {
         BlockMidpointCircle(-40, -40, 120, 120, 1, I, '#');
       }},
      {"draft", [](TConsoleImageRec& I, const TBlock&) { BlockCircleDraft(-40, 20, 120, I); }},
      {"drop",
       [](TConsoleImageRec& I, const TBlock& S) {
         // The drop takes Sample as its source and aims at {70, 20, 0, 0}, a destination that
         // reaches off the screen.
         DropBlock(I, Sample(), S, {70, 20, 0, 0}, false);
       }},
  };
  for (const auto& [Name, Command] : Commands) {
    TConsoleImageRec Image = FilledImage('.', Grey);
    Command(Image, Past);
    // Only rows 26-50 are checked here.
    for (int Y = 26; Y <= 50; ++Y)
      EXPECT_EQ(CharRow(Image, Y, 1, 80), std::string(80, '.')) << Name << ", row " << Y;
  }
}

TEST(BlockImage, ShouldDropTheSourceCellsOverOrUnder) {
  TConsoleImageRec Source = FilledImage(' ', Grey);
  // The source block is "ab" over "cd" at columns 2-3, rows 2-3, in Cyan.
  PutRows(Source, 2, 2, {"ab", "cd"}, Cyan);
  struct DropCase {
    const char* Name;
    bool Under;
    std::vector<std::string> Chars;  // columns 1-6, rows 1-4
    std::vector<std::string> Attrs;
  };
  const DropCase Cases[] = {
      {"over", false,
       {"      ", " ab   ", " cdab ", "   cd "},
       {"......", ".cc...", ".cccc.", "...cc."}},
      // A blank and a #0 take the block; "X" stays.
      {"under", true,
       {"      ", " ab   ", " cdXb ", "   cd "},
       {"......", ".cc...", ".ccrc.", "...cc."}},
  };
  for (const DropCase& C : Cases) {
    TConsoleImageRec Result = Source;
    // Two cells in the drop area are set up ahead of the drop: a letter X, and a #0 character,
    // both with attribute 0x4C.
    m_Types::CellAt(Result.Data, 4, 3) = {0x4C, 'X'};
    m_Types::CellAt(Result.Data, 5, 3) = {0x4C, 0};
    // The 2 by 2 block from (2, 2) lands at columns 4-5, rows 3-4; drawn over, it replaces both
    // planted cells.
    DropBlock(Result, Source, {2, 2, 3, 3}, {4, 3, 5, 4}, C.Under);
    ExpectPicture(C.Chars, CharPicture(Result, 1, 1, 6, 4), C.Name);
    ExpectPicture(C.Attrs, AttrPicture(Result, 1, 1, 6, 4, Colours), C.Name);
  }
}

// The drop reads the source as it was, also where the block overlaps it.
TEST(BlockImage, ShouldDropFromTheSourceCopyWhereTheBlockOverlapsIt) {
  // "abc" sits at columns 2-4 and is dropped one column right, onto columns 3-5. Copying within
  // Result from left to right would spread the a and give " aaaa "; reading Source gives " aabc ".
  TConsoleImageRec Source = FilledImage(' ', Grey);
  PutRows(Source, 2, 2, {"abc"}, Cyan);
  TConsoleImageRec Result = Source;
  DropBlock(Result, Source, {2, 2, 4, 2}, {3, 2, 5, 2}, false);
  EXPECT_EQ(CharRow(Result, 2, 1, 6), " aabc ");
}

// BlockPreview returns a new image. Without pasting it recolours the selection to b and keeps its
// characters; when pasting it shows the cells of Orig, taken from Image, at Sel.
TEST(BlockImage, ShouldPreviewTheSelectionOrTheFloatingBlock) {
  const TConsoleImageRec Image = Sample();
  struct PreviewCase {
    const char* Name;
    TBlock Sel;
    TBlock Orig;
    bool Pasting;
    bool Under;
    std::vector<std::string> Chars;  // columns 1-7, rows 1-6
    std::vector<std::string> Attrs;
  };
  // The selection case gives its corners backwards, {4, 3, 2, 2}, and still colours columns 2-4,
  // rows 2-3.
  const PreviewCase Cases[] = {
      {"selection", {4, 3, 2, 2}, {}, false, false,
       {".......", ".abcde.", ".fghij.", ".klmno.", ".pqrst.", "....  ."},
       {".......", ".bbbcc.", ".bbbcc.", ".yyyyy.", ".yyyyy.", "......."}},
      {"block over the picture", {3, 4, 4, 5}, {2, 2, 3, 3}, true, false,
       {".......", ".abcde.", ".fghij.", ".kabno.", ".pfgst.", "....  ."},
       {".......", ".ccccc.", ".ccccc.", ".ybbyy.", ".ybbyy.", "......."}},
      // Under: only the empty cells, (5, 6) and (6, 6), show the block's
      // characters.
      {"block under the picture", {5, 5, 6, 6}, {2, 2, 3, 3}, true, true,
       {".......", ".abcde.", ".fghij.", ".klmno.", ".pqrst.", "....fg."},
       {".......", ".ccccc.", ".ccccc.", ".yyyyy.", ".yyybb.", "....bb."}},
  };
  for (const PreviewCase& C : Cases) {
    TConsoleImageRec Shown = Image;
    // Empty cells for the block to show through: a blank and a #0.
    m_Types::CellAt(Shown.Data, 5, 6) = {Grey, ' '};
    m_Types::CellAt(Shown.Data, 6, 6) = {Grey, 0};
    // The preview is built from Shown, which is why row 6 shows its two blanks, and the block is
    // read from Image.
    const TConsoleImageRec Preview = BlockPreview(Shown, Image, C.Sel, C.Orig, C.Pasting, C.Under);
    ExpectPicture(C.Chars, CharPicture(Preview, 1, 1, 7, 6), C.Name);
    ExpectPicture(C.Attrs, AttrPicture(Preview, 1, 1, 7, 6, Colours), C.Name);
  }
}

}  // namespace
