// The Yes/No choosers, the character and button fields, the masked field and
// ReadKeyFrom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zConsole.h"
#include "zFieldInput.h"
#include "zFieldInput_TestSupport.h"

using namespace zFieldInput;
using namespace TermKeys;
using namespace FieldKeys;

namespace {

// Each case gets a fresh screen. FieldLastKey and FieldChanged are preset to values that AskYesNo
// must leave alone.
TEST(AskYesNo, ShouldChooseWithLeftRightAndSpaceAndReturnOnEnterOnly) {
  struct ChoiceCase {
    const char* Name;
    bool Default;
    std::string Keys;
    bool Result;
  };
  // Default false starts on No and true on Yes. Only Enter returns; Esc, Tab and letters are read
  // and ignored.
  const std::vector<ChoiceCase> Cases = {
      {"Enter keeps No", false, Enter, false},
      {"Enter keeps Yes", true, Enter, true},
      {"Left chooses Yes", false, Left + Enter, true},
      {"Left twice stays on Yes", false, Left + Left + Enter, true},
      {"Right chooses No", true, Right + Enter, false},
      {"Space flips", false, " " + Enter, true},
      {"Space twice", false, "  " + Enter, false},
      {"Esc, Up, Tab and letters do nothing", false, Esc + Up + Tab + "yY" + Enter, false},
  };
  for (const ChoiceCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    FieldScreen Screen;
    FieldLastKey = 'Q';
    FieldChanged = true;
    Screen.Press(Case.Keys);
    // 0x7F colours a chosen Yes, 0x70 a chosen No, and 8 the word not chosen, as the next test's
    // legend reads them.
    EXPECT_EQ(AskYesNo(36, 12, 0x7F, 0x70, 8, Case.Default), Case.Result);
    EXPECT_EQ(FieldLastKey, 'Q');  // no unit variable is touched
    EXPECT_TRUE(FieldChanged);
  }
}

TEST(AskYesNo, ShouldDrawBothWordsAndTheChoiceInItsColour) {
  FieldScreen Screen;
  const TLegend Legend = {{'b', 8}, {'Y', 0x7F}, {'N', 0x70}};
  // Enter ends the first call, and Left + Enter stay in the pipe for the second, so one Press
  // feeds both calls.
  Screen.Press(Enter + Left + Enter);
  AskYesNo(36, 12, 0x7F, 0x70, 8, false);
  // Nine cells from column 36: ' Yes ' takes five, ' No ' four.
  EXPECT_EQ(Screen.Chars(12, 36, 44), " Yes  No ");
  EXPECT_EQ(Screen.Attrs(12, 36, 44, Legend), "bbbbbNNNN");
  // On return the cursor is parked at (1, 25), not left on the words.
  EXPECT_EQ(zConsole::WhereX(), 1);
  EXPECT_EQ(zConsole::WhereY(), 25);
  AskYesNo(36, 12, 0x7F, 0x70, 8, false);
  // The second call redraws the same cells with Yes chosen.
  EXPECT_EQ(Screen.Attrs(12, 36, 44, Legend), "YYYYYbbbb");
}

TEST(InputYesNo, ShouldFlipAndEndOnEnterOrAnExitKey) {
  struct YesNoCase {
    const char* Name;
    bool Default;
    std::string Keys;
    bool Result;
    char LastKey;
  };
  // Ending on Enter is expected to leave FieldLastKey at 0, while ending on Tab records '\t',
  // though both are exit keys here.
  const std::vector<YesNoCase> Cases = {
      {"Enter", false, Enter, false, 0},
      {"Space", false, " " + Enter, true, 0},
      {"Left and Right flip", true, Left + Right + Left + Enter, false, 0},
      {"other extended keys do nothing", true, Up + Down + Enter, true, 0},
      {"an exit key", true, " " + Tab, false, '\t'},
      {"a key that is no exit key", true, "x" + Enter, true, 0},
  };
  for (const YesNoCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    FieldScreen Screen;
    FieldExitKeys = "\t\r";
    FieldLastKey = 'Q';
    Screen.Press(Case.Keys);
    EXPECT_EQ(InputYesNo(3, 4, Case.Default), Case.Result);
    EXPECT_EQ(FieldLastKey, Case.LastKey);
    // True exactly when the result differs from the default; for example, Space + Enter from false
    // gives true and changed.
    EXPECT_EQ(FieldChanged, Case.Result != Case.Default);
    // The answer stays drawn in three cells from (3, 4), 'No ' padded to the width of 'Yes', in
    // 0x1F.
    EXPECT_EQ(Screen.Chars(4, 3, 5), Case.Result ? "Yes" : "No ");
    EXPECT_EQ(Screen.Attrs(4, 3, 5, {{'f', 0x1F}}), "fff");
  }
}

TEST(InputChar, ShouldTakeAKeyOfThirtyTwoOrAboveUntilAnExitKey) {
  struct CharCase {
    const char* Name;
    std::string Keys;
    char Result;
    char LastKey;
  };
  // No case sets FieldExitKeys, yet each ends on Enter with '\r' recorded. Esc only restores the
  // default, and control and extended keys are not taken as values.
  const std::vector<CharCase> Cases = {
      {"Enter keeps the default", Enter, 'd', '\r'},
      {"the last key typed", "xy" + Enter, 'y', '\r'},
      {"Esc puts the default back", "x" + Esc + Enter, 'd', '\r'},
      {"control keys are no value", "x\x01\t" + Enter, 'x', '\r'},
      {"extended keys are no value", "x" + Left + Enter, 'x', '\r'},
      {"an exit scan key", "x" + Up, 'x', '\x48'},
  };
  for (const CharCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    FieldScreen Screen;
    // The Up case expects FieldLastKey 0x48, so Up is the key this scan code lets end the field.
    FieldExitScanKeys = "\x48";
    // Preset true; InputChar is expected to clear it in every case, even when the result is not
    // 'd'.
    FieldChanged = true;
    Screen.Press(Case.Keys);
    EXPECT_EQ(InputChar(7, 2, 'd'), Case.Result);
    EXPECT_EQ(FieldLastKey, Case.LastKey);
    EXPECT_FALSE(FieldChanged);
    EXPECT_EQ(Screen.Chars(2, 7, 7), std::string(1, Case.Result));
    EXPECT_EQ(Screen.Attrs(2, 7, 7, {{'f', 0x1F}}), "f");
  }
}

// Esc ends once it is an exit key, with the default put back first.
TEST(InputChar, ShouldEndOnEscWithTheDefaultWhenEscIsAnExitKey) {
  FieldScreen Screen;
  // Here the 'x' typed first does not survive; the returned value is the default.
  FieldExitKeys = "\x1B\r";
  Screen.Press("x" + Esc);
  EXPECT_EQ(InputChar(7, 2, 'd'), 'd');
  EXPECT_EQ(FieldLastKey, '\x1B');
}

TEST(InputButton, ShouldBeTrueOnlyWhenEnterEndsIt) {
  struct ButtonCase {
    const char* Name;
    std::string Keys;
    bool Result;
    char LastKey;
  };
  // Enter returns true even though only Tab is listed as an exit key; Tab and the scan key return
  // false, and other keys are read and ignored.
  const std::vector<ButtonCase> Cases = {
      {"Enter", Enter, true, '\r'},
      {"other keys wait", "x " + Left + Enter, true, '\r'},
      {"an exit key", "x" + Tab, false, '\t'},
      {"an exit scan key", Down, false, '\x50'},
  };
  for (const ButtonCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    FieldScreen Screen;
    FieldExitKeys = "\t";  // Enter ends the button all the same
    FieldExitScanKeys = "\x50";
    Screen.Press(Case.Keys);
    EXPECT_EQ(InputButton(10, 6, 8, "OK"), Case.Result);
    EXPECT_EQ(FieldChanged, Case.Result);
    EXPECT_EQ(FieldLastKey, Case.LastKey);
    // The text is drawn from column 10 over eight cells, padded with blanks.
    EXPECT_EQ(Screen.Chars(6, 10, 17), "OK      ");
    // Columns 9 and 18 keep 0x07, so the button colour covers exactly columns 10 to 17.
    EXPECT_EQ(Screen.Attrs(6, 9, 18, {{'s', 0x07}, {'B', 0x1F}}), "sBBBBBBBBs");
    // The cursor ends on the button's first cell, unlike the choosers, which park it at (1, 25).
    EXPECT_EQ(zConsole::WhereX(), 10);
    EXPECT_EQ(zConsole::WhereY(), 6);
  }
}

TEST(InputMasked, ShouldAppendAllowedKeysAndEndOnEnterOrEsc) {
  struct MaskedCase {
    const char* Name;
    std::string Default;
    char MaskChar;
    uint8_t MaxLen;
    std::string Keys;
    std::string Result;
    std::string Cells;  // the field's five columns
    int CursorX;
  };
  // CursorX is 10 plus the shown length, at most 15. 'abc12' fills all five cells and leaves 15,
  // and 'ab' leaves 12. MaxLen 8 stops 'abc' + '123456' at 'abc12345'. Enter on an empty text does
  // not end the field.
  const std::vector<MaskedCase> Cases = {
      {"Enter returns the default", "abc", 0, 8, Enter, "abc", "abc  ", 13},
      {"allowed keys are appended", "abc", 0, 8, "1x2" + Left + Enter, "abc12", "abc12", 15},
      {"a longer text shows its end", "abc", 0, 8, "1234" + Enter, "abc1234", "c1234", 15},
      {"MaxLen", "abc", 0, 8, "123456" + Enter, "abc12345", "12345", 15},
      {"Esc returns the default", "abc", 0, 8, "12" + Esc, "abc", "abc  ", 13},
      {"Backspace", "abc", 0, 8, "1" + Backspace + Backspace + Enter, "ab", "ab   ", 12},
      {"Enter waits for a text", "a", 0, 8, Backspace + Enter + Backspace + "9" + Enter, "9",
       "9    ", 11},
      {"Ctrl-Y", "abc", 0, 8, CtrlY + "7" + Enter, "7", "7    ", 11},
      {"the default is cut to MaxLen", "abcdefghij", 0, 4, Esc, "abcd", "abcd ", 14},
      {"a mask character", "abc", '*', 8, "12" + Enter, "abc12", "*****", 15},
      {"as many mask characters as the width", "abc", '*', 8, "1234" + Enter, "abc1234", "*****",
       15},
  };
  for (const MaskedCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    FieldScreen Screen;
    Screen.Press(Case.Keys);
    // InputMasked takes no position and draws at the cursor, so the field starts at (10, 5).
    zConsole::GotoXY(10, 5);
    zConsole::SetTextAttr(0x07);
    // The allowed keys are the digits; 5 is the width and 0x1E the field colour.
    const std::string Result =
        InputMasked(Case.Default, "0123456789", Case.MaskChar, 5, Case.MaxLen, 0x1E);
    EXPECT_EQ(Result, Case.Result);
    EXPECT_EQ(Screen.Chars(5, 10, 14), Case.Cells);
    EXPECT_EQ(Screen.Attrs(5, 10, 14, {{'m', 0x1E}}), "mmmmm");
    EXPECT_EQ(zConsole::WhereX(), Case.CursorX);
    EXPECT_EQ(zConsole::GetTextAttr(), 0x07);  // the colour that was current
  }
}

TEST(InputMasked, ShouldShowFillCharactersWhileEditing) {
  // Ending redraws the fill as blanks; a field that has not ended shows it.
  FieldScreen Screen;
  Screen.Press("1");
  zConsole::GotoXY(10, 6);
  // The widget is left waiting after '1', so the four cells to its right still hold the fill
  // glyph.
  RunUntilOutOfKeys([] { InputMasked("", "1", 0, 5, 8, 0x1E); });
  EXPECT_EQ(Screen.Chars(6, 10, 14), "1░░░░");
}

TEST(AskYesNoCancel, ShouldStepWithWrapAroundAndReturnTheChoice) {
  struct CancelCase {
    const char* Name;
    uint8_t Default;
    std::string Keys;
    uint8_t Result;
  };
  // Steps wrap both ways: Right from 3 gives 1, and Left from 1 gives 3. A default of 0 or 9
  // starts on Yes, so Right from 9 gives 2.
  const std::vector<CancelCase> Cases = {
      {"Enter", 2, Enter, 2},
      {"Right", 2, Right + Enter, 3},
      {"Right wraps to Yes", 3, Right + Enter, 1},
      {"Space steps like Right", 1, "  " + Enter, 3},
      {"Left wraps to Cancel", 1, Left + Enter, 3},
      {"Left", 3, Left + Enter, 2},
      {"other keys do nothing", 1, Esc + Up + "n" + Enter, 1},
      {"a default outside 1-3 starts on Yes", 0, Enter, 1},
      {"and steps from there", 9, Right + Enter, 2},
  };
  // Highlight pictures indexed by result minus one: ' Yes ' is five cells, ' No ' four, ' Cancel '
  // eight.
  const std::string Hi[] = {"HHHHHbbbbbbbbbbbb", "bbbbbHHHHbbbbbbbb", "bbbbbbbbbHHHHHHHH"};
  for (const CancelCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    FieldScreen Screen;
    Screen.Press(Case.Keys);
    // No cell is expected in attribute 0; the legend only knows 0x07 and 0x4F.
    const uint8_t Result = AskYesNoCancel(20, 9, 0x4F, 0, 0x07, Case.Default);
    EXPECT_EQ(Result, Case.Result);
    EXPECT_EQ(Screen.Chars(9, 20, 36), " Yes  No  Cancel ");
    // Guards Hi[Result - 1]: a result outside 1 to 3 stops the case before the index goes out of
    // range.
    ASSERT_GE(Result, 1);
    ASSERT_LE(Result, 3);
    EXPECT_EQ(Screen.Attrs(9, 20, 36, {{'b', 0x07}, {'H', 0x4F}}), Hi[Result - 1]);
    EXPECT_EQ(zConsole::WhereX(), 1);
    EXPECT_EQ(zConsole::WhereY(), 25);
  }
}

TEST(ReadKeyFrom, ShouldReturnTheFirstAllowedKeyInUpperCase) {
  struct ReadCase {
    const char* Name;
    std::string Keys;
    char Result;
  };
  const std::vector<ReadCase> Cases = {
      {"an allowed key", "Y", 'Y'},
      {"lower case is upper-cased", "n", 'N'},
      {"other keys are skipped", "xq\ry", 'Y'},
      // Up is #0 and the scan code 72, the letter H.
      {"extended keys are skipped whole", Up + "n", 'N'},
  };
  for (const ReadCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    FieldScreen Screen;
    Screen.Press(Case.Keys);
    // 'H' is allowed, so reading Up's scan code as a key would return 'H'; the false argument
    // means no echo, which the blank cells at row 1 check.
    EXPECT_EQ(ReadKeyFrom("YNH", false), Case.Result);
    EXPECT_EQ(Screen.Chars(1, 1, 3), "   ");
  }
}

TEST(ReadKeyFrom, ShouldEchoTheKeyAndALineBreak) {
  FieldScreen Screen;
  Screen.Press("y");
  zConsole::GotoXY(5, 7);
  // With echo on, the upper-cased key is written at the cursor, and a line break then moves the
  // cursor to column 1 of the next row.
  ReadKeyFrom("YN", true);
  EXPECT_EQ(Screen.Chars(7, 5, 5), "Y");
  EXPECT_EQ(zConsole::WhereX(), 1);
  EXPECT_EQ(zConsole::WhereY(), 8);
}

}  // namespace
