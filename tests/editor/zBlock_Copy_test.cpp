/*
 * Drives the block copy submode with scripted keys and checks what lands in the screen image.
 * MoveFloatingBlock is tested on its own, as a function from a block and a scan code to a new
 * block. The other tests queue keys on a ScreenKeys rig, reset the block state, put the cursor at
 * (10, 5) and run BlockMode on a copy of a small letter picture. RunKeys and RunCases do this,
 * then compare a window of the result, and everything outside that window, with the expected
 * picture. TMoreKeys supplies keys once the queue is used up and keeps the screen rows seen at
 * that point, which is how the preview and the prompt are checked.
 */
#include "zBlock_Copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenKeys.h"
#include "TempDir.h"
#include "zBlock_Image.h"
#include "zBlock_Keys.h"
#include "zBlock_Mode.h"
#include "zBlock_TestRig.h"

using namespace zBlock;
using namespace BlockRig;

namespace {

// One table row: a block, the scan code pressed, and the block MoveFloatingBlock must return.
struct MoveCase {
  const char* Name;
  TBlock From;
  char Scan;
  TBlock To;
};

// Every move keeps the block's size and stops at the screen's edges, columns 1-80 and rows 1-25.
// End on the 3-wide block at columns 10-12 puts its right edge on 80, giving 78-80; PgDn on a
// 2-high block gives rows 24-25. Corners given out of order are put in order before the move, so
// {12, 6, 10, 5} moves Left exactly like {10, 5, 12, 6}.
TEST(BlockCopy, ShouldMoveTheFloatingBlockWithinTheScreen) {
  const MoveCase Cases[] = {
      {"Left", {10, 5, 12, 6}, ScanLeft, {9, 5, 11, 6}},
      {"Right", {10, 5, 12, 6}, ScanRight, {11, 5, 13, 6}},
      {"Up", {10, 5, 12, 6}, ScanUp, {10, 4, 12, 5}},
      {"Down", {10, 5, 12, 6}, ScanDown, {10, 6, 12, 7}},
      {"Home", {10, 5, 12, 6}, ScanHome, {1, 5, 3, 6}},
      {"End", {10, 5, 12, 6}, ScanEnd, {78, 5, 80, 6}},
      {"PgUp", {10, 5, 12, 6}, ScanPgUp, {10, 1, 12, 2}},
      {"PgDn", {10, 5, 12, 6}, ScanPgDn, {10, 24, 12, 25}},
      {"any other key", {10, 5, 12, 6}, 82, {10, 5, 12, 6}},
      {"corners out of order", {12, 6, 10, 5}, ScanLeft, {9, 5, 11, 6}},
      {"Left at column 1", {1, 5, 3, 6}, ScanLeft, {1, 5, 3, 6}},
      {"Up at row 1", {10, 1, 12, 2}, ScanUp, {10, 1, 12, 2}},
      // A block of 80 columns cannot move sideways.
      {"80 columns, Left", {1, 3, 80, 4}, ScanLeft, {1, 3, 80, 4}},
      {"80 columns, Right", {1, 3, 80, 4}, ScanRight, {1, 3, 80, 4}},
      {"80 columns, Home", {1, 3, 80, 4}, ScanHome, {1, 3, 80, 4}},
      {"80 columns, End", {1, 3, 80, 4}, ScanEnd, {1, 3, 80, 4}},
      // Down and PgDn stop with the bottom on row 25.
      {"Down at row 25", {5, 24, 6, 25}, ScanDown, {5, 24, 6, 25}},
      {"PgDn at row 25", {5, 24, 6, 25}, ScanPgDn, {5, 24, 6, 25}},
      {"25 rows, PgUp", {5, 1, 6, 25}, ScanPgUp, {5, 1, 6, 25}},
  };
  // Each coordinate is checked on its own, so a failure names both the table row and the edge that
  // went wrong.
  for (const MoveCase& C : Cases) {
    const TBlock To = MoveFloatingBlock(C.From, C.Scan);
    EXPECT_EQ(To.X1, C.To.X1) << C.Name;
    EXPECT_EQ(To.Y1, C.To.Y1) << C.Name;
    EXPECT_EQ(To.X2, C.To.X2) << C.Name;
    EXPECT_EQ(To.Y2, C.To.Y2) << C.Name;
  }
}

// "ab" over "cd" in cyan at (10, 5) on blanks, and an "X" in red at (12, 6).
TConsoleImageRec Letters() {
  TConsoleImageRec Image = FilledImage(' ', Grey);
  PutRows(Image, 10, 5, {"ab", "cd"}, Cyan);
  PutRows(Image, 12, 6, {"X"}, 0x4C);
  return Image;
}

// Selects the two-by-two block from (10, 5).
const std::string SelectLetters = Right + Down;

// What one BlockMode run leaves: its return value, the image after it, and whether the queued keys
// ran out before it returned.
struct SubmodeRun {
  bool Result = false;
  TConsoleImageRec Image{};
  bool RanOut = false;
};

// ResetBlockState comes before the keys and the cursor move, so no block from an earlier run
// carries over. The cursor is set to (10, 5) because the selection keys Right and Down extend the
// block from there over ab/cd.
SubmodeRun RunKeys(const std::string& Keys, const TConsoleImageRec& Start = Letters()) {
  ScreenKeys Rig;
  ResetBlockState();
  Rig.Press(SelectLetters + Keys);
  zConsole::GotoXY(10, 5);
  SubmodeRun Run;
  Run.Image = Start;
  Run.Result = BlockMode(Run.Image, 0x4C, 1);
  Run.RanOut = Rig.RanOutOfKeys();
  return Run;
}

struct SubmodeCase {
  const char* Name;
  std::string Keys;                  // after the selection
  std::vector<std::string> Picture;  // columns 8-15, rows 4-8
};

// Each case must end with BlockMode returning true on exactly its keys. The picture covers columns
// 8-15 of rows 4-8, so picture row 1, column 2 is cell (10, 5), and the rest of the screen must
// still match Letters().
void RunCases(const std::vector<SubmodeCase>& Cases) {
  for (const SubmodeCase& C : Cases) {
    const SubmodeRun Run = RunKeys(C.Keys);
    EXPECT_TRUE(Run.Result) << C.Name;
    EXPECT_FALSE(Run.RanOut) << C.Name;
    ExpectPicture(C.Picture, CharPicture(Run.Image, 8, 4, 15, 8), C.Name);
    EXPECT_EQ(DifferencesOutside(Run.Image, Letters(), 8, 4, 15, 8), "") << C.Name << ": outside";
  }
}

// The untouched letters in that window: both Enter where the block stands and Esc leave this
// picture.
const std::vector<std::string> LettersPicture = {
    "        ", "  ab    ", "  cdX   ", "        ", "        "};

// Over and Under set how the dropped block meets what is already there. Moved two columns right,
// Over writes cd across the X, while Under keeps the X at (12, 6) and only fills the blanks,
// giving Xd.
TEST(BlockCopy, ShouldMoveTheBlockOverOrUnder) {
  RunCases({
      {"Enter where it stands", "M" + Enter, LettersPicture},
      {"Esc", "m" + Right + Down + Esc, LettersPicture},
      {"over, down-left", "M" + Left + Down + Down + Enter,
       {"        ", "        ", "    X   ", " ab     ", " cd     "}},
      {"over the X", "M" + Right + Right + Enter,
       {"        ", "    ab  ", "    cd  ", "        ", "        "}},
      {"under the X", "MU" + Right + Right + Enter,
       {"        ", "    ab  ", "    Xd  ", "        ", "        "}},
      {"under, then over again", "MuO" + Right + Right + Enter,
       {"        ", "    ab  ", "    cd  ", "        ", "        "}},
      // The old place is blanked first, so the overlapped cells fill.
      {"under, one column right", "MU" + Right + Enter,
       {"        ", "   ab   ", "   cX   ", "        ", "        "}},
  });
}

// Clone stamps and keeps the block floating, while Paste stamps and ends. Each stamp uses the
// cells taken at the start: cloning at column 11 leaves aab/ccd, yet Paste at column 12 still
// writes ab/cd, giving aaab rather than a copy of the changed cells.
TEST(BlockCopy, ShouldStampTheSourceWithCloneAndPaste) {
  RunCases({
      {"Esc at once", "C" + Esc, LettersPicture},
      {"Paste", "C" + Down + Down + "P",
       {"        ", "  ab    ", "  cdX   ", "  ab    ", "  cd    "}},
      {"Paste under", "cU" + Right + "p",
       {"        ", "  abb   ", "  cdX   ", "        ", "        "}},
      // Every stamp is the source as it was: the second is no copy of the
      // first.
      {"Clone twice, then Esc", "C" + Right + Right + Right + "c" + Down + Down + "C" + Esc,
       {"        ", "  ab ab ", "  cdXcd ", "     ab ", "     cd "}},
      {"Clone over the source, then Paste beside", "C" + Right + "C" + Right + "P",
       {"        ", "  aaab  ", "  cccd  ", "        ", "        "}},
  });
}

// After Clone at column 11 and two moves right, row 5 reads aab from the stamp at columns 10-12
// and ab from the floating block at columns 13-14. The block shows the source, not the stamped
// cells beneath it. Row 25 holds the submode's prompt padded with blanks to 80 columns.
TEST(BlockCopy, ShouldPreviewTheSourceAtTheBlocksPlace) {
  ScreenKeys Rig;
  ResetBlockState();
  // After a stamp over the source the block still shows the source.
  Rig.Press(SelectLetters + "C" + Right + "c" + Right + Right);
  TMoreKeys Rest(Esc);
  zConsole::GotoXY(10, 5);
  TConsoleImageRec Image = Letters();
  EXPECT_TRUE(BlockMode(Image, 0x4C, 1));
  ASSERT_TRUE(Rest.Reached());
  EXPECT_EQ(Rest.KeptChars(5, 8, 15), "  aabab ");
  EXPECT_EQ(Rest.KeptChars(6, 8, 15), "  ccdcd ");
  const std::string Prompt =
      "[O]ver [U]nder [C]lone [P]aste [S]ave [F]ont Char. [ESC] Cancel/Stop";
  EXPECT_EQ(Rest.KeptChars(25, 1, 80), Prompt + std::string(80 - Prompt.size(), ' '));
}

// Where each movement key puts the block that starts at (10, 5); every
// other key leaves it there.
struct TPlace {
  int X, Y;
};
// The block is 2 x 2, so End stops its left edge at 79 and PgDn stops its top at 24.
TPlace PlaceAfter(int Scan) {
  switch (Scan) {
    case ScanLeft: return {9, 5};
    case ScanRight: return {11, 5};
    case ScanUp: return {10, 4};
    case ScanDown: return {10, 6};
    case ScanHome: return {1, 5};
    case ScanEnd: return {79, 5};
    case ScanPgUp: return {10, 1};
    case ScanPgDn: return {10, 24};
    default: return {10, 5};
  }
}

// An extended key only moves the block: its scan code is never taken for
// Over, Clone, Paste or Save.
TEST(BlockCopy, ShouldOnlyMoveTheBlockOnAnExtendedKey) {
  const TConsoleImageRec Blank = FilledImage(' ', Grey);
  TConsoleImageRec Source = Blank;
  PutRows(Source, 10, 5, {"ab", "cd"}, Cyan);
  // Each extended key is tried once as a move under Under and once as a copy with Paste. In both
  // runs the image must match the block at PlaceAfter's place, and the keys must not run out.
  for (const TExtendedKey& Key : EveryExtendedKey()) {
    const TPlace To = PlaceAfter(Key.Scan);
    TConsoleImageRec Moved = Blank;
    PutRows(Moved, To.X, To.Y, {"ab", "cd"}, Cyan);
    // Under: the source is blanked before the drop, so every cell takes it.
    const SubmodeRun Move = RunKeys("MU" + Key.Bytes + Enter, Source);
    EXPECT_FALSE(Move.RanOut) << Key.Name;
    EXPECT_EQ(Differences(Move.Image, Moved), "") << "move, " << Key.Name;

    // Paste keeps the source and adds a copy. For a key that does not move the block, the copy
    // lands on the source and the image is unchanged.
    TConsoleImageRec Stamped = Source;
    PutRows(Stamped, To.X, To.Y, {"ab", "cd"}, Cyan);
    const SubmodeRun Copy = RunKeys("C" + Key.Bytes + "P", Source);
    EXPECT_FALSE(Copy.RanOut) << Key.Name;
    EXPECT_EQ(Differences(Copy.Image, Stamped), "") << "copy, " << Key.Name;
  }
}

struct PlaceCase {
  const char* Name;
  std::string Keys;
  bool Result;
  std::vector<std::string> Picture;  // columns 4-8, rows 4-7
};

// PlaceBlockFromFile loads the file as a picture and lets the keys move the 2 x 2 block over it;
// Enter copies the cells under the block back to the block's first place. Home and PgUp take the
// block from (5, 5) to (1, 1), over XY/UV, which then land at (5, 5). One step Right instead puts
// it on cells the file never wrote. Esc returns false and leaves the image blank.
TEST(BlockCopy, ShouldPlaceTheBlockOverAPictureFromAFile) {
  TTempDir Dir;
  ASSERT_TRUE(Dir.Ok());
  const std::string Name = Dir.Path("picture.ans");
  PutFile(Name, "XYZ\r\nUVW\r\n");
  const PlaceCase Cases[] = {
      // The block starts at (5, 5); the loaded cells under it go to (5, 5).
      {"Home, PgUp, Enter", Home + PgUp + Enter, true,
       {"     ", " XY  ", " UV  ", "     "}},
      {"Right, Enter: nothing loaded there", Right + Enter, true,
       {"     ", " ..  ", " ..  ", "     "}},
      {"Esc", Home + PgUp + Esc, false, {"     ", "     ", "     ", "     "}},
  };
  for (const PlaceCase& C : Cases) {
    ScreenKeys Rig;
    ResetBlockState();
    Rig.Press(C.Keys);
    // Block is set after ResetBlockState so the reset cannot undo it; it gives the 2 x 2 start at
    // (5, 5).
    Block = {5, 5, 6, 6};
    TConsoleImageRec Image = FilledImage(' ', Grey);
    EXPECT_EQ(PlaceBlockFromFile(Name, Image), C.Result) << C.Name;
    EXPECT_FALSE(Rig.RanOutOfKeys()) << C.Name;
    std::vector<std::string> Picture = CharPicture(Image, 4, 4, 8, 7);
    // Cells the file never wrote hold #0: shown here as ".".
    for (int Y = 5; Y <= 6; ++Y)
      for (int X = 5; X <= 6; ++X)
        if (m_Types::CellAt(Image.Data, X, Y).Ch == 0) Picture[Y - 4][X - 4] = '.';
    ExpectPicture(C.Picture, Picture, C.Name);
  }
  // A file that does not exist makes PlaceBlockFromFile return false.
  ScreenKeys Rig;
  Rig.Press("");
  TConsoleImageRec Image = FilledImage(' ', Grey);
  EXPECT_FALSE(PlaceBlockFromFile(Dir.Path("missing.ans"), Image));
}

}  // namespace
