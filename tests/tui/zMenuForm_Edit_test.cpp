// Editing items in place: every kind, through Enter on the item.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zConsole.h"
#include "zFieldInput_TestSupport.h"
#include "zMenuForm.h"

using namespace zMenuForm;
using namespace TermKeys;
using namespace FieldKeys;

namespace {

// Runs a form holding one item (added by Add) with Keys, then Esc to end it.
void RunForm(const std::function<void(TMenuForm&)>& Add, const std::string& Keys,
             bool* Changed = nullptr) {
  // Keys are queued on the screen before Execute runs and are read from it in order; Changed is
  // copied only after Execute returns, once any edit has set it.
  FieldScreen Screen;
  TMenuForm Form;
  Add(Form);
  Screen.Press(Keys + Esc);
  Form.Execute();
  if (Changed != nullptr) *Changed = Form.Changed;
}

struct TextCase {
  const char* Name;
  FormItemType Kind;
  std::string Value;
  std::string Keys;  // after the Enter that starts the edit
  std::string Result;
};

TEST(TMenuFormEdit, ShouldEditTextItemsInAFieldAndStoreTheResult) {
  // MaxLen is 8 in every row, so "cdefghijkl" after "ab" keeps only six more characters. ItemCaps
  // upper-cases only what is typed. ItemDate puts slashes into "123199". ItemPath stores one
  // trailing slash, so even a cleared field becomes "/".
  const std::vector<TextCase> Cases = {
      {"ItemString", ItemString, "ab", "cd" + Enter, "abcd"},
      {"ItemString unchanged", ItemString, "ab", Enter, "ab"},
      {"ItemString up to MaxLen", ItemString, "ab", "cdefghijkl" + Enter, "abcdefgh"},
      {"ItemPass", ItemPass, "ab", Backspace + "z" + Enter, "az"},
      {"ItemPipe", ItemPipe, "|04", "Red" + Enter, "|04Red"},
      {"ItemCaps", ItemCaps, "ab", "cd" + Enter, "abCD"},
      {"ItemDate", ItemDate, "", "123199" + Enter, "12/31/99"},
      {"ItemPath gets its slash", ItemPath, "/tmp", Enter, "/tmp/"},
      {"ItemPath keeps its slash", ItemPath, "/tmp", "/" + Enter, "/tmp/"},
      {"ItemPath cleared", ItemPath, "/tmp", CtrlY + Enter, "/"},
  };
  for (const TextCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::string Value = Case.Value;
    bool Changed = false;
    RunForm(
        [&](TMenuForm& Form) {
          // The field sits at column 12 of row 2, and field width comes before MaxLen. The date
          // field is exactly its eight characters wide, and the others are two columns wider.
          const uint8_t Width = Case.Kind == ItemDate ? 8 : 10;
          Form.AddItem('A', "A", 1, 2, 12, 2, 5, Width, 8, Case.Kind, &Value, "");
        },
        Enter + Case.Keys, &Changed);
    EXPECT_EQ(Value, Case.Result);
    EXPECT_TRUE(Changed);  // set by every edit, whether the value differs or not
  }
}

TEST(TMenuFormEdit, ShouldShowAPasswordWhileItIsEditedAndHideItAfter) {
  TMenuForm Form;
  std::string Secret = "abc";
  Form.AddPass('P', "P", 1, 2, 12, 2, 5, 5, 8, Secret, "");
  {
    FieldScreen Screen;
    Screen.Press(Enter);
    // RunUntilOutOfKeys stops Execute once the single Enter is used, leaving the field open, so
    // the screen shows the password in clear with fill in the two free columns.
    RunUntilOutOfKeys([&] { Form.Execute(); });
    EXPECT_EQ(Screen.Chars(2, 12, 16), "abc░░");
  }
  FieldScreen Screen;
  // A fresh run on the same form: Enter opens the field, Enter stores "abc" unchanged, and Esc
  // ends the form. Afterwards three stars stand for three characters and the rest of the width is
  // blank.
  Screen.Press(Enter + Enter + Esc);
  Form.Execute();
  EXPECT_EQ(Screen.Chars(2, 12, 16), "***  ");
  EXPECT_EQ(zConsole::GetAttrAt(16, 2), 0x71);  // the field's fill is drawn over
}

TEST(TMenuFormEdit, ShouldTakeTheFirstCharacterOfACharItemsField) {
  struct CharCase {
    const char* Name;
    std::string Keys;
    char Result;
  };
  // The field is one character wide, so "yz" typed after "x" is not taken, and an emptied field
  // leaves Value as it was.
  const std::vector<CharCase> Cases = {
      {"unchanged", Enter, 'x'},
      {"a new character", CtrlY + "q" + Enter, 'q'},
      {"an empty field keeps the value", CtrlY + Enter, 'x'},
      {"the field holds one character", "yz" + Enter, 'x'},
  };
  for (const CharCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    char Value = 'x';
    RunForm([&](TMenuForm& Form) { Form.AddChar('C', "C", 1, 2, 12, 2, 5, 32, 126, Value, ""); },
            Enter + Case.Keys);
    EXPECT_EQ(Value, Case.Result);
  }
}

TEST(TMenuFormEdit, ShouldStoreNumbersClampedIntoTheirRange) {
  struct NumberCase {
    const char* Name;
    std::string Keys;
    int32_t Result;
  };
  // Min 1, Max 30: at most two digits.
  const std::vector<NumberCase> Cases = {
      {"unchanged", Enter, 7},
      {"a new number", CtrlY + "12" + Enter, 12},
      {"above Max", CtrlY + "99" + Enter, 30},
      {"an empty field gives Min", CtrlY + Enter, 1},
      {"two digits at most", CtrlY + "123" + Enter, 12},
      {"appended to the value", "5" + Enter, 30},
  };
  // "appended to the value" types 5 after the 7 already there, giving 75, which is above Max and
  // stored as 30. "123" loses its 3 to the two-character limit.
  for (const NumberCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    uint8_t Byte = 7;
    uint16_t Word = 7;
    int32_t Long = 7;
    // Each width runs on its own form with the same keys, field width 4 and range 1 to 30, so all
    // three must store the same result.
    RunForm([&](TMenuForm& Form) { Form.AddByte('B', "B", 1, 2, 12, 2, 5, 4, 1, 30, Byte, ""); },
            Enter + Case.Keys);
    RunForm([&](TMenuForm& Form) { Form.AddWord('W', "W", 1, 2, 12, 2, 5, 4, 1, 30, Word, ""); },
            Enter + Case.Keys);
    RunForm([&](TMenuForm& Form) { Form.AddLong('L', "L", 1, 2, 12, 2, 5, 4, 1, 30, Long, ""); },
            Enter + Case.Keys);
    EXPECT_EQ(Byte, Case.Result);
    EXPECT_EQ(Word, Case.Result);
    EXPECT_EQ(Long, Case.Result);
  }
}

TEST(TMenuFormEdit, ShouldRedrawANumberInTheValueColour) {
  FieldScreen Screen;
  TMenuForm Form;
  uint16_t Word = 300;
  Form.AddWord('W', "W", 1, 2, 12, 2, 5, 6, 0, 65535, Word, "");
  Screen.Press(Enter + CtrlY + "-7" + Enter + Esc);
  Form.Execute();
  EXPECT_EQ(Word, 0);  // "-7" clamped to Min
  EXPECT_EQ(Screen.Chars(2, 12, 17), "0     ");
  EXPECT_EQ(Screen.Attrs(2, 12, 17, {{'v', 0x71}}), "vvvvvv");
}

TEST(TMenuFormEdit, ShouldFlipBooleansAndBits) {
  bool Flag = false;
  // Enter flips a boolean at once without opening a field. Two Enters in the next run flip it
  // twice, leaving it true.
  RunForm([&](TMenuForm& Form) { Form.AddBoolean('B', "B", 1, 2, 12, 2, 5, 3, Flag, ""); }, Enter);
  EXPECT_TRUE(Flag);
  RunForm([&](TMenuForm& Form) { Form.AddBoolean('B', "B", 1, 2, 12, 2, 5, 3, Flag, ""); },
          Enter + Enter);
  EXPECT_TRUE(Flag);

  int32_t Bits = 0x41;
  // A bits item flips its mask's bits. 0x41 with mask 0x40 loses bit 6 to give 0x01, and mask 0x42
  // then sets bits 1 and 6 to give 0x43.
  RunForm([&](TMenuForm& Form) { Form.AddBits('I', "I", 1, 2, 12, 2, 5, 0x40, Bits, ""); }, Enter);
  EXPECT_EQ(Bits, 0x01);
  RunForm([&](TMenuForm& Form) { Form.AddBits('I', "I", 1, 2, 12, 2, 5, 0x42, Bits, ""); }, Enter);
  EXPECT_EQ(Bits, 0x43);
}

// Each step is a run that waits after one Enter, so its screen can be read.
TEST(TMenuFormEdit, ShouldCycleAToggleFromMinToMaxAndBack) {
  TMenuForm Form;
  uint8_t Level = 1;
  // Field width 5, Min 1, Max 3, with the words separated by spaces; Level 1 shows the first word.
  Form.AddToggle('T', "T", 1, 2, 12, 2, 5, 5, 1, 3, "Low Mid High", Level, "");
  // Form and Level carry over between steps. The first step presses nothing to show the starting
  // word, and the Enter after 3 wraps back to Min.
  const std::vector<std::pair<std::string, uint8_t>> Steps = {
      {"", 1}, {Enter, 2}, {Enter, 3}, {Enter, 1}, {Enter, 2}};
  const std::string Words[] = {"", "Low  ", "Mid  ", "High "};
  for (const auto& [Keys, Value] : Steps) {
    SCOPED_TRACE(Words[Value]);
    FieldScreen Screen;
    Screen.Press(Keys);
    RunUntilOutOfKeys([&] { Form.Execute(); });
    EXPECT_EQ(Level, Value);
    EXPECT_EQ(Screen.Chars(2, 12, 16), Words[Value]);
  }
  Level = 9;  // above the highest value: back to the first
  RunForm(
      [&](TMenuForm& Other) {
        Other.AddToggle('T', "T", 1, 2, 12, 2, 5, 5, 1, 3, "Low Mid High", Level, "");
      },
      Enter);
  EXPECT_EQ(Level, 1);
}

TEST(TMenuFormEdit, ShouldPickAColourForAnAttrItem) {
  uint8_t Colour = 0x4E;
  RunForm([&](TMenuForm& Form) { Form.AddAttr('A', "A", 1, 2, 12, 2, 5, Colour, ""); },
          Enter + Right + Enter);
  EXPECT_EQ(Colour, 0x4F);
}

TEST(TMenuFormEdit, ShouldToggleFlagsForAFlagsItem) {
  TMenuFormFlagsRec Flags;
  Flags.set(2);
  bool Changed = false;
  // Flag 2 is B. Enter opens the letter editor and a and z turn A and Z on. The first Esc leaves
  // the editor, and RunForm's own Esc ends the form.
  RunForm([&](TMenuForm& Form) { Form.AddFlags('F', "F", 1, 2, 12, 2, 5, Flags, ""); },
          Enter + "az" + Esc, &Changed);
  EXPECT_EQ(FlagsToText(Flags), "AB-----------------------Z");
  EXPECT_TRUE(Changed);
}

}  // namespace
