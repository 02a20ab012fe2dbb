// What a form draws: labels with their hot keys, values of every kind and
// the help line.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "zConsole.h"
#include "zFieldInput_TestSupport.h"
#include "zMenuForm.h"

using namespace zMenuForm;
using namespace TermKeys;
using namespace FieldKeys;

namespace {

// 0x07 the blank screen; the form's default colours.
const TLegend Legend = {
    {'.', 0x07}, {'l', 0x70}, {'k', 0x7F}, {'H', 0x1B}, {'K', 0x1F}, {'v', 0x71}, {'h', 0x0F},
};

// Down makes Width current, so its label takes H with the hot key in K, while every other label
// shows l with its hot key in k.
TEST(TMenuFormDraw, ShouldDrawTheWholeFormWithTheCurrentItemAndItsHelp) {
  FieldScreen Screen;
  TMenuForm Form;
  std::string Title = "Sunset", Pass = "abc";
  uint8_t Width = 80, Font = 2;
  bool Ice = true;
  // Labels are drawn from column 3 and values from column 12, as the grids show; 'iCE colours' is
  // cut to 8 columns as 'iCE colo'.
  Form.AddString('T', "Title", 3, 2, 12, 2, 8, 12, 35, Title, "Title of the picture");
  Form.AddByte('W', "Width", 3, 3, 12, 3, 8, 4, 1, 200, Width, "Columns");
  Form.AddBoolean('I', "iCE colours", 3, 4, 12, 4, 8, 4, Ice, "");
  // Font 2 with Min 1 picks the second word of 'Low Mid High', so 'Mid' is shown.
  Form.AddToggle('F', "Font", 3, 5, 12, 5, 8, 6, 1, 3, "Low Mid High", Font, "");
  // Each password character shows as one '*', while the value colour still covers the whole
  // 10-column field.
  Form.AddPass('P', "Password", 3, 6, 12, 6, 8, 10, 10, Pass, "");
  Form.AddNone('O', "OK", 3, 8, 4, "Save the record");
  Form.AddNone('C', "Cancel", 12, 8, 8, "");
  Screen.Press(Down);
  RunUntilOutOfKeys([&] { Form.Execute(); });

  // clang-format off
  const std::vector<std::string> Chars = {
      "  Title    Sunset      ",
      "  Width    80          ",
      "  iCE colo Yes         ",
      "  Font     Mid         ",
      "  Password ***         ",
      "                       ",
      "  OK       Cancel      ",
  };
  // The value colour v covers each field's full width, not only its text: 12 columns for Title, 4
  // for Width and the boolean, 6 for Font, 10 for Password.
  const std::vector<std::string> Attrs = {
      "..klllllll.vvvvvvvvvvvv",
      "..KHHHHHHH.vvvv........",
      "..klllllll.vvvv........",
      "..klllllll.vvvvvv......",
      "..klllllll.vvvvvvvvvv..",
      ".......................",
      "..klll.....klllllll....",
  };
  // clang-format on
  ExpectPicture(Chars, Screen.CharPicture(1, 2, 23, 8), "characters");
  ExpectPicture(Attrs, Screen.AttrPicture(1, 2, 23, 8, Legend), "colours");
  // The help line: 75 columns from column 5.
  EXPECT_EQ(Screen.Chars(25, 1, 12), "    Columns ");
  // Column 80 keeps 0x07, so the 75 help columns end at column 79.
  EXPECT_EQ(Screen.Attrs(25, 1, 80, Legend), "...." + std::string(75, 'h') + ".");
}

TEST(TMenuFormDraw, ShouldRedrawTheLastCurrentLabelPlainWhenTheFormEnds) {
  FieldScreen Screen;
  TMenuForm Form;
  Form.AddNone('F', " File ", 2, 3, 10, "");
  Form.AddNone('L', " Layer ", 2, 4, 10, "");
  Screen.Press(Down + Esc);
  Form.Execute();
  // Layer was current when Esc ended the form, yet its label is back in l; the hot key L is the
  // second cell because the label starts with a blank.
  EXPECT_EQ(Screen.Attrs(4, 2, 11, Legend), "lkllllllll");
}

// The hot-key letter was searched in the whole label but drawn in the cut
// one: a letter past LabelWidth lit up a cell beyond the label.
TEST(TMenuFormDraw, ShouldHighlightTheHotKeyOnlyInsideTheDrawnLabel) {
  struct LabelCase {
    const char* Name;
    char HotKey;
    std::string Label;
    uint8_t LabelWidth;
    std::string Chars;
    std::string Attrs;  // columns 2-11
  };
  // 'F' finds the lower-case f of 'file' at column 7; with width 4 that letter is cut away, so
  // nothing is highlighted and columns 6-11 stay 0x07.
  const std::vector<LabelCase> Cases = {
      {"the first match, in the label's own case", 'F', "Open file", 10, "Open file ",
       "lllllkllll"},
      {"a letter past the label width", 'F', "Open file", 4, "Open", "llll......"},
      {"a letter the label lacks", 'Q', "Open file", 10, "Open file ", "llllllllll"},
  };
  for (const LabelCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    FieldScreen Screen;
    TMenuForm Form;
    Form.AddNone('X', "X", 1, 1, 1, "");  // current, so the label below is drawn plain
    Form.AddNone(Case.HotKey, Case.Label, 2, 3, Case.LabelWidth, "");
    Screen.Press(Esc);
    Form.Execute();
    EXPECT_EQ(Screen.Chars(3, 2, static_cast<uint8_t>(1 + Case.LabelWidth)), Case.Chars);
    // Column 1 is checked too, so a highlight left of the label would also fail.
    EXPECT_EQ(Screen.Attrs(3, 1, 11, Legend), "." + Case.Attrs);
  }
}

struct ValueCase {
  const char* Name;
  std::function<void(TMenuForm&)> Add;  // one item with its value at (12, 2)
  std::string Shown;
  uint8_t Attr;  // of the value's first cell
};

TEST(TMenuFormDraw, ShouldDrawEveryKindOfValue) {
  // Static so the captureless Add lambdas can name them; they are set again at the start of each
  // run of the test.
  static std::string Text, Path, Date, Caps, Secret;
  static bool No = false, Yes = true;
  static int32_t Bits = 0x41, Negative = -12, Wide = 1234567;
  static uint8_t Byte = 7, Low = 1, High = 3, Past = 4, Below = 0, Colour = 0x4E;
  static uint16_t Word = 65535;
  static char Ch = 'x', Cr = '\r';
  static TMenuFormFlagsRec Flags;
  Text = "abc";
  Path = "/tmp/";
  Date = "12/31/99";
  Caps = "ABC";
  Secret = "abc";
  Flags.reset();
  // Cell n of the 26-cell value shows letter 'A'+n-1 when bit n is set and '-' otherwise: bits 1,
  // 3 and 26 give A, C and Z.
  Flags.set(1).set(3).set(26);
  const std::string Words = "Low Mid High";
  // Bits 0x41 has 0x40 set but not 0x02; Wide 1234567 is cut to its 4 columns; a toggle value of 4
  // above Max 3 or 0 below Min 1 shows only blanks; a carriage return shows as one blank; an
  // attribute item shows ' Sample ' in its own colour 0x4E.
  const std::vector<ValueCase> Cases = {
      {"ItemString, padded",
       [](TMenuForm& F) { F.AddString('A', "A", 1, 2, 12, 2, 5, 5, 9, Text, ""); }, "abc  ", 0x71},
      {"ItemPath", [](TMenuForm& F) { F.AddPath('A', "A", 1, 2, 12, 2, 5, 6, 9, Path, ""); },
       "/tmp/ ", 0x71},
      {"ItemDate", [](TMenuForm& F) { F.AddDate('A', "A", 1, 2, 12, 2, 5, Date, ""); }, "12/31/99",
       0x71},
      {"ItemCaps", [](TMenuForm& F) { F.AddCaps('A', "A", 1, 2, 12, 2, 5, 4, 9, Caps, ""); },
       "ABC ", 0x71},
      {"ItemPass", [](TMenuForm& F) { F.AddPass('A', "A", 1, 2, 12, 2, 5, 5, 9, Secret, ""); },
       "***  ", 0x71},
      {"ItemBoolean False", [](TMenuForm& F) { F.AddBoolean('A', "A", 1, 2, 12, 2, 5, 4, No, ""); },
       "No  ", 0x71},
      {"ItemBoolean True", [](TMenuForm& F) { F.AddBoolean('A', "A", 1, 2, 12, 2, 5, 4, Yes, ""); },
       "Yes ", 0x71},
      {"ItemBits set", [](TMenuForm& F) { F.AddBits('A', "A", 1, 2, 12, 2, 5, 0x40, Bits, ""); },
       "Yes", 0x71},
      {"ItemBits clear", [](TMenuForm& F) { F.AddBits('A', "A", 1, 2, 12, 2, 5, 0x02, Bits, ""); },
       "No ", 0x71},
      {"ItemByte", [](TMenuForm& F) { F.AddByte('A', "A", 1, 2, 12, 2, 5, 4, 0, 9, Byte, ""); },
       "7   ", 0x71},
      {"ItemWord", [](TMenuForm& F) { F.AddWord('A', "A", 1, 2, 12, 2, 5, 6, 0, 65535, Word, ""); },
       "65535 ", 0x71},
      {"ItemLong",
       [](TMenuForm& F) { F.AddLong('A', "A", 1, 2, 12, 2, 5, 5, -99, 99, Negative, ""); }, "-12  ",
       0x71},
      {"ItemLong cut to the width",
       [](TMenuForm& F) { F.AddLong('A', "A", 1, 2, 12, 2, 5, 4, 0, 9999999, Wide, ""); }, "1234",
       0x71},
      {"ItemToggle first word",
       [Words](TMenuForm& F) { F.AddToggle('A', "A", 1, 2, 12, 2, 5, 6, 1, 3, Words, Low, ""); },
       "Low   ", 0x71},
      {"ItemToggle last word",
       [Words](TMenuForm& F) { F.AddToggle('A', "A", 1, 2, 12, 2, 5, 6, 1, 3, Words, High, ""); },
       "High  ", 0x71},
      {"ItemToggle past the words",
       [Words](TMenuForm& F) { F.AddToggle('A', "A", 1, 2, 12, 2, 5, 6, 1, 3, Words, Past, ""); },
       "      ", 0x71},
      {"ItemToggle below Min",
       [Words](TMenuForm& F) { F.AddToggle('A', "A", 1, 2, 12, 2, 5, 6, 1, 3, Words, Below, ""); },
       "      ", 0x71},
      {"ItemChar", [](TMenuForm& F) { F.AddChar('A', "A", 1, 2, 12, 2, 5, 32, 126, Ch, ""); }, "x",
       0x71},
      {"ItemChar that is a carriage return",
       [](TMenuForm& F) { F.AddChar('A', "A", 1, 2, 12, 2, 5, 0, 255, Cr, ""); }, " ", 0x71},
      {"ItemAttr", [](TMenuForm& F) { F.AddAttr('A', "A", 1, 2, 12, 2, 5, Colour, ""); },
       " Sample ", 0x4E},
      {"ItemFlags", [](TMenuForm& F) { F.AddFlags('A', "A", 1, 2, 12, 2, 5, Flags, ""); },
       "A-C----------------------Z", 0x71},
  };
  for (const ValueCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    FieldScreen Screen;
    TMenuForm Form;
    Case.Add(Form);
    Screen.Press(Esc);
    Form.Execute();
    // Last is the column of the value's final cell; the checks after it show nothing is drawn
    // right of the field or on the row below.
    const uint8_t Last = static_cast<uint8_t>(12 + Case.Shown.size() - 1);
    EXPECT_EQ(Screen.Chars(2, 12, Last), Case.Shown);
    EXPECT_EQ(zConsole::GetAttrAt(12, 2), Case.Attr);
    EXPECT_EQ(zConsole::GetAttrAt(Last, 2), Case.Attr);
    EXPECT_EQ(Screen.Chars(2, Last + 1, 80), std::string(80 - Last, ' '));
    EXPECT_EQ(Screen.Chars(3, 1, 80), std::string(80, ' '));
  }
}

// A pipe value: colour codes from colour 7, every other "|" text as it
// stands, padded to the field's width in the colour at its end.
TEST(TMenuFormDraw, ShouldRenderOnlyTheColourCodesOfAPipeValue) {
  struct PipeCase {
    std::string Value;
    std::string Shown;
    std::string Attrs;
  };
  // |17 gives 0x14, keeping foreground 4 from |04, and the three pad cells after 'Blue' take it;
  // |CL and |PA are written as text in colour 04; a lone trailing '|' is plain text; the last
  // value is cut to the field's 10 columns.
  const std::vector<PipeCase> Cases = {
      {"|04Red|17Blue", "RedBlue   ", "rrrBBBBBBB"},
      {"|04Red|CL|PA", "Red|CL|PA ", "rrrrrrrrrr"},
      {"plain|", "plain|    ", "gggggggggg"},
      {"|02abcdefghijklmno", "abcdefghij", "GGGGGGGGGG"},
  };
  const TLegend Colours = {{'r', 0x04}, {'B', 0x14}, {'g', 0x07}, {'G', 0x02}};
  for (const PipeCase& Case : Cases) {
    SCOPED_TRACE(Case.Value);
    FieldScreen Screen;
    TMenuForm Form;
    std::string Value = Case.Value;
    Form.AddNone('X', "X", 1, 1, 1, "");
    // The field is 10 columns, from 12 to 21, so columns 22-30 must stay blank.
    Form.AddPipe('P', "P", 1, 2, 12, 2, 5, 10, 40, Value, "");
    Screen.Press(Esc);
    Form.Execute();
    EXPECT_EQ(Screen.Chars(2, 12, 21), Case.Shown);
    EXPECT_EQ(Screen.Attrs(2, 12, 21, Colours), Case.Attrs);
    EXPECT_EQ(Screen.Chars(2, 22, 30), std::string(9, ' '));
    EXPECT_EQ(Screen.Chars(1, 2, 10), std::string(9, ' '));  // nothing cleared or moved
  }
}

// The help line once ran every console command in its text (a preset
// holding "|CL" cleared the screen at each move) and padded by the raw
// length, so a text with codes left part of a longer one standing.
TEST(TMenuFormDraw, ShouldShowTheHelpLineWithColourCodesOnlyInItsVisibleWidth) {
  FieldScreen Screen;
  TMenuForm Form;
  Form.AddNone('A', "A", 1, 2, 1, "a long help text with no codes at all in it");
  Form.AddNone('B', "B", 1, 3, 1, "|04Red |17Blue |CL|PA|");
  Screen.Press(Down);
  RunUntilOutOfKeys([&] { Form.Execute(); });
  // The visible text is 16 characters, padded with 59 blanks to the 75-column width, which also
  // wipes the rest of A's longer help.
  EXPECT_EQ(Screen.Chars(25, 5, 79), "Red Blue |CL|PA|" + std::string(59, ' '));
  const TLegend Colours = {{'r', 0x04}, {'B', 0x14}, {'.', 0x07}};
  // Four blank columns, then 'Red ' in 0x04, and the rest through column 79 in 0x14, the colour at
  // the text's end.
  EXPECT_EQ(Screen.Attrs(25, 1, 80, Colours), "....rrrr" + std::string(71, 'B') + ".");
  EXPECT_EQ(Screen.Chars(2, 1, 1), "A");  // the screen was not cleared
}

// The writer wraps at column 80: help text past it must not reach the row's
// start.
TEST(TMenuFormDraw, ShouldClipTheHelpLineAtTheScreenEdge) {
  FieldScreen Screen;
  TMenuForm Form;
  // From column 10 a width of 79 would reach column 88; only the 71 columns up to 80 may be
  // written.
  Form.HelpX = 10;
  Form.HelpWidth = 79;
  Form.AddNone('A', "A", 1, 2, 1, std::string(100, 'h'));
  // With no keys pressed, only the first drawing happens.
  Screen.Press("");
  RunUntilOutOfKeys([&] { Form.Execute(); });
  EXPECT_EQ(Screen.Chars(25, 10, 80), std::string(71, 'h'));
  EXPECT_EQ(Screen.Attrs(25, 1, 9, Legend), ".........");
  EXPECT_EQ(Screen.Chars(25, 1, 9), std::string(9, ' '));
}

TEST(TMenuFormDraw, ShouldCallOnHelpInsteadOfDrawingTheHelpText) {
  FieldScreen Screen;
  TMenuForm Form;
  int Calls = 0;
  Form.OnHelp = [&Calls] { ++Calls; };
  Form.AddNone('A', "A", 1, 2, 1, "help A");
  Form.AddNone('B', "B", 1, 3, 1, "help B");
  Screen.Press(Down + Up + Esc);
  Form.Execute();
  EXPECT_EQ(Calls, 3);  // the first drawing and each move
  // With OnHelp set, row 25 is left blank.
  EXPECT_EQ(Screen.Chars(25, 1, 80), std::string(80, ' '));
}

TEST(TMenuFormDraw, ShouldDrawNoHelpLineAndCallNoOnHelpWhenHelpWidthIsZero) {
  FieldScreen Screen;
  TMenuForm Form;
  int Calls = 0;
  Form.HelpWidth = 0;
  Form.OnHelp = [&Calls] { ++Calls; };
  Form.AddNone('A', "A", 1, 2, 1, "help A");
  Form.AddNone('B', "B", 1, 3, 1, "help B");
  Screen.Press(Down);
  RunUntilOutOfKeys([&] { Form.Execute(); });
  EXPECT_EQ(Calls, 0);
  EXPECT_EQ(Screen.Chars(25, 1, 80), std::string(80, ' '));
  // B's one-cell label is current and in K while A's is plain k, though no help is drawn.
  EXPECT_EQ(Screen.Attrs(3, 1, 1, Legend), "K");  // the move itself is drawn
  EXPECT_EQ(Screen.Attrs(2, 1, 1, Legend), "k");
}

}  // namespace
