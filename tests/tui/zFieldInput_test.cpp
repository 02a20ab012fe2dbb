/*
 * Tests InputField and its neighbours through the fixture. Each case presses its keys, runs the
 * field, then compares the returned text, the drawn cells, the cursor and the variables
 * FieldLastKey and FieldChanged. RunCases does this for a table of FieldCase rows at (5, 3),
 * appending Enter to their keys. The other tests set exit keys, colours or fill characters
 * themselves. Filled and Shown turn a case's cells, with '.' for the fill character, into the
 * UTF-8 glyphs the fixture reads back.
 */
#include "zFieldInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zConsole.h"
#include "zFieldInput_Console.h"
#include "zFieldInput_TestSupport.h"

using namespace zFieldInput;
using namespace TermKeys;
using namespace FieldKeys;

namespace {

// Cells as a test writes them, '.' standing for a fill character: the glyphs
// the fixture reads back.
std::string Filled(const std::string& Cells) {
  std::string Glyphs;
  // The default fill character reads back as '░', so a case can write '.' for it.
  for (char Ch : Cells) Glyphs += Ch == '.' ? std::string("░") : std::string(1, Ch);
  return Glyphs;
}

// The field's cells at (X, Y).
std::string Shown(const ScreenKeys& Screen, int X, int Y, int Width) {
  // Width 10 at column 5 reads columns 5 to 14.
  return Screen.Chars(Y, X, X + Width - 1);
}

std::string Letters(int Count) {
  std::string Text;
  // Cycles through a to z, so Letters(30) ends in 'abcd'.
  for (int I = 0; I < Count; ++I) Text += static_cast<char>('a' + I % 26);
  return Text;
}

// One field at (5, 3), ended by Enter: the text it returns, the cells it
// shows and the cursor's column within it.
struct FieldCase {
  const char* Name;
  std::string Default;
  uint8_t Width;
  uint8_t MaxLen;
  uint8_t Mode;
  std::string Keys;
  std::string Result;
  std::string Cells;
  int CursorCol;
};

void RunCases(const std::vector<FieldCase>& Cases) {
  for (const FieldCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    FieldScreen Screen;
    // The appended Enter is expected to end each case, as the '\r' check below requires.
    Screen.Press(Case.Keys + Enter);
    const MyString Result = InputField(5, 3, Case.Width, Case.MaxLen, Case.Mode, Case.Default);
    EXPECT_EQ(Result, Case.Result);
    EXPECT_EQ(Shown(Screen, 5, 3, Case.Width), Filled(Case.Cells));
    // CursorCol counts from 1 inside the field, so column 4 of a field at 5 is screen column 8.
    EXPECT_EQ(zConsole::WhereX(), 5 + Case.CursorCol - 1);
    EXPECT_EQ(zConsole::WhereY(), 3);
    EXPECT_EQ(FieldLastKey, '\r');
  }
}

TEST(InputField, ShouldTypeInsertAndScrollOneColumnPerCharacter) {
  // In 'typed past the width', seven characters in five columns put the cursor on column 5 over a
  // free cell, so the view shows 'defg' and one fill cell.
  RunCases({
      {"typed into an empty field", "", 10, 20, emText, "abc", "abc", "abc.......", 4},
      // The view keeps a free column for the cursor while typing from empty.
      {"typed past the width", "", 5, 10, emText, "abcdefg", "abcdefg", "defg.", 5},
      // A default that fills the field leaves the cursor right of it, and
      // every typed character scrolls one column.
      {"typed after a full default", "abcde", 5, 10, emText, "xy", "abcdexy", "cdexy", 6},
      {"a field as wide as MaxLen never scrolls", "", 5, 5, emText, "abcdefg", "abcde", "abcde", 6},
      {"Home, then typed in front", "abc", 10, 20, emText, Home + "x", "xabc", "xabc......", 2},
      {"typed in the middle", "abc", 10, 20, emText, Left + Left + "x", "axbc", "axbc......", 3},
      {"typed in the middle of a scrolled view", "abcdefghij", 5, 20, emText, Times(6, Left) + "#",
       "abcd#efghij", "#efgh", 2},
  });
}

TEST(InputField, ShouldRefuseCharactersAtMaxLenAndAtTheCapacity) {
  // When the text reaches MaxLen with a full view, the cursor sits one column right of the field:
  // column 11 of 10 in 'at 255', and column 6 of 5 in the 'never scrolls' case.
  RunCases({
      {"at MaxLen", "abc", 10, 3, emText, "de", "abc", "abc.......", 4},
      {"Ctrl-Y frees room again", "abc", 10, 3, emText, CtrlY + "wxyz", "wxy", "wxy.......", 4},
      // 255 characters fit; the 256th is refused like one past MaxLen.
      {"at 255", Letters(250), 10, 255, emText, "0123456789", Letters(250) + "01234",
       Letters(250).substr(245) + "01234", 11},
  });
}

TEST(InputField, ShouldMoveAndDeleteWithTheEditingKeys) {
  const std::string Ten = "abcdefghij";
  // In 'Right scrolls from the last column', four Rights from Home reach column 5, and the fifth
  // moves to 'f' at position 6. The view moves to 'bcdef' and the cursor stays in column 5. 'Del
  // in a scrolled view' removes 'h' at position 8 in column 3, leaving 'fgij' and a fill cell.
  RunCases({
      {"Right at the end does nothing", "abc", 10, 20, emText, Right + "x", "abcx", "abcx......",
       5},
      {"Del under the cursor", "abc", 10, 20, emText, Home + Del, "bc", "bc........", 1},
      {"Del at the end does nothing", "abc", 10, 20, emText, Del, "abc", "abc.......", 4},
      {"Backspace", "abc", 10, 20, emText, Backspace, "ab", "ab........", 3},
      {"Backspace at the start does nothing", "abc", 10, 20, emText, Home + Backspace, "abc",
       "abc.......", 1},
      {"Backspace in the middle", "abcdef", 10, 20, emText, Left + Left + Backspace, "abcef",
       "abcef.....", 4},
      {"Ctrl-Y", "abc", 10, 20, emText, CtrlY + "z", "z", "z.........", 2},
      {"a long default shows its end", Ten, 5, 20, emText, "", Ten, "fghij", 6},
      {"Home shows the start", Ten, 5, 20, emText, Home, Ten, "abcde", 1},
      {"End after Home", Ten, 5, 20, emText, Home + End, Ten, "fghij", 6},
      {"Right scrolls from the last column", Ten, 5, 20, emText, Home + Times(5, Right), Ten,
       "bcdef", 5},
      {"Left scrolls from the first column", Ten, 5, 20, emText, Times(6, Left), Ten, "efghi", 1},
      // The deleted "e" lay left of the view; the view scrolls one left with
      // the text, so the cursor stays on "f" in the first column.
      {"Backspace at the first column of a scrolled view", Ten, 5, 20, emText,
       Times(5, Left) + Backspace, "abcdfghij", "fghij", 1},
      {"Backspace there again", Ten, 5, 20, emText, Times(5, Left) + Backspace + Backspace,
       "abcfghij", "fghij", 1},
      {"Del in a scrolled view", Ten, 5, 20, emText, Times(3, Left) + Del, "abcdefgij", "fgij.", 3},
  });
}

TEST(InputField, ShouldAcceptCharactersByMode) {
  // emNumber drops 'a' and '.', keeping '1-2'. emDate refuses a typed '/' yet adds one itself
  // after two digits, so '1/2' gives '12/'. As the last case's name says, mode 4 takes no
  // character, yet Backspace still removes 'b'.
  RunCases({
      {"emText", "", 10, 20, emText, "a1 -/", "a1 -/", "a1 -/.....", 6},
      {"emUpper", "", 10, 20, emUpper, "aBz1", "ABZ1", "ABZ1......", 5},
      {"emNumber takes digits and minus anywhere", "", 10, 20, emNumber, "1a-2.", "1-2",
       "1-2.......", 4},
      {"emDate puts in the slashes", "", 8, 8, emDate, "123199", "12/31/99", "12/31/99", 9},
      {"emDate refuses a typed slash", "", 8, 8, emDate, "1/2", "12/", "12/.....", 4},
      {"emDate in front of a slash", "12/", 8, 8, emDate, "3", "12/3", "12/3....", 5},
      {"no mode accepts nothing but still edits", "ab", 10, 20, 4, "xy" + Backspace, "a",
       "a.........", 2},
  });
}

// A "#" typed after the movement shows where it left the cursor.
TEST(InputField, ShouldMoveByWordsWithCtrlLeftAndCtrlRight) {
  const std::string Text = "one two three";
  // In 'Ctrl-Right scrolls the view', two jumps from Home land on position 11, and the typed '#'
  // moves the cursor to 12. The view then holds positions 8 to 12, 'bb #c', with the cursor in
  // column 5.
  RunCases({
      {"Ctrl-Left from the end", Text, 20, 30, emText, CtrlLeft + "#", "one two #three",
       "one two #three......", 10},
      {"Ctrl-Left twice", Text, 20, 30, emText, CtrlLeft + CtrlLeft + "#", "one #two three",
       "one #two three......", 6},
      {"Ctrl-Left to the start", Text, 20, 30, emText, Times(3, CtrlLeft) + "#", "#one two three",
       "#one two three......", 2},
      {"Ctrl-Left at position 1 stays", Text, 20, 30, emText, Times(4, CtrlLeft) + "#",
       "#one two three", "#one two three......", 2},
      {"Ctrl-Left from inside a word", Text, 20, 30, emText, Left + CtrlLeft + "#",
       "one two #three", "one two #three......", 10},
      {"Ctrl-Right", Text, 20, 30, emText, Home + CtrlRight + "#", "one #two three",
       "one #two three......", 6},
      {"Ctrl-Right twice", Text, 20, 30, emText, Home + CtrlRight + CtrlRight + "#",
       "one two #three", "one two #three......", 10},
      {"Ctrl-Right to the end", Text, 20, 30, emText, Home + Times(3, CtrlRight) + "#",
       "one two three#", "one two three#......", 15},
      {"Ctrl-Right at the end stays", Text, 20, 30, emText, CtrlRight + "#", "one two three#",
       "one two three#......", 15},
      // Only one blank is skipped to the right; all of them to the left.
      {"Ctrl-Right over two blanks", "ab  cd", 20, 30, emText, Home + CtrlRight + "#", "ab # cd",
       "ab # cd.............", 5},
      {"Ctrl-Left onto a word after two blanks", "ab  cd", 20, 30, emText, CtrlLeft + "#",
       "ab  #cd", "ab  #cd.............", 6},
      {"Ctrl-Left over two blanks", "ab  cd", 20, 30, emText, CtrlLeft + CtrlLeft + "#", "#ab  cd",
       "#ab  cd.............", 2},
      {"Ctrl-Left scrolls the view", "aaaa bbbb cccc dddd", 5, 30, emText,
       CtrlLeft + CtrlLeft + "#", "aaaa bbbb #cccc dddd", " #ccc", 3},
      {"Ctrl-Right scrolls the view", "aaaa bbbb cccc dddd", 5, 30, emText,
       Home + CtrlRight + CtrlRight + "#", "aaaa bbbb #cccc dddd", "bb #c", 5},
  });
}

struct ExitCase {
  const char* Name;
  std::string ExitKeys;
  std::string ExitScanKeys;
  std::string Keys;
  std::string Result;
  char LastKey;
};

TEST(InputField, ShouldEndOnlyOnItsExitKeysAndReturnTheTextForEach) {
  const std::string Three = "\t\r\x1B";
  // Listing only '\r' makes Esc and Tab ordinary keys. With no '\r' listed, Enter neither ends nor
  // types, and F1 ends with the code the case expects. A printable exit key such as 'q' is typed
  // into the text.
  const std::vector<ExitCase> Cases = {
      {"Esc and Tab do nothing at first", "\r", "", "ab" + Esc + Tab + "c" + Enter, "abc", '\r'},
      {"Tab", Three, "", "ab" + Tab, "ab", '\t'},
      {"Esc", Three, "", "ab" + Esc, "ab", '\x1B'},
      {"Enter", Three, "", "ab" + Enter, "ab", '\r'},
      {"an extended key without exit scan keys", "\r", "", "ab" + Up + "c" + Enter, "abc", '\r'},
      {"an exit scan key", "\r", "\x48\x50", "ab" + Down, "ab", '\x50'},
      {"Enter taken out", "", "\x3B", "a" + Enter + "b" + F1, "ab", '\x3B'},
      {"a printable exit key is typed instead", "q\r", "", "q" + Enter, "q", '\r'},
  };
  for (const ExitCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    FieldScreen Screen;
    FieldExitKeys = Case.ExitKeys;
    FieldExitScanKeys = Case.ExitScanKeys;
    Screen.Press(Case.Keys);
    const MyString Result = InputField(1, 1, 10, 20, emText, "");
    EXPECT_EQ(Result, Case.Result);
    EXPECT_EQ(FieldLastKey, Case.LastKey);
  }
}

TEST(InputField, ShouldTellWhetherTheTextDiffersFromTheDefault) {
  struct ChangeCase {
    std::string Keys;
    bool Changed;
  };
  // The comparison is between the final text and the default, so 'c' then Backspace, or Ctrl-Y and
  // retyping 'ab', both count as unchanged.
  for (const ChangeCase& Case : std::vector<ChangeCase>{
           {"", false}, {"c", true}, {"c" + Backspace, false}, {CtrlY + "ab", false}}) {
    SCOPED_TRACE(Case.Keys);
    FieldScreen Screen;
    // Preset to the opposite of the expected value, so the field has to set it either way.
    FieldChanged = !Case.Changed;
    Screen.Press(Case.Keys + Enter);
    InputField(1, 1, 10, 20, emText, "ab");
    EXPECT_EQ(FieldChanged, Case.Changed);
  }
}

// The field once cut every default to 80 characters, so a long path came
// back cut without a word. It now holds 255.
TEST(InputField, ShouldKeepDefaultsUpTo255Characters) {
  FieldScreen Screen;
  // One Enter for each of the two calls below.
  Screen.Press(Enter + Enter);
  const std::string Path = "/" + Letters(89);
  EXPECT_EQ(InputField(1, 1, 40, 255, emText, Path), Path);
  EXPECT_FALSE(FieldChanged);

  const std::string Long = Letters(300);
  // Letters(300) is cut to its first 255 characters, and that cut text comes back unedited.
  EXPECT_EQ(InputField(1, 1, 40, 255, emText, Long), Long.substr(0, 255));
  EXPECT_FALSE(FieldChanged);  // compared with the cut default
}

TEST(InputField, ShouldDrawInTheFieldColoursAndLeaveTheTextColourCurrent) {
  FieldScreen Screen;
  // One Enter for each of the three fields on rows 3, 4 and 5.
  Screen.Press(Enter + Enter + Enter);
  InputField(5, 3, 4, 10, emText, "ab");
  // Columns 4 to 9 around a four-wide field at 5: the outside columns keep 0x07, 'ab' is in 0x1F
  // and the two fill cells are in 0x17.
  EXPECT_EQ(Screen.Attrs(3, 4, 9, {{'s', 0x07}, {'T', 0x1F}, {'f', 0x17}}), "sTTffs");
  EXPECT_EQ(zConsole::GetTextAttr(), 0x1F);

  FieldFillChar = '_';
  InputField(5, 4, 4, 10, emText, "ab");
  EXPECT_EQ(Screen.Chars(4, 5, 8), "ab__");

  // Colours and fill character are given here as arguments, and the text colour 0x4E stays current
  // afterwards.
  InputFieldColors(5, 5, 4, 10, emText, 0x4E, 0x02, '-', "ab");
  EXPECT_EQ(Screen.Chars(5, 5, 8), "ab--");
  EXPECT_EQ(Screen.Attrs(5, 5, 8, {{'T', 0x4E}, {'f', 0x02}}), "TTff");
  EXPECT_EQ(zConsole::GetTextAttr(), 0x4E);
}

// A default longer than MaxLen + FieldWidth - 1 used to hold the view while
// the cursor walked right out of the field, and Del then redrew the tail
// past the field's end.
TEST(InputField, ShouldKeepTheCursorInTheFieldWithADefaultLongerThanMaxLen) {
  const std::string Default = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
  // The 30-character default already exceeds MaxLen 5, so '#' is never added and only Del changes
  // the text. Steps 30 makes Pos 31, past the end, so nothing is deleted.
  for (int Steps : {3, 4, 8, 20, 29, 30}) {
    SCOPED_TRACE(Steps);
    FieldScreen Screen;
    Screen.Press(Home + Times(Steps, Right) + "#" + Del + Enter);
    const MyString Result = InputField(10, 3, 4, 5, emText, Default);
    const int Pos = Steps + 1;  // Del takes the character there
    const std::string Expected =
        Pos <= 30 ? Default.substr(0, Pos - 1) + Default.substr(Pos) : Default;
    EXPECT_EQ(Result, Expected);
    EXPECT_GE(zConsole::WhereX(), 10);
    EXPECT_LE(zConsole::WhereX(), 14);
    // The view ends at the cursor: the characters before it, then the tail.
    const int First = std::max(std::min(Pos, 30) - 3, 1);
    std::string View = Expected.substr(First - 1, 4);
    View.resize(4, '.');
    EXPECT_EQ(Shown(Screen, 10, 3, 4), Filled(View));
    // Columns 14 to 80, right of the four-cell field at 10, stay blank.
    EXPECT_EQ(Screen.Chars(3, 14, 80), std::string(67, ' '));
  }
}

TEST(InputField, ShouldWriteAOneColumnFieldInItsOneColumn) {
  FieldScreen Screen;
  // The first call types 'abc', goes Home then Right onto 'b', and ends. The second types 'abc'
  // and ends with the cursor after 'c'.
  Screen.Press("abc" + Home + Right + Enter + "abc" + Enter);
  EXPECT_EQ(InputField(5, 3, 1, 5, emText, ""), "abc");
  // The single cell at column 5 shows the character at the cursor, 'b'.
  EXPECT_EQ(Screen.Chars(3, 1, 10), "    b     ");
  EXPECT_EQ(zConsole::WhereX(), 5);

  EXPECT_EQ(InputField(5, 4, 1, 5, emText, ""), "abc");
  EXPECT_EQ(Screen.Chars(4, 1, 10), "    c     ");
  EXPECT_EQ(zConsole::WhereX(), 6);  // right of the field after the last character
}

// The writer wraps at column 80; a field there must not spill onto the row
// start.
TEST(InputField, ShouldKeepAFieldAtTheScreenEdgeOnTheScreen) {
  FieldScreen Screen;
  Screen.Press("x" + Enter);
  // Only columns 76 to 80 are written; the start of row 25 and all of row 24 stay blank.
  EXPECT_EQ(InputField(76, 25, 10, 20, emText, "abcdefghijkl"), "abcdefghijklx");
  EXPECT_EQ(Screen.Chars(25, 76, 80), "defgh");
  EXPECT_EQ(Screen.Chars(25, 1, 75), std::string(75, ' '));
  EXPECT_EQ(Screen.Chars(24, 1, 80), std::string(80, ' '));
}

TEST(WriteOnScreen, ShouldClipToTheScreenAndShowCursorControlsAsBlanks) {
  FieldScreen Screen;
  // Filled with '.' so every cell that WriteOnScreen leaves alone is visible.
  Screen.Fill('.', 7);
  zConsole::GotoXY(10, 10);
  // Column -1 puts 'ab' off screen, so 'cd' lands in columns 1 and 2.
  WriteOnScreen(-1, 2, 0x1F, "abcd");
  // From column 78 only 'abc' fits before column 80.
  WriteOnScreen(78, 3, 0x1F, "abcdef");
  // Backspace, newline and carriage return each take one cell as a blank instead of moving
  // anything.
  WriteOnScreen(3, 4, 0x1F, "a\bb\nc\rd");
  // Rows 26 and 0 and column 81 are off screen, so these three calls write nothing.
  WriteOnScreen(1, 26, 0x1F, "gone");
  WriteOnScreen(1, 0, 0x1F, "gone");
  WriteOnScreen(81, 5, 0x1F, "gone");
  EXPECT_EQ(Screen.Chars(2, 1, 3), "cd.");
  EXPECT_EQ(Screen.Chars(3, 77, 80), ".abc");
  EXPECT_EQ(Screen.Chars(4, 1, 1), ".") << "nothing wraps onto the next row";
  EXPECT_EQ(Screen.Chars(4, 2, 10), ".a b c d.");
  EXPECT_EQ(Screen.Chars(5, 1, 80), std::string(80, '.'));
  EXPECT_EQ(Screen.Chars(25, 1, 4), "....");
  // WriteOnScreen leaves both the cursor and the text colour where they were.
  EXPECT_EQ(zConsole::WhereX(), 10);
  EXPECT_EQ(zConsole::WhereY(), 10);
  EXPECT_EQ(zConsole::GetTextAttr(), 7);
}

TEST(InputNumber, ShouldReadTheTextAsANumberAndClampIt) {
  struct NumberCase {
    std::string Keys;
    int32_t Min, Max, Default;
    int32_t Result;
  };
  // The text's value is clamped to Min..Max. '1-2' is no number and reads as 0, which Min 5 lifts
  // to 5. With Min 10 above Max 5, 7 ends at Max.
  const std::vector<NumberCase> Cases = {
      {"", 1, 30, 12, 12},
      {CtrlY + "7", 1, 30, 12, 7},
      {CtrlY + "99", 1, 30, 12, 30},
      {CtrlY, 1, 30, 12, 1},           // empty text is 0
      {CtrlY + "1-2", -5, 30, 12, 0},  // no number: 0
      {CtrlY + "1-2", 5, 30, 12, 5},
      {CtrlY + "-", -5, 30, 12, 0},
      {CtrlY + "-3", -5, 30, 12, -3},
      {CtrlY + "7", 10, 5, 12, 5},  // Max wins over Min
  };
  for (const NumberCase& Case : Cases) {
    SCOPED_TRACE(Case.Keys);
    FieldScreen Screen;
    Screen.Press(Case.Keys + Enter);
    EXPECT_EQ(InputNumber(1, 1, 5, 5, Case.Min, Case.Max, Case.Default), Case.Result);
  }
}

TEST(InputNumber, ShouldStartFromTheDefaultsDecimalText) {
  FieldScreen Screen;
  Screen.Press("5" + Enter);
  // The default -4 starts as the text '-4', and the typed '5' is appended, giving -45 within
  // -100..100.
  EXPECT_EQ(InputNumber(1, 1, 8, 8, -100, 100, -4), -45);
}

}  // namespace
