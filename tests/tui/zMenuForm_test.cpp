// The form's key loop: results, flags, moving between items and hot keys.
#include "zMenuForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zConsole.h"
#include "zFieldInput.h"
#include "zFieldInput_TestSupport.h"

using namespace zMenuForm;
using namespace TermKeys;
using namespace FieldKeys;

namespace {

// A pull-down of three menu choices, one below the other.
void AddFileMenu(TMenuForm& Form) {
  // AddNone takes the hot key, label, column and row first. Items count from 1 in the order added,
  // so these are items 1 to 3.
  Form.AddNone('F', " File ", 2, 3, 10, "Files");
  Form.AddNone('L', " Layer ", 2, 4, 10, "Layers");
  Form.AddNone('S', " Save ", 2, 5, 10, "Save");
}

struct RunCase {
  const char* Name;
  std::string Keys;
  char Result;
  uint16_t Current;  // when the form ended
};

// Each case on a fresh form filled by Fill and set up by Setup.
void RunCases(const std::vector<RunCase>& Cases, void (*Fill)(TMenuForm&),
              void (*Setup)(TMenuForm&) = nullptr) {
  for (const RunCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // A fresh screen and form for each case, so no keys, Current or flags carry over.
    FieldScreen Screen;
    TMenuForm Form;
    Fill(Form);
    if (Setup != nullptr) Setup(Form);
    Screen.Press(Case.Keys);
    EXPECT_EQ(Form.Execute(), Case.Result);
    EXPECT_EQ(Form.Current, Case.Current);
  }
}

TEST(TMenuFormExecute, ShouldReturnTheHotKeyOfTheChosenMenuItem) {
  // Hot keys match either case, and the run returns the item's upper-case key. Up and Down stop at
  // the ends rather than wrap. Esc returns 0x1B with Current left where the moves put it.
  RunCases(
      {
          {"a lower-case hot key", "s", 'S', 3},
          {"an upper-case hot key", "L", 'L', 2},
          {"Enter on the highlighted item", Enter, 'F', 1},
          {"Down, then Enter", Down + Enter, 'L', 2},
          {"Down stops at the last item", Times(5, Down) + Enter, 'S', 3},
          {"Up stops at the first item", Down + Times(3, Up) + Enter, 'F', 1},
          {"Esc", Down + Esc, '\x1B', 2},
          {"other keys do nothing", "x" + Tab + F1 + Enter, 'F', 1},
      },
      AddFileMenu);
}

TEST(TMenuFormExecute, ShouldEndOnExitKeysUpperCasedAndOnEscWhateverTheyHold) {
  RunCases(
      {
          {"an exit key, upper-cased", "q", 'Q', 1},
          {"an exit key that is no letter", Down + "\x03", '\x03', 2},
          {"Esc without being an exit key", Esc, '\x1B', 1},
          {"an exit key before a hot key", "f", 'F', 1},
      },
      AddFileMenu, [](TMenuForm& Form) {
        // The literal is split because "\x03F" would read as one hex escape. q returns Q and 0x03
        // returns as it is. Esc still ends the form though it is not listed.
        Form.ExitKeys =
            "Q\x03"
            "F";
      });
}

struct FlagCase {
  const char* Name;
  bool LeaveAtTop;
  bool LeaveAtBottom;
  std::string ExitScanKeys;
  std::string Keys;
  char Result;
  bool ByScanKey, AtTop, AtBottom;
};

TEST(TMenuFormExecute, ShouldTellHowItEndedByItsThreeFlags) {
  // Up on the first item returns 0x48, and Down on the last returns 0x50, only when LeaveAtTop or
  // LeaveAtBottom is set. An exit scan key ends the run from any item and sets only LeftByScanKey,
  // even where the key would also leave at the top. A typed h does not match the scan key H.
  const std::vector<FlagCase> Cases = {
      {"Up on the first item does nothing", false, false, "", Up + Enter, 'F', false, false, false},
      {"Up on the first item leaves", true, false, "", Up, '\x48', false, true, false},
      {"Up below the first item moves", true, false, "", Down + Up + Enter, 'F', false, false,
       false},
      {"Down on the last item does nothing", false, false, "", Times(3, Down) + Enter, 'S', false,
       false, false},
      {"Down on the last item leaves", false, true, "", Times(3, Down), '\x50', false, false, true},
      // The menu bar opens its pull-down by Down from any item.
      {"an exit scan key", false, true, "\x50", Down, '\x50', true, false, false},
      {"an exit scan key before LeaveAtTop", true, false, "\x4B\x48", Up, '\x48', true, false,
       false},
      {"a plain key is no scan key", false, false, "H", "h" + Enter, 'F', false, false, false},
  };
  for (const FlagCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    FieldScreen Screen;
    TMenuForm Form;
    AddFileMenu(Form);
    Form.LeaveAtTop = Case.LeaveAtTop;
    Form.LeaveAtBottom = Case.LeaveAtBottom;
    Form.ExitScanKeys = Case.ExitScanKeys;
    // Flags from an earlier run are cleared.
    Form.LeftByScanKey = Form.LeftAtTop = Form.LeftAtBottom = true;
    Screen.Press(Case.Keys);
    EXPECT_EQ(Form.Execute(), Case.Result);
    EXPECT_EQ(Form.LeftByScanKey, Case.ByScanKey);
    EXPECT_EQ(Form.LeftAtTop, Case.AtTop);
    EXPECT_EQ(Form.LeftAtBottom, Case.AtBottom);
  }
}

// Row 2: A at 2, B at 30, C at 20 (added out of order), E and F both at 40,
// Z at column 80. Row 3: D at 25.
void AddRows(TMenuForm& Form) {
  Form.AddNone('A', "A", 2, 2, 1, "");
  Form.AddNone('B', "B", 30, 2, 1, "");
  Form.AddNone('C', "C", 20, 2, 1, "");
  // D is added fourth, so three Downs from A land on it, alone on row 3.
  Form.AddNone('D', "D", 25, 3, 1, "");
  Form.AddNone('E', "E", 40, 2, 1, "");
  Form.AddNone('F', "F", 40, 2, 1, "");
  Form.AddNone('Z', "Z", 80, 2, 1, "");
}

TEST(TMenuFormExecute, ShouldMoveLeftAndRightBetweenLabelsOnOneRow) {
  // Right from A at column 2 goes to C at 20, then B at 30, then E, the first of the two at 40,
  // and never on to Z. Left from E comes back to B. Six Downs reach Z, and Left from it picks E.
  RunCases(
      {
          {"Right takes the nearest label to the right", Right + Enter, 'C', 3},
          {"Right again", Right + Right + Enter, 'B', 2},
          {"the first of two at one column", Times(3, Right) + Enter, 'E', 5},
          {"never a label at column 80", Times(5, Right) + Enter, 'E', 5},
          {"Left takes the nearest label to the left", Times(3, Right) + Left + Enter, 'B', 2},
          {"Left at the leftmost label stays", Left + Enter, 'A', 1},
          {"not onto another row", Times(3, Down) + Left + Right + Enter, 'D', 4},
          {"Left from column 80", Times(6, Down) + Left + Enter, 'E', 5},
      },
      AddRows);
}

TEST(TMenuFormExecute, ShouldEditEveryItemWithTheHotKeyUntilAMenuItemWithIt) {
  FieldScreen Screen;
  TMenuForm Form;
  // Second is edited by both Nick and Note, so its ending as "b2" shows that Note was never
  // opened.
  std::string First = "a", Second = "b";
  Form.AddString('N', "Name", 2, 2, 10, 2, 6, 10, 10, First, "");
  Form.AddNone('X', "Exit", 2, 3, 6, "");
  Form.AddString('N', "Nick", 2, 4, 10, 4, 6, 10, 10, Second, "");
  Form.AddNone('N', "Next", 2, 5, 6, "");
  Form.AddString('N', "Note", 2, 6, 10, 6, 6, 10, 10, Second, "");
  // Two fields ended by Enter, then the menu item ends the form: the item
  // after it is not edited.
  Screen.Press("n1" + Enter + "2" + Enter);
  // n opens Name, the first item with hot key N, and its Enter moves on to Nick, skipping Exit.
  // Nick's Enter reaches Next, a menu item, which ends the form returning N with Current 4.
  EXPECT_EQ(Form.Execute(), 'N');
  EXPECT_EQ(Form.Current, 4);
  EXPECT_EQ(First, "a1");
  EXPECT_EQ(Second, "b2");
  EXPECT_TRUE(Form.Changed);
}

TEST(TMenuFormExecute, ShouldChooseALabelThatLacksItsHotKeyLetter) {
  // The label " Exit " holds no Q, yet pressing q still chooses the item with that hot key.
  RunCases({{"by its key", "q", 'Q', 2}}, [](TMenuForm& Form) {
    Form.AddNone('F', " File ", 2, 3, 10, "");
    Form.AddNone('Q', " Exit ", 2, 4, 10, "");
  });
}

// Execute once trusted Current, and an empty form crashed on Left or Right.
TEST(TMenuFormExecute, ShouldIgnoreMovesAndEnterOnAnEmptyForm) {
  // With no items, moves, Enter and other keys do nothing and Current stays 1, even with
  // LeaveAtTop and LeaveAtBottom set. Only Esc, exit keys and exit scan keys end the run, F1
  // returning 0x3B.
  RunCases(
      {
          {"moves and Enter, then Esc", Up + Down + Left + Right + Enter + "x" + Esc, '\x1B', 1},
          {"an exit key", Left + "q", 'Q', 1},
          {"an exit scan key", Right + Enter + F1, '\x3B', 1},
      },
      [](TMenuForm&) {},
      [](TMenuForm& Form) {
        Form.ExitKeys = "Q";
        Form.ExitScanKeys = "\x3B";
        Form.LeaveAtTop = Form.LeaveAtBottom = true;
      });
}

TEST(TMenuFormExecute, ShouldKeepCurrentWithinTheItems) {
  RunCases(
      {
          {"Current past the last item", Enter, 'S', 3},
          {"and Left from there", Left + Up + Enter, 'L', 2},
      },
      AddFileMenu, [](TMenuForm& Form) { Form.Current = 9; });
  RunCases({{"Current 0", Enter, 'F', 1}}, AddFileMenu, [](TMenuForm& Form) { Form.Current = 0; });
}

TEST(TMenuFormExecute, ShouldKeepCurrentAndChangedOverRuns) {
  FieldScreen Screen;
  TMenuForm Form;
  std::string Text = "t";
  AddFileMenu(Form);
  Form.AddString('T', " Text ", 2, 6, 12, 6, 10, 5, 5, Text, "");
  // Both runs read from one key queue. t opens the Text item, Enter stores it, and Esc ends the
  // first run at item 4. The second run starts from item 4, so Up and Enter choose Save.
  Screen.Press("t" + Enter + Esc + Up + Enter);
  EXPECT_EQ(Form.Execute(), '\x1B');
  EXPECT_EQ(Form.Current, 4);
  EXPECT_TRUE(Form.Changed);
  EXPECT_EQ(Form.Execute(), 'S');
  EXPECT_TRUE(Form.Changed);  // until Clear
  Form.Clear();
  EXPECT_EQ(Form.ItemCount, 0);
  EXPECT_EQ(Form.Current, 1);
  EXPECT_FALSE(Form.Changed);
}

TEST(TMenuFormExecute, ShouldEditTextInTheFormsEditColours) {
  FieldScreen Screen;
  TMenuForm Form;
  std::string Text = "ab";
  Form.AddString('T', "Text", 2, 2, 10, 2, 6, 5, 5, Text, "");
  // The form's edit colours are handed to zFieldInput while the field is open: "ab" is shown in
  // 0x4E and the three free columns of the five-column field in 0x02.
  Form.EditAttr = 0x4E;
  Form.EditFillAttr = 0x02;
  Screen.Press(Enter);
  RunUntilOutOfKeys([&] { Form.Execute(); });
  EXPECT_EQ(zFieldInput::FieldAttr, 0x4E);
  EXPECT_EQ(zFieldInput::FieldFillAttr, 0x02);
  EXPECT_EQ(Screen.Attrs(2, 10, 14, {{'T', 0x4E}, {'f', 0x02}}), "TTfff");
}

TEST(TMenuFormBuilders, ShouldHoldAtMostFiftyItems) {
  TMenuForm Form;
  // The 51st AddNone is dropped, and so is the AddLong after it, leaving item 50 a plain menu
  // item.
  for (int I = 0; I < 51; ++I) Form.AddNone('A', "A", 1, 1, 1, "");
  EXPECT_EQ(Form.ItemCount, 50);
  int32_t Value = 0;
  Form.AddLong('L', "L", 1, 1, 1, 1, 1, 5, 0, 9, Value, "");
  EXPECT_EQ(Form.ItemCount, 50);
  EXPECT_EQ(Form.Items[50]->Kind, ItemNone);
}

TEST(TMenuFormBuilders, ShouldFillInWidthsLimitsAndData) {
  TMenuForm Form;
  std::string Text;
  bool Flag = false;
  uint8_t Byte = 0;
  uint16_t Word = 0;
  int32_t Long = 0;
  char Ch = 0;
  TMenuFormFlagsRec Flags;
  // A 70-character label and a 130-character help line are cut to 60 and 120, and a menu item gets
  // no field.
  Form.AddNone('N', std::string(70, 'n'), 1, 2, 9, std::string(130, 'h'));
  // From here every item takes field column 5, row 6 and label width 3. Any numbers after them are
  // the field width, limits or mask, where the kind has them.
  Form.AddDate('D', "D", 1, 1, 5, 6, 3, Text, "");
  Form.AddChar('C', "C", 1, 1, 5, 6, 3, 32, 126, Ch, "");
  Form.AddBoolean('B', "B", 1, 1, 5, 6, 3, 4, Flag, "");
  Form.AddBits('I', "I", 1, 1, 5, 6, 3, 0x40, Long, "");
  Form.AddByte('Y', "Y", 1, 1, 5, 6, 3, 4, 1, 30, Byte, "");
  Form.AddWord('W', "W", 1, 1, 5, 6, 3, 6, 0, 65535, Word, "");
  Form.AddLong('L', "L", 1, 1, 5, 6, 3, 12, -100000, -5, Long, "");
  Form.AddToggle('T', "T", 1, 1, 5, 6, 3, 5, 2, 4, std::string(80, 'w'), Byte, "");
  Form.AddAttr('A', "A", 1, 1, 5, 6, 3, Byte, "");
  Form.AddFlags('F', "F", 1, 1, 5, 6, 3, Flags, "");
  ASSERT_EQ(Form.ItemCount, 11);

  const FormItemRec& None = *Form.Items[1];
  EXPECT_EQ(None.LabelText.size(), 60u);
  EXPECT_EQ(None.HelpText.size(), 120u);
  EXPECT_EQ(None.FieldX, 0);
  EXPECT_EQ(None.FieldY, 0);
  EXPECT_EQ(None.FieldWidth, 0);
  EXPECT_EQ(None.MaxLen, 0);

  struct Expected {
    FormItemType Kind;
    uint8_t FieldWidth, MaxLen;
    int32_t MinValue, MaxValue;
  };
  const Expected Rows[] = {
      {ItemDate, 8, 8, 0, 0},         {ItemChar, 1, 1, 32, 126}, {ItemBoolean, 4, 3, 0, 0},
      {ItemBits, 3, 3, 0, 0x40},      {ItemByte, 4, 2, 1, 30},   {ItemWord, 6, 5, 0, 65535},
      {ItemLong, 12, 2, -100000, -5},  // "-5": the characters of Max
      {ItemToggle, 5, 4, 2, 0},       {ItemAttr, 8, 8, 0, 0},    {ItemFlags, 26, 26, 0, 0},
  };
  for (uint16_t I = 2; I <= 11; ++I) {
    SCOPED_TRACE(I);
    const FormItemRec& Item = *Form.Items[I];
    const Expected& Row = Rows[I - 2];
    EXPECT_EQ(Item.Kind, Row.Kind);
    EXPECT_EQ(Item.FieldWidth, Row.FieldWidth);
    EXPECT_EQ(Item.MaxLen, Row.MaxLen);
    EXPECT_EQ(Item.MinValue, Row.MinValue);
    EXPECT_EQ(Item.MaxValue, Row.MaxValue);
    EXPECT_EQ(Item.FieldX, 5);
    EXPECT_EQ(Item.FieldY, 6);
    EXPECT_EQ(Item.LabelWidth, 3);
  }
  EXPECT_EQ(Form.Items[2]->StrData, &Text);
  EXPECT_EQ(Form.Items[3]->CharData, &Ch);
  EXPECT_EQ(Form.Items[4]->BoolData, &Flag);
  EXPECT_EQ(Form.Items[5]->LongData, &Long);
  EXPECT_EQ(Form.Items[6]->ByteData, &Byte);
  EXPECT_EQ(Form.Items[7]->WordData, &Word);
  // The 80-character toggle word list is kept to 68.
  EXPECT_EQ(Form.Items[9]->ToggleWords.size(), 68u);
  EXPECT_EQ(Form.Items[11]->FlagsData, &Flags);
}

// AddItem keeps only a pointer of the type the kind edits.
TEST(TMenuFormBuilders, ShouldNotKeepDataOfAnotherTypeThanTheKindEdits) {
  FieldScreen Screen;
  TMenuForm Form;
  bool Flag = false;
  FormItemPTR Item = Form.AddItem('S', "S", 1, 2, 5, 2, 3, 5, 5, ItemString, &Flag, "");
  ASSERT_NE(Item, nullptr);
  EXPECT_EQ(Item->StrData, nullptr);
  EXPECT_EQ(Item->BoolData, nullptr);
  // With no string bound, opening and leaving the field stores nothing, and the five field columns
  // stay blank.
  Screen.Press(Enter + Esc);
  Form.Execute();
  EXPECT_EQ(Screen.Chars(2, 5, 9), "     ");
}

}  // namespace
