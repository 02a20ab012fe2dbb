// The FadeFX and CaseFX preset lists with their previews, and the list that
// opens the CaseFX editor.
#include "quiltrix_fxpickers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuScreen.h"
#include "TempDir.h"
#include "quiltrix_settings.h"
#include "zConsole.h"

using namespace quiltrix;
using namespace TermKeys;

namespace {

// Each test in a fresh current directory, where the settings file lives.
class FxPickers : public ::testing::Test {
 protected:
  // Into is declared after Dir, so it changes into the directory Dir already made.
  FxPickers() : Into(Dir.Name()) {}
  TTempDir Dir;
  TChangeDir Into;
};

// The FadeFX preview of row Y, up to the box's right edge.
std::string FadeShown(const ScreenKeys& Screen, int Y) { return Screen.Chars(Y, 40, 59); }

// Puts a '#' before every bar and at the end, then drops the first character. For example
// "|04|12|14" becomes "#|04#|12#|14#" and then "|04#|12#|14#". An empty list gives "#" and then
// "".
TEST(FadePreviewText, ShouldPutAHashBeforeEveryBarAndDropTheFirstCharacter) {
  struct {
    const char* List;
    const char* Preview;
  } const Cases[] = {
      {"", ""},
      {"|04|12|14", "|04#|12#|14#"},
      {"04|12", "4#|12#"},  // not in the stored form: its first digit goes
      {"|CL", "|CL#"},
      {"|04!", "|04!#"},  // a '!' stays as it is
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(FadePreviewText(Case.List), Case.Preview) << "list \"" << Case.List << "\"";
}

TEST_F(FxPickers, ShouldListTheFadePresetsAndPreviewOnlyTheirColourCodes) {
  MenuScreen Screen;
  PutFile(SettingsFileName,
          "[FontFX]\n1=|04|12|14\n2=|CL|PA\n3=|20|15\n4=a\bb\n5=" + Times(30, "|04") + "\n");
  // The filled background shows which cells the list box draws over, such as the blank preview of
  // row 17.
  Screen.Fill('.', 0x1E);
  Screen.Press("");
  RunUntilWaiting([] { SelectFadeFx(); });
  EXPECT_EQ(Screen.Chars(7, 9, 24), " Font FX Select ");
  EXPECT_EQ(Screen.Chars(7, 38, 46), " Preview ");
  EXPECT_EQ(zConsole::GetAttrAt(38, 7), 11);
  // The list shows each preset's number right-aligned, then its raw text.
  EXPECT_EQ(Screen.Chars(8, 9, 29), "  1 |04|12|14        ");
  EXPECT_EQ(zConsole::GetAttrAt(9, 8), 0x70) << "the first item highlighted";
  EXPECT_EQ(Screen.Chars(9, 9, 29), "  2 |CL|PA           ");
  EXPECT_EQ(zConsole::GetAttrAt(9, 9), 7);
  // Key 4 holds a backspace byte, which the list column shows as '?'.
  EXPECT_EQ(Screen.Chars(11, 9, 29), "  4 a?b              ") << "a control byte shown as '?'";
  EXPECT_EQ(Screen.Chars(17, 9, 29), "  10                 ");

  // The legend maps letters to attributes. For example |04 gives 4 ('r'), |12 gives 12 ('R') and
  // |14 gives 14 ('Y'). Each '#' takes the colour of the code before it.
  const TLegend Colours = {{'g', 7}, {'r', 4}, {'R', 12}, {'Y', 14}, {'w', 0x4F}, {'b', 0x47}};
  const std::string Blank(17, ' ');
  EXPECT_EQ(FadeShown(Screen, 8), "###" + Blank);
  EXPECT_EQ(Screen.Attrs(8, 40, 42, Colours), "rRY");
  // Non-colour codes such as |CL and |PA stay as text in the default grey 7.
  EXPECT_EQ(FadeShown(Screen, 9), "|CL#|PA#" + std::string(12, ' ')) << "commands shown, never run";
  EXPECT_EQ(Screen.Attrs(9, 40, 47, Colours), "gggggggg");
  // In "|20|15", the first code gives 0x47 and keeps the grey foreground. |15 then gives 0x4F on
  // that same background.
  EXPECT_EQ(Screen.Attrs(10, 40, 41, Colours), "bw") << "a background code, the grey kept";
  // In "a\bb" the dropped first character is the 'a'. The backspace shows as a blank, then 'b' and
  // the trailing '#' follow.
  EXPECT_EQ(FadeShown(Screen, 11), " b#" + Blank) << "the backspace as a blank";
  // Thirty codes give thirty '#', and the preview cuts them at column 59, so 20 are shown.
  EXPECT_EQ(FadeShown(Screen, 12), std::string(20, '#')) << "a long list stops at the edge";
  EXPECT_EQ(Screen.Chars(12, 60, 60), Screen.Chars(17, 60, 60)) << "the frame stays";
  EXPECT_EQ(FadeShown(Screen, 17), std::string(20, ' '));
}

// Ten presets are listed even with no settings file, and End reaches the tenth. Esc gives 0, and
// every exit restores the screen and the cursor.
TEST_F(FxPickers, ShouldGiveTheFadePresetChosenOrZeroAndPutTheScreenBack) {
  struct {
    const char* Name;
    std::string Keys;
    uint8_t Chosen;
  } const Cases[] = {
      {"Enter on the first", Enter, 1},
      {"the third", Down + Down + Enter, 3},
      {"the tenth", End + Enter, 10},
      {"Esc", Down + Esc, 0},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    MenuScreen Screen;
    Screen.Fill('p', 0x1E);
    zConsole::GotoXY(9, 3);
    // The snapshot is taken after the cursor move, so the restored screen and cursor can both be
    // checked against it.
    const std::vector<std::string> Before = Screen.CharPicture(1, 1, 80, 25);
    Screen.Press(Case.Keys);
    EXPECT_EQ(SelectFadeFx(), Case.Chosen);
    ExpectPicture(Before, Screen.CharPicture(1, 1, 80, 25), "screen after the list");
    EXPECT_EQ(zConsole::WhereX(), 9);
    EXPECT_EQ(zConsole::WhereY(), 3);
  }
}

// Each list sets one attribute for its pair of sample characters, starting from 0. For example
// "|20|14" gives 0x4E to both 'a's. Codes outside 0..23 are skipped, and a list with nothing left
// stays 0, black on black.
TEST_F(FxPickers, ShouldPreviewEachCasePresetInItsFourColours) {
  MenuScreen Screen;
  PutFile(SettingsFileName,
          "[CaseFX1]\nCapitals=|12\nLowers=|20|14\nNumbers=|03\n"
          "[casefx3]\nsymbols=|15\n"
          "[CaseFx4]\nCapitals=|233333333|12\nLowers=|-3\nNumbers=|24|03\nSymbols=|15|99\n");
  Screen.Press(Down + Down);
  RunUntilWaiting([] { SelectCaseFx(); });
  EXPECT_EQ(Screen.Chars(7, 9, 24), " Case FX Select ");
  EXPECT_EQ(Screen.Chars(7, 43, 51), " Preview ");
  EXPECT_EQ(Screen.Chars(8, 9, 29), "  CaseFX No 1        ");
  EXPECT_EQ(Screen.Chars(17, 9, 29), "  CaseFX No 10       ");
  EXPECT_EQ(zConsole::GetAttrAt(9, 10), 0x70) << "the third item highlighted";
  const TLegend Colours = {{'R', 12}, {'y', 0x4E}, {'c', 3}, {'W', 15}, {'0', 0}};
  // Presets 5 to 10 have no section, yet each row still shows the same sample text.
  for (int Y = 8; Y <= 17; ++Y) EXPECT_EQ(Screen.Chars(Y, 44, 51), "AAaa88##") << "row " << Y;
  EXPECT_EQ(Screen.Attrs(8, 44, 51, Colours), "RRyycc00");
  EXPECT_EQ(Screen.Attrs(9, 44, 51, Colours), "00000000") << "an empty preset in black on black";
  EXPECT_EQ(Screen.Attrs(10, 44, 51, Colours), "000000WW");
  // "|233333333|12" keeps 12, "|-3" gives nothing, "|24|03" gives 3 and "|15|99" gives 15.
  EXPECT_EQ(Screen.Attrs(11, 44, 51, Colours), "RR00ccWW") << "numbers outside 0..23 are no colour";
}

// Each call reads the queued keys in turn: Down and Enter give 2, then Down and Esc give 0.
TEST_F(FxPickers, ShouldGiveTheCasePresetChosenOrZero) {
  MenuScreen Screen;
  Screen.Press(Down + Enter + Down + Esc);
  EXPECT_EQ(SelectCaseFx(), 2);
  EXPECT_EQ(SelectCaseFx(), 0);
}

// Enter on item 3 opens its editor. Esc, with no edit made, leaves the editor without a question
// and returns to the list with item 3 highlighted, where it waits.
TEST_F(FxPickers, ShouldComeBackToTheCasePresetEditedUntilEsc) {
  MenuScreen Screen;
  Screen.Press(Down + Down + Enter + Esc);
  RunUntilWaiting(ChooseCaseFx);
  EXPECT_EQ(Screen.Chars(8, 31, 38), " Select ");
  // Items read "Case FX No n" and start at row 9, so preset 3 is on row 11.
  EXPECT_EQ(Screen.Chars(11, 31, 48), " Case FX No 3     ");
  EXPECT_EQ(zConsole::GetAttrAt(31, 11), 0x70) << "item 3 highlighted again";
  EXPECT_EQ(zConsole::GetAttrAt(31, 9), 7);
  EXPECT_EQ(Screen.Chars(7, 13, 26), std::string(14, ' ')) << "the editor's box has gone";
}

// The editor's box sits at row 7, column 13, as EditCaseFx draws it.
TEST_F(FxPickers, ShouldOpenTheEditorOfTheCasePresetHighlighted) {
  MenuScreen Screen;
  Screen.Press(Down + Down + Enter);
  RunUntilWaiting(ChooseCaseFx);
  EXPECT_EQ(Screen.Chars(7, 13, 26), " Case FX Edit ");
  EXPECT_EQ(Screen.Chars(8, 13, 23), " Capitals  ");
}

}  // namespace
