/*
 * Tests key reading through ConsoleRig, which takes typed bytes as input and shows the shadow
 * screen through RowText. It covers the pause codes |PA and |PM in coded text, CheckCtrlC,
 * KeyPressed, WaitForKey and AltKey. Most cases end by reading 'z', to show that the earlier key
 * was taken whole, escape sequence included, and that input did not run out.
 */
#include <gtest/gtest.h>

#include <string>

#include "zConsole.h"
#include "zConsole_Rig.h"

using namespace zConsole;

namespace {

// The escape sequences a terminal sends for the up arrow and F1: several bytes that make up one
// key.
constexpr char Up[] = "\x1B[A";
constexpr char F1[] = "\x1BOP";

// The pauses read one key whole: for an arrow or an F-key the scan code
// must not stay behind to be taken as the next key.
TEST(ConsolePauses, ShouldTakeOneWholeKey) {
  // In the first case |PA takes 'y' and shows nothing, so 'b' lands right after 'a'; |PM leaves
  // its prompt on the row before 'b'.
  struct {
    const char* Text;
    std::string Typed;
    const char* Cells;  // row 1 afterwards
  } const Cases[] = {
      {"a|PAb", "yz", "ab   "},
      {"a|PAb", std::string(Up) + "z", "ab   "},
      {"|PA|PA", std::string(F1) + Up + "z", "     "},
      {"|PMb", std::string(Up) + "z", "Press a Key to continue...b "},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    ConsoleRig Rig;
    Rig.Type(Case.Typed);
    // With the input ended after 'z', a pause that read past its key would leave ReadKey at the
    // end of input and set InputEnded.
    Rig.EndInput();
    WriteCodedXY(1, 1, 0x07, Case.Text);
    const std::string Cells(Case.Cells);
    EXPECT_EQ(ConsoleRig::RowText(1, 1, static_cast<int>(Cells.size())), Cells);
    EXPECT_EQ(ReadKey(), 'z');
    EXPECT_FALSE(Rig.InputEnded);
  }
}

TEST(ConsolePauses, ShouldPromptInTheCurrentColours) {
  ConsoleRig Rig;
  Rig.Type("z");
  // The prompt is itself coded text: |04 sets foreground 4 over the background 1 of 0x1E, giving
  // 0x14 in the prompt's first cell.
  PausePrompt = "|04Go";
  WriteCodedXY(1, 1, 0x1E, "|PM");
  EXPECT_EQ(ConsoleRig::RowText(1, 1, 3), "Go ");
  EXPECT_EQ(GetAttrAt(1, 1), 0x14);
}

TEST(ConsoleKeys, ShouldReadCtrlCAndDropAnyOtherKeyWhole) {
  struct {
    std::string Typed;
    bool CtrlC;
  } const Cases[] = {
      {"\x03z", true},
      {"az", false},
      {std::string(Up) + "z", false},
      {std::string(F1) + "z", false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::PrintToString(Case.Typed));
    ConsoleRig Rig;
    Rig.Type(Case.Typed);
    Rig.EndInput();
    GotoXY(3, 2);
    EXPECT_EQ(CheckCtrlC(), Case.CtrlC);
    // CheckCtrlC writes its notice at the cursor set by GotoXY(3, 2) only when it finds Ctrl-C;
    // after any other key the 14 cells stay blank.
    EXPECT_EQ(ConsoleRig::RowText(3, 2, 14), Case.CtrlC ? "Ctrl-C pressed" : "              ");
    EXPECT_EQ(ReadKey(), 'z');
    EXPECT_FALSE(Rig.InputEnded);
  }
}

TEST(ConsoleKeys, ShouldNotWaitWhenNoKeyIsThere) {
  ConsoleRig Rig;
  EXPECT_FALSE(KeyPressed());
  EXPECT_FALSE(CheckCtrlC());
  // With nothing typed, WaitForKey(0) must return false without blocking; once a key is queued,
  // the wait returns true and the key is still there to read.
  EXPECT_FALSE(WaitForKey(0));
  Rig.Type("k");
  EXPECT_TRUE(WaitForKey(5000));
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 'k');
  EXPECT_FALSE(Rig.InputEnded);
}

TEST(ConsoleKeys, ShouldGiveAltScanCodes) {
  ConsoleRig Rig;
  // A lower-case letter and '=' have scan codes; an upper-case letter gives 0.
  EXPECT_EQ(AltKey('x'), 0x2D);
  EXPECT_EQ(AltKey('='), static_cast<char>(131));
  EXPECT_EQ(AltKey('X'), 0);
}

}  // namespace
