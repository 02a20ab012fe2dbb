// The colour picker and the letter-set editor.
#include <gtest/gtest.h>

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

TEST(PickColor, ShouldMoveOnTheGridWithoutWrapAndReturnOnEnterOrEsc) {
  struct PickCase {
    const char* Name;
    uint8_t Attr;
    std::string Keys;
    uint8_t Result;
  };
  // The grid is 16 foregrounds by 8 backgrounds, stepped by Right and Down. Three Rights and two
  // Downs from 0x00 give 0x23, and the far corner is 0x7F. Enter returns the colour without its
  // 0x80 bit; Esc returns it as passed in.
  const std::vector<PickCase> Cases = {
      {"Enter drops the blink bit", 0x9E, Enter, 0x1E},
      {"Esc gives the colour back whole", 0x9E, Right + Esc, 0x9E},
      {"Right and Down", 0x00, Times(3, Right) + Times(2, Down) + Enter, 0x23},
      {"Left and Up", 0x77, Left + Up + Up + Enter, 0x56},
      {"no wrap at the top left", 0x00, Left + Up + Enter, 0x00},
      {"no wrap at the bottom right", 0x00, Times(20, Right) + Times(10, Down) + Enter, 0x7F},
      {"other keys do nothing", 0x12, "x " + Tab + F1 + Home + Enter, 0x12},
  };
  for (const PickCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    FieldScreen Screen;
    TMenuForm Form;
    Screen.Press(Case.Keys);
    EXPECT_EQ(Form.PickColor(Case.Attr), Case.Result);
    // Picking a colour by itself leaves the form's Changed flag clear.
    EXPECT_FALSE(Form.Changed);
  }
}

TEST(PickColor, ShouldDrawTheGridTheSampleAndTheSelector) {
  FieldScreen Screen;
  TMenuForm Form;
  // From 0x07 to foreground 8 on background 1.
  Screen.Press(Right + Down);
  RunUntilOutOfKeys([&] { Form.PickColor(0x07); });
  const int Fg = 8, Bg = 1;
  for (int B = 0; B <= 7; ++B)
    for (int F = 0; F <= 15; ++F) {
      // The cell for foreground F on background B sits at column 33 + F, row 9 + B, and is drawn
      // in its own colour B * 16 + F.
      const uint8_t X = static_cast<uint8_t>(33 + F), Y = static_cast<uint8_t>(9 + B);
      // The selector's frame covers three rows and five columns centred on the chosen cell, here
      // columns 39 to 43 and rows 9 to 11. The cells it hides are skipped, except the chosen one
      // in its middle.
      const bool UnderSelector = X >= Fg + 31 && X <= Fg + 35 && Y >= Bg + 8 && Y <= Bg + 10;
      if (UnderSelector && !(F == Fg && B == Bg)) continue;
      SCOPED_TRACE(testing::Message() << "foreground " << F << ", background " << B);
      EXPECT_EQ(Screen.Chars(Y, X, X), "■");
      EXPECT_EQ(zConsole::GetAttrAt(X, Y), B * 16 + F);
    }
  // The frame's corners and edges, with the chosen cell's square in the middle.
  EXPECT_EQ(Screen.Chars(9, 39, 43), "█▀▀▀▄");
  EXPECT_EQ(Screen.Chars(10, 39, 43), "█ ■ █");
  EXPECT_EQ(Screen.Chars(11, 39, 43), "▀▄▄▄█");
  const TLegend Colours = {{'w', 0x0F}, {'W', 0x7F}, {'g', 0x78}, {'s', 0x18}};
  EXPECT_EQ(Screen.Attrs(9, 39, 43, Colours), "wWWWg");
  EXPECT_EQ(Screen.Attrs(10, 39, 43, Colours), "wWsWg");
  EXPECT_EQ(Screen.Attrs(11, 39, 43, Colours), "Wgggg");
  // The sample is written in the chosen colour, 0x18.
  EXPECT_EQ(Screen.Chars(18, 37, 44), " Sample ");
  EXPECT_EQ(Screen.Attrs(18, 37, 44, Colours), "ssssssss");
  // The rows around the grid are cleared in the box's frame colour.
  EXPECT_EQ(Screen.Chars(8, 31, 38), std::string(8, ' '));
  EXPECT_EQ(Screen.Attrs(8, 31, 38, Colours), "WWWWWWWW");
  EXPECT_EQ(Screen.Chars(17, 31, 50), std::string(20, ' '));
}

TEST(PickColor, ShouldPutTheScreenBackWhenItEnds) {
  FieldScreen Screen;
  TMenuForm Form;
  Screen.Press(Enter);
  // Written before the picker opens, so the checks below show that the picker puts back what it
  // covered.
  zConsole::WriteXY(40, 12, 0x4E, "Q");
  Form.PickColor(0x07);
  EXPECT_EQ(Screen.Chars(12, 40, 40), "Q");
  EXPECT_EQ(zConsole::GetAttrAt(40, 12), 0x4E);
  // A grid cell's column is blank again once the picker is gone.
  EXPECT_EQ(Screen.Chars(9, 33, 33), " ");
}

TEST(FlagsToText, ShouldShowEachLetterInTheSetAndADashForTheOthers) {
  TMenuFormFlagsRec Flags;
  EXPECT_EQ(FlagsToText(Flags), std::string(26, '-'));
  // Bit 1 stands for A and bit 26 for Z, and after set() all 26 letters show.
  Flags.set(1).set(26);
  EXPECT_EQ(FlagsToText(Flags), "A------------------------Z");
  Flags.set();
  EXPECT_EQ(FlagsToText(Flags), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST(EditFlags, ShouldToggleLettersUntilEsc) {
  struct FlagsCase {
    const char* Name;
    std::string Keys;
    std::string Result;
    bool Changed;
  };
  // Changed follows whether a letter was typed, not whether the set differs: b then B turns B off
  // and on again, yet still counts.
  const std::vector<FlagsCase> Cases = {
      {"Esc at once", Esc, "-B------------------------", false},
      {"letters in either case", "aZ" + Esc, "AB-----------------------Z", true},
      {"a letter twice", "bB" + Esc, "-B------------------------", true},
      {"other keys do nothing", "1 " + Enter + Up + Esc, "-B------------------------", false},
  };
  for (const FlagsCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    FieldScreen Screen;
    TMenuForm Form;
    TMenuFormFlagsRec Flags;
    Flags.set(2);
    Screen.Press(Case.Keys);
    Form.EditFlags(Flags);
    EXPECT_EQ(FlagsToText(Flags), Case.Result);
    EXPECT_EQ(Form.Changed, Case.Changed);
  }
}

TEST(EditFlags, ShouldShowTheLettersAndItsPrompt) {
  FieldScreen Screen;
  TMenuForm Form;
  TMenuFormFlagsRec Flags;
  Screen.Press("c");
  RunUntilOutOfKeys([&] { Form.EditFlags(Flags); });
  // The 26 letters fill columns 28 to 53 of row 12 with the prompt beneath, each row in its own
  // colour.
  EXPECT_EQ(Screen.Chars(12, 28, 53), "--C-----------------------");
  EXPECT_EQ(Screen.Chars(13, 28, 53), "A-Z to toggle, ESC to Quit");
  const TLegend Colours = {{'f', 0x70}, {'p', 0x71}};
  EXPECT_EQ(Screen.Attrs(12, 28, 53, Colours), std::string(26, 'f'));
  EXPECT_EQ(Screen.Attrs(13, 28, 53, Colours), std::string(26, 'p'));
}

TEST(EditFlags, ShouldPutTheScreenBackWhenItEnds) {
  FieldScreen Screen;
  TMenuForm Form;
  TMenuFormFlagsRec Flags;
  Screen.Press(Esc);
  Form.EditFlags(Flags);
  EXPECT_EQ(Screen.Chars(12, 28, 53), std::string(26, ' '));
  EXPECT_EQ(Screen.Chars(13, 28, 53), std::string(26, ' '));
}

}  // namespace
