/*
 * Plays pipe-coded files through ShowPipeFile and PlayPipeFile on the test console, then checks
 * the row text, the attributes and where the cursor ends. Each file is written into the fixture's
 * directory. Block-boundary cases pad with NUL bytes, which the viewer drops, so that a code falls
 * across the 4096-byte reads. Further tests cover a SAUCE record ending the playing, the not-found
 * line for unopenable paths, and random bytes letting no foreign sequence through. The last tests
 * cover keys typed during PlayPipeFile stopping it or changing its pace through PipePaceKey.
 */
#include "zANSI_PipeViewer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "TestFiles.h"
#include "ansi_trace.h"
#include "zANSI_TestScreen.h"
#include "zConsole.h"

using namespace zANSI;

namespace {

class PipeViewerTest : public AnsiScreenTest {
 protected:
  // Holds the per-test directory that each case writes its file into before playing it.
  TestFiles::TestDir Dir;
};

// A file shown from (1, 1) in StartAttr: the text of row 1 and the
// attribute of column AttrX, and where the cursor ends.
struct TViewCase {
  const char* Name;
  std::string Bytes;
  uint8_t StartAttr;
  std::string Row;
  // AttrX is the column of row 1 whose attribute is compared with Attr. X and Y are the cursor
  // after playing.
  uint8_t AttrX, Attr;
  uint8_t X, Y;
};

// Clears in attribute 7 first and only then sets StartAttr, so cells the file never writes stay
// plain blanks.
void CheckView(const TViewCase& Case, const std::string& FileName) {
  SCOPED_TRACE(Case.Name);
  zConsole::SetTextAttr(7);
  zConsole::ClearScreen();
  zConsole::SetTextAttr(Case.StartAttr);
  ShowPipeFile(FileName);
  EXPECT_EQ(ConsoleRig::RowText(1, 1, static_cast<int>(Case.Row.size())), Case.Row);
  EXPECT_EQ(zConsole::GetAttrAt(Case.AttrX, 1), Case.Attr);
  EXPECT_EQ(zConsole::WhereX(), Case.X);
  EXPECT_EQ(zConsole::WhereY(), Case.Y);
}

// Dropped by the viewer: fills a block without touching the screen.
std::string Nuls(std::size_t Count) { return std::string(Count, '\0'); }

// With 4094 NULs, "|1" ends the first block and "4" opens the next. With 4095, only "|" ends the
// block, and the two bytes read after it are not digits, so all three are shown as text.
TEST_F(PipeViewerTest, ShowsPipeColourCodes) {
  const TViewCase Cases[] = {
      {"yellow", "|14Hello", 0x07, "Hello ", 5, 0x0E, 6, 1},
      {"a dark foreground keeps the background", "|17|04A", 0x0F, "A ", 1, 0x14, 2, 1},
      {"00", "|00A", 0x1F, "A ", 1, 0x10, 2, 1},
      {"a background", "|23A", 0x0F, "A ", 1, 0x7F, 2, 1},
      {"one digit", "|1x", 0x07, "|1x ", 3, 0x07, 4, 1},
      {"beyond 23", "|24", 0x07, "|24 ", 2, 0x07, 4, 1},
      {"a second bar", "||05X", 0x07, "|X ", 2, 0x05, 3, 1},
      {"a bar at the end", "A|", 0x07, "A| ", 2, 0x07, 3, 1},
      {"a bar and a digit at the end", "A|1", 0x07, "A|1 ", 3, 0x07, 4, 1},
      {"26 ends the playing", "AB\x1A" "CD", 0x07, "AB  ", 1, 0x07, 3, 1},
      // "|1" ending one 4096-byte block, "4" beginning the next.
      {"a code across blocks", Nuls(4094) + "|14A", 0x07, "A ", 1, 0x0E, 2, 1},
      // The two bytes given back after "|" came from two blocks, or both
      // from the next one.
      {"given back across blocks", Nuls(4094) + "|1x", 0x07, "|1x ", 3, 0x07, 4, 1},
      {"given back from the next block", Nuls(4095) + "|ab", 0x07, "|ab ", 3, 0x07, 4, 1},
  };
  for (const TViewCase& Case : Cases) CheckView(Case, Dir.Write("view.mys", Case.Bytes));
}

// The record has no byte 26 before it, yet only AB is shown: playing stops where the record
// starts.
TEST_F(PipeViewerTest, StopsWhereTheSauceRecordBegins) {
  std::string Record(128, '\0');
  Record.replace(0, 12, "SAUCE00Title");
  const TViewCase Case = {"a record with no byte 26 before it", "|14AB" + Record, 0x07, "AB  ", 2, 0x0E, 3, 1};
  CheckView(Case, Dir.Write("view.mys", Case.Bytes));
}

TEST_F(PipeViewerTest, PlaysLineEndsWithoutAStaircase) {
  const TViewCase Cases[] = {
      {"LF", "A\nB", 0x07, "A ", 1, 0x07, 2, 2},
      {"CR LF", "A\r\nB", 0x07, "A ", 1, 0x07, 2, 2},
  };
  for (const TViewCase& Case : Cases) {
    CheckView(Case, Dir.Write("lines.mys", Case.Bytes));
    // B must sit at column 1 of row 2, with column 5 still blank.
    EXPECT_EQ(ConsoleRig::RowText(1, 2, 1) + ConsoleRig::RowText(5, 2, 1), "B ");
  }
}

// Each path fails to open differently: it names no file, names a directory, or lies below a plain
// file. The viewer then prints the not-found line and moves to the start of row 2.
TEST_F(PipeViewerTest, AFileThatCannotBeOpenedIsNotFound) {
  const std::string Names[] = {Dir / "missing.mys", Dir / "", Dir.Write("file", "x") + "/below.mys"};
  for (const std::string& Name : Names) {
    SCOPED_TRACE(Name);
    zConsole::ClearScreen();
    ShowPipeFile(Name);
    const std::string Line = "File " + Name + " not found.";
    EXPECT_EQ(ConsoleRig::RowText(1, 1, static_cast<int>(Line.size())), Line);
    EXPECT_EQ(zConsole::WhereX(), 1);
    EXPECT_EQ(zConsole::WhereY(), 2);
  }
}

TEST_F(PipeViewerTest, HostileBytesPlayWithoutSequencesReachingTheTerminal) {
  // The fixed seed gives the same bytes on every run, and an ESC "[" every 37 bytes opens many
  // sequences.
  std::mt19937 Random(4321);
  std::string Bytes(100000, '\0');
  for (char& B : Bytes) {
    B = static_cast<char>(Random() & 0xFF);
    if (B == '\x1A') B = '|';  // 26 would end the playing early
  }
  for (std::size_t I = 0; I + 1 < Bytes.size(); I += 37) Bytes.replace(I, 2, "\x1B[");
  ShowPipeFile(Dir.Write("random.mys", Bytes));
  EXPECT_EQ(ForeignSequence(Rig.Stream()), "");

  Start(5, 9, 7);
  // 100000 digits saturate to the largest number, so moving up from 5:9 stops at row 1 and Q lands
  // at 5:1.
  ShowPipeFile(Dir.Write("digits.mys", "\x1B[" + std::string(100000, '4') + "AQ"));
  EXPECT_EQ(ConsoleRig::RowText(5, 1, 1), "Q") << "so many digits count as the largest number";
  EXPECT_EQ(ForeignSequence(Rig.Stream()), "");
}

TEST_F(PipeViewerTest, EscStopsThePlaying) {
  // A control byte after Esc tells it is no sequence.
  Rig.Type("\x1B\r");
  // The byte taken with the key is still shown.
  PlayPipeFile(Dir.Write("stop.mys", "ABCDEF"), 0);
  EXPECT_EQ(ConsoleRig::RowText(1, 1, 3), "A  ");
}

TEST_F(PipeViewerTest, OtherKeysChangeThePaceAndThePlayingGoesOn) {
  // Up arrives as 0 and a scan code, read together.
  Rig.Type("+*\x1B[A-/x");
  // The playing runs to the end. After 100 p's fill row 1 and twenty columns of row 2, END starts
  // at column 21, and all typed keys have been consumed.
  PlayPipeFile(Dir.Write("pace.mys", std::string(100, 'p') + "END"), 30);
  EXPECT_EQ(ConsoleRig::RowText(21, 2, 3), "END");
  EXPECT_FALSE(zConsole::KeyPressed());
}

// Each key below returns true: + and - add and subtract 3, * sets 20, / restores the given pace,
// and any other key leaves the pace as it is. Esc returns false.
TEST(PipePaceKey, ChangesThePace) {
  struct TCase {
    const char* Keys;
    int32_t Given;
    int32_t Pace;
  };
  const TCase Cases[] = {
      {"*", 0, 20},
      {"+++", 10, 19},
      {"-", 0, -3},
      {"*-/", 7, 7},
      {"x0 ", 7, 7},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Keys);
    int32_t Pace = Case.Given;
    for (const char* K = Case.Keys; *K; ++K) EXPECT_TRUE(PipePaceKey(*K, Case.Given, Pace));
    EXPECT_EQ(Pace, Case.Pace);
  }
  int32_t Pace = 5;
  EXPECT_FALSE(PipePaceKey('\x1B', 5, Pace));
}

}  // namespace
