/*
 * Tests block mode by queuing a key script in ScreenKeys, placing the console cursor and calling
 * BlockMode on a copy of an image. Each run records the return value, whether the keys ran out,
 * the edited image and where the cursor ended. Table-driven cases compare a small corner of the
 * image as character and attribute pictures, then check that nothing outside that corner changed.
 * Other tests check the painted screen, the preview prompt, loading box characters, and that
 * extended keys start no command. ResetBlockState comes before each run so that a selection or
 * saved setting from one case cannot reach the next.
 */
#include "zBlock_Mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenKeys.h"
#include "zBlock_Image.h"
#include "zBlock_TestRig.h"

using namespace zBlock;
using namespace BlockRig;

namespace {

// The legend Colours maps 0x4C to 'r', so cells drawn in this attribute show as 'r' in attribute
// pictures, as in the box and "Attribute" fill cases.
constexpr uint8_t DrawAttr = 0x4C;

// Picks "*" in the character picker, which starts on the blank (32).
const std::string PickStar = Times(10, Right) + Enter;

// RanOut is true when BlockMode asked for more keys than were queued, so the script did not end
// the mode by itself.
struct TModeRun {
  bool Result = false;
  TConsoleImageRec Image{};
  bool RanOut = false;
  uint8_t CursorX = 0;
  uint8_t CursorY = 0;
};

// Block mode from the cursor at (X, Y) on Start, with Keys typed.
TModeRun RunBlockMode(const std::string& Keys, uint8_t X, uint8_t Y,
                      const TConsoleImageRec& Start = Sample(), uint8_t CharSet = 1) {
  // The keys are queued and the cursor placed before BlockMode starts, because it anchors the
  // selection at the cursor. Start is copied into Run.Image, so Sample() stays whole for the later
  // comparisons.
  ScreenKeys Rig;
  ResetBlockState();
  Rig.Press(Keys);
  zConsole::GotoXY(X, Y);
  TModeRun Run;
  Run.Image = Start;
  Run.Result = BlockMode(Run.Image, DrawAttr, CharSet);
  Run.RanOut = Rig.RanOutOfKeys();
  Run.CursorX = zConsole::WhereX();
  Run.CursorY = zConsole::WhereY();
  return Run;
}

// Result is what BlockMode returns: false when Esc leaves without running a command.
struct ModeCase {
  const char* Name;
  uint8_t X, Y;  // the cursor when block mode starts
  std::string Keys;
  bool Result;
  std::vector<std::string> Chars;  // columns 1-7, rows 1-6
  std::vector<std::string> Attrs;
};

// Every case starts from Sample(). DifferencesOutside blanks the 7 x 6 corner in both images, so
// only changes beyond it are reported, and an empty string means none.
void RunCases(const std::vector<ModeCase>& Cases) {
  for (const ModeCase& C : Cases) {
    const TModeRun Run = RunBlockMode(C.Keys, C.X, C.Y);
    EXPECT_EQ(Run.Result, C.Result) << C.Name;
    EXPECT_FALSE(Run.RanOut) << C.Name;
    ExpectPicture(C.Chars, CharPicture(Run.Image, 1, 1, 7, 6), C.Name);
    ExpectPicture(C.Attrs, AttrPicture(Run.Image, 1, 1, 7, 6, Colours), C.Name);
    EXPECT_EQ(DifferencesOutside(Run.Image, Sample(), 1, 1, 7, 6), "") << C.Name << ": outside";
  }
}

// Erase writes blanks in grey (attribute '.'), not in the old colour. A selection drawn up-left
// from (5, 3) erases the same (3, 2)-(5, 3) rectangle as one drawn down-right from (3, 2).
// Flipping top to bottom moves the attributes with the characters.
TEST(BlockMode, ShouldApplyOneCommandToTheSelection) {
  RunCases({
      {"Esc at once", 3, 3, Esc, false, SampleChars, SampleAttrs},
      {"keys that are no command, then Esc", 3, 3, "zq9" + Enter + Tab + Esc, false, SampleChars,
       SampleAttrs},
      {"erase one cell", 3, 3, "e", true,
       {".......", ".abcde.", ".f hij.", ".klmno.", ".pqrst.", "......."},
       {".......", ".ccccc.", ".c.ccc.", ".yyyyy.", ".yyyyy.", "......."}},
      {"erase down-right", 3, 2, Right + Right + Down + "E", true,
       {".......", ".a   e.", ".f   j.", ".klmno.", ".pqrst.", "......."},
       {".......", ".c...c.", ".c...c.", ".yyyyy.", ".yyyyy.", "......."}},
      {"erase up-left: the same rectangle", 5, 3, Left + Left + Up + "e", true,
       {".......", ".a   e.", ".f   j.", ".klmno.", ".pqrst.", "......."},
       {".......", ".c...c.", ".c...c.", ".yyyyy.", ".yyyyy.", "......."}},
      {"3-D button", 2, 2, Times(3, Right) + Times(3, Down) + "3", true,
       {".......", ".█▀▀▄e.", ".█  █j.", ".█  █o.", ".▀▄▄█t.", "......."},
       {".......", ".WWWDc.", ".WbbDc.", ".WbbDy.", ".WDDDy.", "......."}},
      {"box of set 1", 2, 2, Times(3, Right) + Times(2, Down) + "b", true,
       {".......", ".┌──┐e.", ".│gh│j.", ".└──┘o.", ".pqrst.", "......."},
       {".......", ".rrrrc.", ".rccrc.", ".rrrry.", ".yyyyy.", "......."}},
      {"flip left to right", 2, 3, Times(4, Right) + Down + "x", true,
       {".......", ".abcde.", ".jihgf.", ".onmlk.", ".pqrst.", "......."},
       SampleAttrs},
      {"flip top to bottom", 3, 5, Times(3, Up) + Left + "Y", true,
       {".......", ".pqcde.", ".klhij.", ".fgmno.", ".abrst.", "......."},
       {".......", ".yyccc.", ".yyccc.", ".ccyyy.", ".ccyyy.", "......."}},
  });
}

// On a one-row selection (2, 4)-(3, 4), "f" then Enter picks the first mode, which recolours the
// two cells to 'r' and keeps their characters. Three Downs reach the character-only mode and four
// reach the mode that sets both. Esc in the list or in the picker still returns true but changes
// nothing.
TEST(BlockMode, ShouldFillByTheModeAndCharacterPicked) {
  RunCases({
      {"Attribute", 2, 4, Right + "f" + Enter, true, SampleChars,
       {".......", ".ccccc.", ".ccccc.", ".rryyy.", ".yyyyy.", "......."}},
      {"Chr.And Atr. with \"*\"", 2, 4, Right + "F" + Times(4, Down) + Enter + PickStar, true,
       {".......", ".abcde.", ".fghij.", ".**mno.", ".pqrst.", "......."},
       {".......", ".ccccc.", ".ccccc.", ".rryyy.", ".yyyyy.", "......."}},
      {"Esc in the fill list", 2, 4, Right + "F" + Esc, true, SampleChars, SampleAttrs},
      // Esc in the character picker cancels: no #0 written over the cells.
      {"Character, Esc in the picker", 2, 4, Right + "F" + Times(3, Down) + Enter + Esc, true,
       SampleChars, SampleAttrs},
      {"Chr.And Atr., Esc in the picker", 2, 4, Right + "F" + Times(4, Down) + Enter + Esc, true,
       SampleChars, SampleAttrs},
  });
}

TEST(BlockMode, ShouldWriteCharacterZeroWhenItIsPicked) {
  // Up twice from the blank: row 0 of the grid, character #0, with Enter.
  const TModeRun Run = RunBlockMode("F" + Times(3, Down) + Enter + Up + Up + Enter, 3, 3);
  EXPECT_TRUE(Run.Result);
  EXPECT_FALSE(Run.RanOut);
  EXPECT_EQ(m_Types::CellAt(Run.Image.Data, 3, 3).Ch, 0);
  EXPECT_EQ(m_Types::CellAt(Run.Image.Data, 3, 3).Attr, Cyan);
}

// Both letter cases are accepted for the command and for the direction. On the selection (2,
// 2)-(6, 4), "T" runs from the anchor (2, 2) to (6, 4), and "B" runs from (2, 4) up to (6, 2).
// Other keys in the line prompt are skipped. Esc in either prompt leaves the dots as they were,
// but the run still returns true.
TEST(BlockMode, ShouldDrawALineAlongEitherDiagonal) {
  const TConsoleImageRec Dots = FilledImage('.', Grey);
  struct LineCase {
    const char* Name;
    uint8_t X, Y;
    std::string Keys;
    std::vector<std::string> Picture;  // columns 1-8, rows 1-5
  };
  const LineCase Cases[] = {
      {"T: anchor to cursor", 2, 2, Times(4, Right) + Times(2, Down) + "L" + PickStar + "t",
       {"........", ".*......", "..**....", "....**..", "........"}},
      {"B: lower left to upper right", 2, 2,
       Times(4, Right) + Times(2, Down) + "l" + PickStar + "B",
       {"........", "....**..", "..**....", ".*......", "........"}},
      // Drawn up-left, "T" still runs from the anchor.
      {"T on a selection drawn up-left", 6, 4, Times(4, Left) + Times(2, Up) + "L" + PickStar + "T",
       {"........", ".**.....", "...**...", ".....*..", "........"}},
      {"keys before T are ignored", 2, 2,
       Times(4, Right) + Times(2, Down) + "L" + PickStar + "xq3T",
       {"........", ".*......", "..**....", "....**..", "........"}},
      {"Esc in the line prompt", 2, 2, Times(4, Right) + "L" + PickStar + Esc,
       {"........", "........", "........", "........", "........"}},
      {"Esc in the picker", 2, 2, Times(4, Right) + "L" + Esc,
       {"........", "........", "........", "........", "........"}},
  };
  for (const LineCase& C : Cases) {
    const TModeRun Run = RunBlockMode(C.Keys, C.X, C.Y, Dots);
    EXPECT_TRUE(Run.Result) << C.Name;
    EXPECT_FALSE(Run.RanOut) << C.Name;
    ExpectPicture(C.Picture, CharPicture(Run.Image, 1, 1, 8, 5), C.Name);
    EXPECT_EQ(DifferencesOutside(Run.Image, Dots, 1, 1, 8, 5), "") << C.Name << ": outside";
  }
}

TEST(BlockMode, ShouldDrawTheCircleOfTheSelection) {
  const TConsoleImageRec Blank = FilledImage(' ', Grey);
  // The selection is (20, 2)-(30, 9).
  const TModeRun Run =
      RunBlockMode(Times(10, Right) + Times(7, Down) + "r" + PickStar, 20, 2, Blank);
  EXPECT_TRUE(Run.Result);
  TConsoleImageRec Expected = Blank;
  // The expected image comes from BlockCircle with the same corners, DrawAttr and '*'. This checks
  // what block mode passes to it, not the shape of the circle.
  BlockCircle(20, 2, 30, 9, DrawAttr, Expected, '*');
  EXPECT_EQ(Differences(Run.Image, Expected), "");

  // "R" opens the picker, and Esc there cancels without drawing.
  const TModeRun Cancelled = RunBlockMode(Times(10, Right) + "R" + Esc, 20, 2, Blank);
  EXPECT_TRUE(Cancelled.Result);
  EXPECT_FALSE(Cancelled.RanOut);
  EXPECT_EQ(Differences(Cancelled.Image, Blank), "");
}

// The moving corner is held to columns 1-80 and rows 1-25. Home goes to column 1, End to column
// 80, PgUp to row 1 and PgDn to row 25. The erased rectangle is the normalised span between anchor
// and corner, and the cursor ends on the corner.
TEST(BlockMode, ShouldKeepTheSelectionOnTheScreen) {
  const TConsoleImageRec Dots = FilledImage('.', Grey);
  struct EdgeCase {
    const char* Name;
    uint8_t X, Y;
    std::string Keys;
    int Left, Top, Right, Bottom;  // the rectangle erased
    uint8_t CursorX, CursorY;      // the moving corner, where the cursor ends
  };
  const EdgeCase Cases[] = {
      {"Left and Up stop at the top-left cell", 2, 2, Times(3, Left) + Times(3, Up) + "e", 1, 1,
       2, 2, 1, 1},
      {"Right and Down stop at the bottom-right cell", 79, 24,
       Times(3, Right) + Times(3, Down) + "e", 79, 24, 80, 25, 80, 25},
      {"Home", 5, 3, Home + "e", 1, 3, 5, 3, 1, 3},
      {"End", 75, 3, End + "e", 75, 3, 80, 3, 80, 3},
      {"PgUp", 5, 4, PgUp + "e", 5, 1, 5, 4, 5, 1},
      {"PgDn", 5, 20, PgDn + "e", 5, 20, 5, 25, 5, 25},
  };
  for (const EdgeCase& C : Cases) {
    const TModeRun Run = RunBlockMode(C.Keys, C.X, C.Y, Dots);
    EXPECT_TRUE(Run.Result) << C.Name;
    TConsoleImageRec Expected = Dots;
    BlockErase(Expected, {static_cast<uint8_t>(C.Left), static_cast<uint8_t>(C.Top),
                          static_cast<uint8_t>(C.Right), static_cast<uint8_t>(C.Bottom)});
    EXPECT_EQ(Differences(Run.Image, Expected), "") << C.Name;
    EXPECT_EQ(Run.CursorX, C.CursorX) << C.Name;
    EXPECT_EQ(Run.CursorY, C.CursorY) << C.Name;
  }
}

// The scan codes of many extended keys are command letters too: none of
// them may start a command.
TEST(BlockMode, ShouldStartNoCommandOnAnExtendedKey) {
  // Each key's bytes are followed by Esc. A false result and an unchanged image show that no
  // scan-code byte was taken as a command letter.
  for (const TExtendedKey& Key : EveryExtendedKey()) {
    const TModeRun Run = RunBlockMode(Key.Bytes + Esc, 3, 3);
    EXPECT_FALSE(Run.Result) << Key.Name;
    EXPECT_FALSE(Run.RanOut) << Key.Name;
    EXPECT_EQ(Differences(Run.Image, Sample()), "") << Key.Name;
  }
}

TEST(BlockMode, ShouldDrawNoLineOnAnExtendedKeyInTheLinePrompt) {
  for (const TExtendedKey& Key : EveryExtendedKey()) {
    // The line command has already started here, so the result is true. No extended key may act as
    // "T" or "B", so Esc cancels with no line drawn.
    const TModeRun Run = RunBlockMode("L" + PickStar + Key.Bytes + Esc, 3, 3);
    EXPECT_TRUE(Run.Result) << Key.Name;
    EXPECT_FALSE(Run.RanOut) << Key.Name;
    EXPECT_EQ(Differences(Run.Image, Sample()), "") << Key.Name;
  }
}

// Erasing (2, 2)-(4, 2) paints row 2 on the screen. Afterwards the selection is all zeros, the
// cursor stays on the moving corner (4, 2), and BlockAttr and BoxSetNumber hold the arguments that
// were passed.
TEST(BlockMode, ShouldPaintTheResultAndEndWithNoSelection) {
  ScreenKeys Rig;
  ResetBlockState();
  Rig.Press(Right + Right + "e");
  zConsole::GotoXY(2, 2);
  TConsoleImageRec Image = Sample();
  ASSERT_TRUE(BlockMode(Image, DrawAttr, 1));
  EXPECT_EQ(Rig.Chars(2, 1, 7), ".   de.");
  EXPECT_EQ(Rig.Attrs(2, 1, 7, Colours), "....cc.");
  EXPECT_EQ(Block.X1, 0);
  EXPECT_EQ(Block.Y1, 0);
  EXPECT_EQ(Block.X2, 0);
  EXPECT_EQ(Block.Y2, 0);
  EXPECT_EQ(zConsole::WhereX(), 4);
  EXPECT_EQ(zConsole::WhereY(), 2);
  EXPECT_EQ(BlockAttr, DrawAttr);
  EXPECT_EQ(BoxSetNumber, 1);
}

TEST(BlockMode, ShouldShowTheSelectionAndThePromptInThePreview) {
  ScreenKeys Rig;
  ResetBlockState();
  Rig.Press("");
  zConsole::GotoXY(9, 9);
  // The block is given backwards, (4, 3) to (2, 2). The preview shows its cells in 0x70 ('b') and
  // keeps their characters. The prompt on row 25 is padded to 80 columns, with each bracketed
  // letter in white (15) between grey brackets. The cursor stays at (9, 9).
  Block = {4, 3, 2, 2};
  ShowBlockPreview(Sample(), BlockPrompt, false, false);
  ExpectPicture(SampleChars, Rig.CharPicture(1, 1, 7, 6), "characters");
  ExpectPicture({".......", ".bbbcc.", ".bbbcc.", ".yyyyy.", ".yyyyy.", "......."},
                Rig.AttrPicture(1, 1, 7, 6, Colours), "attributes");
  const std::string Prompt =
      "[M]ove [C]opy [E]rase [F]ill [B]ox [X]Flip [Y]Flip [L]ine Ci[R]cle [3]D [ESC]";
  EXPECT_EQ(Rig.Chars(25, 1, 80), Prompt + std::string(80 - Prompt.size(), ' '));
  EXPECT_EQ(Rig.Attrs(25, 1, 3, {{'g', 7}, {'w', 15}}), "gwg");
  EXPECT_EQ(zConsole::WhereX(), 9);
  EXPECT_EQ(zConsole::WhereY(), 9);
}

TEST(BlockMode, ShouldLoadTheBoxCharactersOfSetsOneToTen) {
  ResetBlockState();
  // Set 0 loads the same ten characters as set 5, and set 11 still loads ten.
  LoadBoxCharset(5);
  EXPECT_EQ(BoxCharSet, "\xB0\xB1\xB2\xDB\xDC\xDF\xDD\xDE\xFE\xF9");
  LoadBoxCharset(0);
  EXPECT_EQ(BoxCharSet, "\xB0\xB1\xB2\xDB\xDC\xDF\xDD\xDE\xFE\xF9");
  LoadBoxCharset(11);
  EXPECT_EQ(BoxCharSet.size(), 10u);
  LoadBoxCharset(10);
  EXPECT_EQ(BoxCharSet, "\xE8\xE9\xEA\x9B\x9C\x9D\x9F\x91\x92\xF7");
}

TEST(BlockMode, ShouldFrameWithTheSetGivenToBlockMode) {
  // The box set comes from BlockMode's last argument. Set 5 frames with block characters where set
  // 1 used lines.
  const TModeRun Run = RunBlockMode(Times(3, Right) + Times(2, Down) + "B", 2, 2, Sample(), 5);
  ExpectPicture({".......", ".█▀▀█e.", ".▌gh▐j.", ".█▄▄█o."},
                CharPicture(Run.Image, 1, 1, 7, 4), "set 5");
}

}  // namespace
