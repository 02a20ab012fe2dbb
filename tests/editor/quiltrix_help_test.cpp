// The help screen, the about box, the splash and the whole-key wait.
#include "quiltrix_help.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenuScreen.h"
#include "quiltrix_menus.h"
#include "zConsole.h"

using namespace quiltrix;
using namespace TermKeys;

namespace {

const std::string Dot = "\xFA";  // between "Alt" and the letter

// One expected screen row: Y is the row number, and Bytes is everything its 80 columns must hold.
struct RowCase {
  int Y;
  std::string Bytes;  // the whole row, code page 437
};

// Compares columns 1 to 80 of each listed row with the expected bytes turned into glyphs. The row
// number is named on failure, and one bad row doesn't stop the others being checked.
void ExpectRows(const ScreenKeys& Screen, const std::vector<RowCase>& Rows) {
  for (const RowCase& Row : Rows)
    EXPECT_EQ(Screen.Chars(Row.Y, 1, 80), Glyphs(Row.Bytes)) << "row " << Row.Y;
}

TEST(ShowHelp, ShouldShowTheLogoAndTheKeysInTwoColumns) {
  MenuScreen Screen;
  // Filling with 'x' first means that each row expected empty proves the help screen cleared it.
  Screen.Fill('x', 0x1E);
  DrawHelpScreen();
  ExpectRows(Screen,
             {
                 {1, Placed({})},
                 {2, Placed({{3, LogoLines()[0]}})},
                 {5, Placed({{3, LogoLines()[3]}})},
                 {6, Placed({})},
                 {7, Placed({{4, "Alt" + Dot + "A"}, {10, "Change text color attr."}})},
                 // Open replaces the whole document, not a layer.
                 {8, Placed({{4, "Alt" + Dot + "B"}, {10, "Block action commands"}, {44, "Alt" + Dot + "O"},
                             {50, "Open File"}})},
                 {9, Placed({{4, "Alt" + Dot + "C"}, {10, "Change character set"}, {44, "Alt" + Dot + "P"}})},
                 {11, Placed({{4, "Alt" + Dot + "E"}, {44, "Alt" + Dot + "R"}, {50, "Show/Hide Ruler"}})},
                 {14, Placed({{4, "Alt" + Dot + "H"}, {10, "Help"}, {44, "Alt" + Dot + "U"},
                              {50, "Use color under cursor"}})},
                 {19, Placed({{4, "Alt" + Dot + "M"}, {10, "Remove Line"}, {44, "Alt" + Dot + "Z"},
                              {50, "Show/Hide StatusBar"}})},
                 // The longer label moves its text one column on.
                 {20, Placed({{4, "Alt" + Dot + "N"}, {10, "Insert Line"}, {44, "F1-F10"},
                              {51, "Use Character from Set"}})},
                 {21, Placed({})},
                 {24, Placed({{28, "Press A key to continue..."}})},
                 {25, Placed({})},
             });
}

TEST(ShowHelp, ShouldDrawLabelsBrightTextsGreyAndTheLogoAndPromptDarkGrey) {
  MenuScreen Screen;
  DrawHelpScreen();
  // The legend turns attribute 15 into B, 7 into . and 8 into d, so each expected string reads one
  // letter per column.
  const TLegend Colours = {{'B', 15}, {'.', 7}, {'d', 8}};
  // On row 8, the five-byte labels at columns 4-8 and 44-48 are bright, and their texts stay in 7.
  EXPECT_EQ(Screen.Attrs(8, 1, 60, Colours),
            "...BBBBB...................................BBBBB............");
  // On row 20, columns 40-52, the six-byte F1-F10 label fills 44-49, and column 50 is the gap
  // before its text at 51.
  EXPECT_EQ(Screen.Attrs(20, 40, 52, Colours), "....BBBBBB...");
  EXPECT_EQ(Screen.Attrs(2, 1, 6, Colours), "..dddd");
  EXPECT_EQ(Screen.Attrs(24, 26, 30, Colours), "..ddd");
  // The prompt starts at column 28 and is 26 bytes long, so its last byte is at 28 + 26 - 1 = 53,
  // and from column 54 on the attribute is 7.
  EXPECT_EQ(Screen.Attrs(24, 53, 56, Colours), "d...");
}

TEST(LogoLines, ShouldBeFourRowsOfTheBlockCharactersOnly) {
  ASSERT_EQ(LogoLines().size(), 4u);
  for (const std::string& Line : LogoLines()) {
    // The last byte of each logo line, placed from LogoColumn, must land at column 78 or earlier.
    EXPECT_LE(Line.size() + LogoColumn - 1, 78u);
    // Every byte must be a space or one of the five bytes listed; a failure reports the offending
    // code as an unsigned number.
    for (char Ch : Line)
      EXPECT_TRUE(std::string(" \xB0\xB2\xDB\xDC\xDF").find(Ch) != std::string::npos)
          << "character " << int(static_cast<unsigned char>(Ch));
  }
}

struct CloseCase {
  const char* Name;
  std::string Key;
};

// An extended key is two bytes to the key loop; the second must not be
// left behind to be typed (the scan code of Up is the letter H).
const std::vector<CloseCase> ClosingKeys = {
    {"a letter", "q"}, {"Enter", Enter}, {"Up", Up}, {"F1", MenuKeys::F1},
    {"PgDn", PgDn},    {"Alt-X", "\x1Bx"},
};

// Queues the closing key followed by 'z', runs the routine, then expects 'z' as the very next key,
// since any unread byte of the closing key would come first. A fresh MenuScreen for each case
// keeps queued keys from leaking between cases.
void ExpectClosedByWholeKey(const char* Routine, const std::function<void()>& Show) {
  for (const CloseCase& Case : ClosingKeys) {
    SCOPED_TRACE(std::string(Routine) + " closed by " + Case.Name);
    MenuScreen Screen;
    Screen.Press(Case.Key + "z");
    Show();
    EXPECT_EQ(zConsole::ReadKey(), 'z');
  }
}

TEST(ShowHelp, ShouldReadTheWholeKeyThatClosesIt) { ExpectClosedByWholeKey("ShowHelp", ShowHelp); }

TEST(ShowAbout, ShouldReadTheWholeKeyThatClosesIt) { ExpectClosedByWholeKey("ShowAbout", ShowAbout); }

TEST(ShowAbout, ShouldShowTheCentredTextsInABoxUntilAKey) {
  MenuScreen Screen;
  Screen.Fill('.', 7);
  // Nothing is queued, so RunUntilWaiting stops while ShowAbout waits for its key, and the box can
  // be read while it is still on screen.
  Screen.Press("");
  RunUntilWaiting(ShowAbout);
  ExpectPicture(
      {
          "..┌──────────────────────────────────────────┐...",
          "..│           Quiltrix ANSI Editor           │...",
          "..│ ---------------------------------------- │...",
          "..│                                          │...",
          "..│                                          │...",
          "..│                                          │...",
          "..│             Version 0.8 Beta             │...",
          "..│                                          │...",
          "..│                                          │...",
          "..│                                          │...",
          "..│ ---------------------------------------- │...",
          "..│               Press A Key                │...",
          "..└──────────────────────────────────────────┘...",
      },
      Screen.CharPicture(17, 7, 65, 19), "about box");
  // Row 8, columns 21-60, is the title line inside the box's one-column margins, all 40 cells in
  // 15. Row 9, the dashed rule, is all in 8.
  const TLegend Colours = {{'W', 15}, {'.', 7}, {'d', 8}};
  EXPECT_EQ(Screen.Attrs(8, 21, 60, Colours), std::string(40, 'W'));
  EXPECT_EQ(Screen.Attrs(9, 21, 60, Colours), std::string(40, 'd'));
}

TEST(ShowAbout, ShouldPutTheScreenBackWhenItCloses) {
  MenuScreen Screen;
  Screen.Fill('.', 0x1E);
  // The whole 80 by 25 picture is taken before the box opens and must match exactly once 'q'
  // closes it.
  const std::vector<std::string> Before = Screen.CharPicture(1, 1, 80, 25);
  Screen.Press("q");
  ShowAbout();
  ExpectPicture(Before, Screen.CharPicture(1, 1, 80, 25), "screen after the about box");
  // Closing also sets EditorBox back to null.
  EXPECT_EQ(EditorBox, nullptr);
}

TEST(DrawSplash, ShouldShowTheLogoBetweenTwoRules) {
  MenuScreen Screen;
  DrawSplash();
  // The upper rule is 75 bytes from column 3, ending at 77. The logo fills rows 8-11, and the
  // lower rule is 74 bytes from column 4, also ending at 77.
  ExpectRows(Screen, {
                         {6, Placed({})},
                         {7, Placed({{3, std::string(75, '\xDF')}})},
                         {8, Placed({{3, LogoLines()[0]}})},
                         {11, Placed({{3, LogoLines()[3]}})},
                         {12, Placed({{4, std::string(74, '\xDC')}})},
                         {13, Placed({})},
                     });
  // The rule is drawn in 7 across the whole of row 7, while the logo bytes are in 8.
  const TLegend Colours = {{'.', 7}, {'d', 8}};
  EXPECT_EQ(Screen.Attrs(7, 1, 80, Colours), std::string(80, '.'));
  EXPECT_EQ(Screen.Attrs(9, 3, 6, Colours), "dddd");
}

TEST(WipeScreen, ShouldLeaveEveryCellBlankInGrey) {
  MenuScreen Screen;
  // A non-blank fill in 0x4E makes any cell WipeScreen misses fail either the character check or
  // the attribute check.
  Screen.Fill('#', 0x4E);
  WipeScreen();
  for (int Y = 1; Y <= 25; ++Y) {
    EXPECT_EQ(Screen.Chars(Y, 1, 80), std::string(80, ' ')) << "row " << Y;
    EXPECT_EQ(Screen.Attrs(Y, 1, 80, {{'.', 7}}), std::string(80, '.')) << "row " << Y;
  }
}

}  // namespace
