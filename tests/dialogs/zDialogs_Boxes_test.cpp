/*
 * Drives the zDialogs boxes (InfoBox in each mode, InfoBoxNo and InputBox) and the text helpers
 * WriteCentered, DrawModeName and ShowableName on a ScreenKeys rig. The rig holds a character and
 * an attribute for every screen cell and feeds the dialogs keys pressed beforehand. A test presses
 * its keys, may make a TScreenAtEnd, then calls the dialog. The TScreenAtEnd keeps the screen as
 * it stands when those keys run out and feeds any keys it was given. Its Show puts the kept
 * picture back into the rig, so a box that a dialog erases on closing can still be checked.
 * Pictures are compared row by row, with attributes turned into letters through a legend, and
 * field-input settings are global, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogRig.h"
#include "ScreenKeys.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zFieldInput.h"

using namespace zDialogs;
using namespace TermKeys;

namespace {

// Sent before typing so that the InputBox field's default text is cleared first, as "Sketch" alone
// coming back shows.
const std::string CtrlY = "\x19";

// The screen under every dialog: dots in attribute 7, the field settings
// as at start-up.
class DialogScreen : public ::testing::Test {
 protected:
  // Every test starts from start-up field settings and a screen of '.' in attribute 7, so a cell
  // no dialog touched reads '.' in both the character and the BoxColours pictures.
  DialogScreen() {
    zFieldInput::ResetFieldInput();
    Rig.Fill('.', 7);
  }
  // Resets again so that field settings a dialog changed do not leak into the next test.
  ~DialogScreen() override { zFieldInput::ResetFieldInput(); }

  ScreenKeys Rig;
};

// The standard dialog look: frame 8, white top-right corner, grey
// bottom-left corner, cyan title, shadow 8.
const TLegend BoxColours = {{'.', 7}, {'f', 8}, {'h', 15}, {'t', 11}, {'b', 0x70}, {'y', 0x7F}};

// The untouched screen: Rows strings of Width dots, for example DotsOnly(25, 80) for the whole
// screen once a dialog has closed.
std::vector<std::string> DotsOnly(int Rows, int Width) {
  return std::vector<std::string>(static_cast<std::size_t>(Rows),
                                  std::string(static_cast<std::size_t>(Width), '.'));
}

// ---- InfoBox

using InfoBoxTest = DialogScreen;

// No keys are pressed, so InfoBox waits on its first read, and that is where Waiting keeps the
// screen; the box comes back true and is 9 columns by 6 rows.
TEST_F(InfoBoxTest, ShouldCentreANoticeWithItsOkButtonAndShadow) {
  Rig.Press("");
  TScreenAtEnd Waiting;
  EXPECT_TRUE(InfoBox(ibNotice, "Hello"));
  // "Hello" and a blank each side: the frame runs from column 36 to 44.
  Waiting.Show();
  ExpectPicture(
      {
          "............",
          ".┌ Info ─┐..",
          ".│       │..",
          ".│ Hello │..",
          ".│       │..",
          ".│  OK   │..",
          ".└───────┘..",
          "............",
          "............",
      },
      Rig.CharPicture(35, 9, 46, 17), "notice characters");
  // The title ' Info ' is 't', the top-right corner 'h', the bottom-left corner keeps 7, as does
  // the text, and ' OK ' is 'b'. The shadow leaves the dots but turns them to 8: columns 45-46 on
  // rows 11-15, and columns 38 to 46 on row 16.
  ExpectPicture(
      {
          "............",
          ".fttttttfh..",
          ".fffffffffff",
          ".ff.....ffff",
          ".fffffffffff",
          ".ffbbbbfffff",
          "..ffffffffff",
          "...fffffffff",
          "............",
      },
      Rig.AttrPicture(35, 9, 46, 17, BoxColours), "notice colours");
}

// Sets its own cursor and colour before the call, to prove that InfoBox restores both along with
// every cell the box and shadow covered.
TEST_F(InfoBoxTest, ShouldPutTheScreenCursorAndColourBackAfterANotice) {
  Rig.Press("x");
  // After the key the notice drops whatever waits, the end of input too.
  TScreenAtEnd AfterTheKey;
  zConsole::GotoXY(5, 6);
  zConsole::SetTextAttr(0x1E);
  EXPECT_TRUE(InfoBox(ibNotice, "Saved."));
  ExpectPicture(DotsOnly(25, 80), Rig.CharPicture(1, 1, 80, 25), "screen after the notice");
  EXPECT_EQ(zConsole::WhereX(), 5);
  EXPECT_EQ(zConsole::WhereY(), 6);
  EXPECT_EQ(zConsole::GetTextAttr(), 0x1E);
}

// Four keys are waiting, yet one InfoBox call uses them all up: Seen reports that the rig reached
// the end of its keys during the call.
TEST_F(InfoBoxTest, ShouldTakeEveryKeyTypedAheadWithTheNotice) {
  Rig.Press("abc" + Down);
  TScreenAtEnd AfterTheKeys;
  EXPECT_TRUE(InfoBox(ibNotice, "Done"));
  // Had a key been left, it would come now instead of the end of input.
  EXPECT_TRUE(AfterTheKeys.Seen());
  EXPECT_EQ(zConsole::ReadKey(), '\x1B');
}

// Each row is asked twice: as InfoBox asks it, starting on YES, and as
// InfoBoxNo asks it, starting on NO.
TEST(InfoBoxQuestion, ShouldBeAnsweredOnlyByEnterYOrN) {
  // Space flips the choice, Left picks YES, Right picks NO, Y or N answer at once, Enter answers
  // with the choice, and Esc or other keys change nothing. For example, 'Space twice, Enter' flips
  // twice and returns the starting choice: true from YES, false from NO.
  struct Case {
    const char* Name;
    std::string Keys;
    bool Answer, AnswerFromNo;
  };
  const Case Cases[] = {
      {"Enter on the first choice", Enter, true, false},
      {"Y", "Y", true, true},
      {"lower-case y", "y", true, true},
      {"N", "N", false, false},
      {"lower-case n", "n", false, false},
      {"Right, Enter", Right + Enter, false, false},
      {"Left, Enter", Left + Enter, true, true},
      {"Right, Left, Enter", Right + Left + Enter, true, true},
      {"Space, Enter", " " + Enter, false, true},
      {"Space twice, Enter", "  " + Enter, true, false},
      {"Esc is no answer", Esc + " " + Enter, false, true},
      {"Esc keeps NO chosen", Right + Esc + Enter, false, false},
      {"other keys change nothing", Right + "x" + Up + Down + Tab + Enter, false, false},
      {"Y ends at once, even on NO", Right + "Y", true, true},
      {"N ends at once, even on YES", Left + "N", false, false},
  };
  for (const Case& C : Cases) {
    for (const bool FromNo : {false, true}) {
      // A fresh rig for every run, so keys and screen from one case never reach the next.
      ScreenKeys Rig;
      Rig.Fill('.', 7);
      Rig.Press(C.Keys);
      const bool Answer = FromNo ? InfoBoxNo("Overwrite?") : InfoBox(ibQuestion, "Overwrite?");
      EXPECT_EQ(Answer, FromNo ? C.AnswerFromNo : C.Answer) << C.Name << ", from NO: " << FromNo;
      // Row 14 holds the buttons; all dots there show that the question restored the screen before
      // returning.
      EXPECT_EQ(Rig.Chars(14, 1, 80), std::string(80, '.')) << C.Name << ": the box is closed";
      // Each sequence must end the question by itself, without needing more keys than were given.
      EXPECT_FALSE(Rig.RanOutOfKeys()) << C.Name;
    }
  }
}

// Right moves to NO before the first wait, and OnNo keeps the screen there. Its 'y' then answers
// YES, since Y ends the question whichever button is chosen.
TEST_F(InfoBoxTest, ShouldShowTheQuestionWithTheChosenButtonHighlighted) {
  Rig.Press(Right);
  TScreenAtEnd OnNo("y");
  EXPECT_TRUE(InfoBox(ibQuestion, "File Exists. Overwrite?"));
  // 23 characters: the frame from column 27 to 53, the buttons from 36.
  OnNo.Show();
  // The button row is 25 inner columns: 8 blanks, ' YES ' at 36-40, ' NO ' at 41-44, then 8
  // blanks.
  ExpectPicture(
      {
          "┌ Info ───────────────────┐",
          "│                         │",
          "│ File Exists. Overwrite? │",
          "│                         │",
          "│" + std::string(8, ' ') + " YES " + " NO " + std::string(8, ' ') + "│",
          "└─────────────────────────┘",
      },
      Rig.CharPicture(27, 10, 53, 15), "question characters");
  // The chosen NO is drawn in 'b', while YES keeps the frame's 'f'.
  EXPECT_EQ(Rig.Attrs(14, 35, 45, BoxColours), "ffffffbbbbf");
}

// With no key pressed the choice stays on YES, whose cells take 'y' rather than the 'b' that a
// chosen NO gets.
TEST_F(InfoBoxTest, ShouldHighlightYesInWhiteOnGrey) {
  Rig.Press("");
  TScreenAtEnd OnYes("n");
  EXPECT_FALSE(InfoBox(ibQuestion, "Are you sure?"));
  OnYes.Show();
  EXPECT_EQ(Rig.Chars(14, 35, 45), "  YES  NO  ");
  EXPECT_EQ(Rig.Attrs(14, 35, 45, BoxColours), "fyyyyyfffff");
}

// InfoBoxNo takes the title as its second argument and starts on NO, so 'b' marks NO before any
// key is read.
TEST_F(InfoBoxTest, ShouldShowNoChosenForAQuestionStartingOnNo) {
  Rig.Press("");
  TScreenAtEnd OnNo("y");
  EXPECT_TRUE(InfoBoxNo("Are you sure?", " Caution "));
  OnNo.Show();
  EXPECT_EQ(Rig.Chars(10, 32, 42), "┌ Caution ─");
  EXPECT_EQ(Rig.Chars(14, 35, 45), "  YES  NO  ");
  EXPECT_EQ(Rig.Attrs(14, 35, 45, BoxColours), "ffffffbbbbf");
}

// ibDrawOnly returns true straight away and leaves the box on the screen, with the frame on rows
// 10 to 14.
TEST_F(InfoBoxTest, ShouldDrawOnlyAndLeaveTheBoxForModeTwo) {
  Rig.Press("");
  EXPECT_TRUE(InfoBox(ibDrawOnly, "Working"));
  // One row shorter than a box with buttons, and no key read.
  ExpectPicture(
      {
          "┌ Info ───┐",
          "│         │",
          "│ Working │",
          "│         │",
          "└─────────┘",
      },
      Rig.CharPicture(35, 10, 45, 14), "drawn box");
  EXPECT_EQ(Rig.Chars(15, 35, 45), std::string(11, '.'));
  EXPECT_FALSE(Rig.RanOutOfKeys());
}

// The frame is 16 columns: 12 text characters, two blanks and two frame cells. The title and its
// dashes therefore always fill 14 columns; ' Caution ' takes 9 and leaves 5 dashes.
TEST(InfoBoxTitle, ShouldShowTheTitleGivenOnTheTopRow) {
  struct Case {
    std::string Title;
    std::string TopRow;  // columns 33-48
  };
  // "Are you sure" and a blank each side: the frame from column 33 to 48.
  const Case Cases[] = {
      {" Caution ", "┌ Caution " + Times(5, "─") + "┐"},
      {" Error ", "┌ Error " + Times(7, "─") + "┐"},
      {"", "┌" + Times(14, "─") + "┐"},
  };
  for (const Case& C : Cases) {
    for (const uint8_t Mode : {ibNotice, ibQuestion}) {
      SCOPED_TRACE("'" + C.Title + "', mode " + std::to_string(Mode));
      ScreenKeys Rig;
      Rig.Fill('.', 7);
      Rig.Press("");
      // A question needs its answer after the screen is kept.
      TScreenAtEnd Waiting(Mode == ibQuestion ? "y" : "");
      EXPECT_TRUE(InfoBox(Mode, "Are you sure", C.Title));
      Waiting.Show();
      EXPECT_EQ(Rig.Chars(10, 33, 48), C.TopRow);
      EXPECT_EQ(Rig.Chars(12, 33, 48), "│ Are you sure │");
      // The title's cells take 't'; for the empty title the column range is empty and so is the
      // expected string.
      EXPECT_EQ(Rig.Attrs(10, 34, 33 + static_cast<int>(C.Title.size()), BoxColours),
                std::string(C.Title.size(), 't'));
    }
  }
}

// 'a\rb\nc' is 5 characters like 'Hello', and each control byte takes one cell drawn as '?'.
TEST_F(InfoBoxTest, ShouldShowControlBytesOfTheTextAsStandIns) {
  Rig.Press("");
  InfoBox(ibDrawOnly, "a\rb\nc");
  // The frame from column 36: nothing moved the cursor.
  EXPECT_EQ(Rig.Chars(12, 36, 44), "│ a?b?c │");
}

// Mode 3 draws nothing and reads no key, yet still returns true.
TEST_F(InfoBoxTest, ShouldCloseAtOnceForAModeAboveTwo) {
  Rig.Press("");
  EXPECT_TRUE(InfoBox(3, "Working"));
  ExpectPicture(DotsOnly(25, 80), Rig.CharPicture(1, 1, 80, 25), "screen");
  EXPECT_FALSE(Rig.RanOutOfKeys());
}

// The text is 82 characters, but only the first 76 show, so 'HIDDEN' never reaches the screen and
// the frame spans columns 1 to 80.
TEST_F(InfoBoxTest, ShouldCutATextTooWideForTheScreen) {
  Rig.Press("");
  const std::string Long = std::string(70, 'a') + "bcdefgHIDDEN";
  EXPECT_TRUE(InfoBox(ibDrawOnly, Long));
  // 76 characters fill the screen from frame to frame.
  EXPECT_EQ(Rig.Chars(12, 1, 80), "│ " + std::string(70, 'a') + "bcdefg │");
  EXPECT_EQ(Rig.Chars(10, 1, 8), "┌ Info ─");
  EXPECT_EQ(Rig.Chars(10, 80, 80), "┐");
}

// ---- InputBox

using InputBoxTest = DialogScreen;

// Unlike InfoBox, InputBox leaves its box drawn after returning. In the field row the typed text
// keeps attribute 7, while the six unused '░' cells take 15.
TEST_F(InputBoxTest, ShouldAskInACentredBoxAndLeaveItDrawn) {
  Rig.Press(CtrlY + "Sketch" + Enter);
  EXPECT_EQ(InputBox(" Add Layer ", "Name", 12, 12, "Layer #2"), "Sketch");
  // Width 12 and a blank each side: the frame runs from column 33 to 48.
  ExpectPicture(
      {
          "┌ Add Layer ───┐..",
          "│ Name         │..",
          "│ Sketch░░░░░░ │..",
          "└──────────────┘..",
          "..................",
      },
      Rig.CharPicture(33, 10, 50, 14), "input box");
  EXPECT_EQ(Rig.Attrs(12, 33, 48, {{'f', 8}, {'.', 7}, {'h', 15}}), "ff......hhhhhhff");
  EXPECT_FALSE(Rig.RanOutOfKeys());
}

// Without Ctrl-Y, the key typed is added after the default: 'Layer #' plus '2' gives 'Layer #2'.
// Cursor position and colour come back afterwards.
TEST_F(InputBoxTest, ShouldStartFromTheDefaultAndPutTheCursorBack) {
  Rig.Press("2" + Enter);
  zConsole::GotoXY(70, 3);
  zConsole::SetTextAttr(0x4F);
  EXPECT_EQ(InputBox(" Rename Layer ", "Name", 12, 12, "Layer #"), "Layer #2");
  EXPECT_EQ(zConsole::WhereX(), 70);
  EXPECT_EQ(zConsole::WhereY(), 3);
  EXPECT_EQ(zConsole::GetTextAttr(), 0x4F);
}

// Enter alone gives the default back byte for byte, but once a key is typed the result is what the
// field shows, '?' included.
TEST(InputBoxNames, ShouldShowControlBytesOfTheDefaultAsStandIns) {
  struct Case {
    const char* Name;
    std::string Keys;
    std::string Text;
  };
  // A layer name read from a file may hold any byte.
  const Case Cases[] = {
      {"left as it was", Enter, "Sky\rLine\x1B"},
      {"typed on", "!" + Enter, "Sky?Line?!"},
  };
  for (const Case& C : Cases) {
    ScreenKeys Rig;
    // There is no fixture here, so each case resets the field settings itself.
    zFieldInput::ResetFieldInput();
    Rig.Fill('.', 7);
    Rig.Press(C.Keys);
    EXPECT_EQ(InputBox(" Rename Layer ", "Name", 12, 12, "Sky\rLine\x1B"), C.Text) << C.Name;
    EXPECT_EQ(Rig.Chars(12, 35, 43), "Sky?Line?") << C.Name;
    EXPECT_EQ(Rig.Chars(13, 33, 33), "└") << C.Name << ": nothing moved the cursor";
  }
  zFieldInput::ResetFieldInput();
}

// FieldExitKeys is global. With only Enter in it, Tab and Esc neither end the box nor enter text,
// so 'ab', Tab, 'c', Esc, Enter gives 'Layerabc'. With Tab and Esc added, either one ends the box
// and returns the text so far, not an empty string.
TEST(InputBoxKeys, ShouldEndOnTheExitKeysInForceAndReturnTheTextEachTime) {
  struct Case {
    const char* Name;
    std::string ExitKeys;
    std::string Keys;
    std::string Text;
  };
  const Case Cases[] = {
      {"Enter alone at start-up", "\r", "ab" + Tab + "c" + Esc + Enter, "Layerabc"},
      {"Tab once the browsers set Tab, Enter and Esc", "\t\r\x1B", "ab" + Tab, "Layerab"},
      {"Esc then too, with the text", "\t\r\x1B", "ab" + Esc, "Layerab"},
  };
  for (const Case& C : Cases) {
    ScreenKeys Rig;
    zFieldInput::ResetFieldInput();
    zFieldInput::FieldExitKeys = C.ExitKeys;
    Rig.Press(C.Keys);
    EXPECT_EQ(InputBox(" Add Layer ", "Name", 12, 12, "Layer"), C.Text) << C.Name;
    EXPECT_FALSE(Rig.RanOutOfKeys()) << C.Name;
  }
  // Puts FieldExitKeys back for later tests.
  zFieldInput::ResetFieldInput();
}

// A third argument of 200 still gives only 76 field cells: 76, plus 2 blanks and 2 frame cells,
// makes 80 columns.
TEST_F(InputBoxTest, ShouldKeepAWideFieldOnTheScreen) {
  Rig.Press(Enter);
  InputBox(" Wide ", "Text", 200, 20, "");
  // At most 76 columns wide: the frame fills the screen.
  EXPECT_EQ(Rig.Chars(12, 1, 80), "│ " + Times(76, "░") + " │");
  EXPECT_EQ(Rig.Chars(13, 1, 2), "└─");
  EXPECT_EQ(Rig.Chars(13, 79, 80), "─┘");
}

// ---- Texts

using TextsTest = DialogScreen;

// The codes '|04' and '|15' take no cells; they switch the attribute to 4 and then 15 for the text
// after them.
TEST_F(TextsTest, ShouldCentreACodedTextByWhatItShows) {
  WriteCentered("|04Red|15Text", 16);
  // Seven characters show: they start at column 40 - 3.
  EXPECT_EQ(Rig.Chars(16, 36, 45), ".RedText..");
  EXPECT_EQ(Rig.Attrs(16, 36, 45, {{'.', 7}, {'r', 4}, {'w', 15}}), ".rrrwwww..");
}

// Modes missing from the table, here 0, 4, 16 and 255, give an empty name.
TEST(DrawModeName, ShouldNameEveryModeOfTheTableAndNothingElse) {
  const std::pair<int, const char*> Names[] = {
      {1, "Normal Mode"},
      {2, "Color Mode"},
      {3, "Line Mode"},
      {5, "Elite Write Mode"},
      {6, "TheDraw Font Mode"},
      {11, "Normal + FadeFx Mode"},
      {12, "Normal + CaseFx Mode"},
      {15, "Elite + FadeFx Mode"},
      {0, ""},
      {4, ""},
      {16, ""},
      {255, ""},
  };
  for (const auto& [Mode, Name] : Names)
    EXPECT_EQ(DrawModeName(static_cast<uint8_t>(Mode)), Name) << Mode;
}

// Every byte below 32 becomes one '?'. The NUL case builds its string with an explicit length of
// 5, because a literal alone would end at the NUL.
TEST(ShowableName, ShouldShowEveryControlByteAsTheStandIn) {
  const std::pair<std::string, std::string> Names[] = {
      {"plain.ans", "plain.ans"},
      {"a\x1B[2Jb", "a?[2Jb"},
      {std::string("nul\0x", 5), "nul?x"},
      {"\t\r\n\x1F", "????"},
      {"space and \x7F\xB0", "space and \x7F\xB0"},  // 127 and above are glyphs
  };
  for (const auto& [Name, Shown] : Names) EXPECT_EQ(ShowableName(Name), Shown) << Name;
}

}  // namespace
