// The menus' box, help line and QuickMenu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuScreen.h"
#include "quiltrix_menus.h"
#include "quiltrix_state.h"
#include "zConsole.h"
#include "zMenuBox.h"
#include "zMenuForm.h"

using namespace quiltrix;
using namespace TermKeys;

namespace {

TEST(MenuHelpLine, ShouldWriteTheShadesAndTheHelpTextAsItIsSpelt) {
  MenuScreen Screen;
  // The screen is filled with 'x' in 0x1E so that every cell the help line does not write stays
  // visible.
  Screen.Fill('x', 0x1E);
  // A "|" in a help text is no colour code and no command here.
  MenuForm->AddNone('A', " A ", 2, 3, 5, "first");
  // This second item's help text holds '|' sequences; the test expects them printed as they stand,
  // with no colour change and nothing cut out.
  MenuForm->AddNone('B', " B ", 2, 4, 5, "a|CL|08b");
  // Current = 2 selects the second item, so MenuHelpLine shows "a|CL|08b" and not "first".
  MenuForm->Current = 2;
  MenuHelpLine();
  // Column 4 keeps what it held; the text is padded to column 80.
  EXPECT_EQ(Screen.Chars(25, 1, 80), Glyphs("\xB2\xB1\xB0x" "a|CL|08b" + std::string(76 - 8, ' ')));
  const TLegend Colours = {{'d', 8}, {'W', 15}, {'x', 0x1E}};
  // The shades are drawn in 8, column 4 keeps 0x1E, and the 76 text columns are drawn in 15.
  EXPECT_EQ(Screen.Attrs(25, 1, 80, Colours), "ddd" + std::string(1, 'x') + std::string(76, 'W'));
  EXPECT_EQ(Screen.Chars(1, 1, 80), std::string(80, 'x')) << "nothing else is drawn";
}

TEST(MenuHelpLine, ShouldFollowTheHighlightWhileTheFormRuns) {
  MenuScreen Screen;
  MenuForm->AddNone('A', " Alpha ", 2, 3, 8, "The first");
  MenuForm->AddNone('B', " Beta ", 2, 4, 8, "The second");
  // Down moves the highlight to Beta before Esc ends the form. The help line must then show Beta's
  // text in columns 5-20: 10 characters plus 6 spaces.
  Screen.Press(Down + "\x1B");
  MenuForm->Execute();
  EXPECT_EQ(Screen.Chars(25, 5, 20), "The second      ");
}

TEST(OpenMenuBox, ShouldOpenAStandardBoxThatCloseBoxTakesAway) {
  MenuScreen Screen;
  Screen.Fill('.', 7);
  const std::vector<std::string> Before = Screen.CharPicture(1, 1, 80, 25);
  // With (3, 2, 8, 4) the frame runs from column 3, row 2 to column 8, row 4. Rows 3 and 4 are
  // read out to column 9, which keeps its '.' because the shadow changes only attributes.
  OpenMenuBox(3, 2, 8, 4);
  ASSERT_NE(EditorBox, nullptr);
  ExpectPicture({"........", "..┌────┐", "..│    │.", "..└────┘."},
                {Screen.Chars(1, 1, 8), Screen.Chars(2, 1, 8), Screen.Chars(3, 1, 9),
                 Screen.Chars(4, 1, 9)},
                "box");
  // Columns 9-10 of row 3 take attribute 8, the drop shadow to the right of the box.
  EXPECT_EQ(Screen.Attrs(3, 9, 10, {{'d', 8}}), "dd") << "drop shadow";
  CloseBox();
  EXPECT_EQ(EditorBox, nullptr);
  // CloseBox must put back every character it covered and clear EditorBox. The second call, with
  // no box open, must do nothing.
  ExpectPicture(Before, Screen.CharPicture(1, 1, 80, 25), "screen after CloseBox");
  CloseBox();  // no box: nothing happens
}

TEST(OpenDialogBox, ShouldLeaveTheBoxOnTheScreen) {
  MenuScreen Screen;
  Screen.Fill('.', 7);
  // The dialog box is drawn, but EditorBox stays null, so CloseBox has nothing of it to take away.
  OpenDialogBox(3, 2, 8, 4);
  EXPECT_EQ(Screen.Chars(2, 3, 8), "┌────┐");
  EXPECT_EQ(EditorBox, nullptr);
}

TEST(WriteMenuTitle, ShouldHighlightTheTitleOnTheBar) {
  MenuScreen Screen;
  // The title is 8 characters at column 10, so columns 10-17 turn 0x70. Columns 9 and 18 are read
  // to show the highlight stops at both ends.
  WriteMenuTitle(10, " Layer  ");
  EXPECT_EQ(Screen.Chars(1, 9, 18), "  Layer   ");
  EXPECT_EQ(Screen.Attrs(1, 9, 18, {{'.', 7}, {'H', 0x70}}), ".HHHHHHHH.");
}

// One QuickMenu run: the keys pressed and the character QuickMenu must return.
struct QuickCase {
  const char* Name;
  std::string Keys;
  char Result;
};

TEST(QuickMenu, ShouldReturnTheHotKeyChosen) {
  // Items are separated by '|'. The results show a hot key typed in lower case returning the
  // capital 'O', and Esc returning 27.
  const QuickCase Cases[] = {
      {"a hot key typed in lower case", "o", 'O'},
      {"Enter on the highlighted entry", Down + Enter, 'O'},
      {"Esc", "\x1B", 27},
  };
  for (const QuickCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    MenuScreen Screen;
    Screen.Press(Case.Keys);
    EXPECT_EQ(QuickMenu(5, "N-New|O-Open|"), Case.Result);
  }
}

TEST(QuickMenu, ShouldShowAtMostTenEntriesOfAtMostEighteenCharacters) {
  MenuScreen Screen;
  Screen.Fill('.', 7);
  Screen.Press("");
  // There are 12 entries, A plus B to L, and the first has a 28-character label. The picture shows
  // only A to J, with the first label cut to the 18 characters "A Apples and pears".
  std::string Items = "A Apples and pears and plums|";
  for (char Key = 'B'; Key <= 'L'; ++Key) Items += std::string(1, Key) + " Entry|";
  // No keys are queued, so RunUntilWaiting returns when QuickMenu waits for its first key, leaving
  // the box drawn.
  RunUntilWaiting([&] { QuickMenu(3, Items); });
  // With first argument 3 the box spans rows 3-14 and columns 30-51: 22 columns for 18 characters,
  // two spaces and two borders. Row 15 is read to show nothing is drawn below the box.
  ExpectPicture(
      {
          "┌────────────────────┐",
          "│ A Apples and pears │",
          "│ B Entry            │",
          "│ C Entry            │",
          "│ D Entry            │",
          "│ E Entry            │",
          "│ F Entry            │",
          "│ G Entry            │",
          "│ H Entry            │",
          "│ I Entry            │",
          "│ J Entry            │",
          "└────────────────────┘",
          "......................",
      },
      Screen.CharPicture(30, 3, 51, 15), "quick menu");
}

TEST(QuickMenu, ShouldPutTheScreenBackAndDrawNoHelpLine) {
  MenuScreen Screen;
  Screen.Fill('.', 0x1E);
  const std::vector<std::string> Before = Screen.CharPicture(1, 1, 80, 25);
  Screen.Press(Down + Enter);
  // Down then Enter picks the second entry. Afterwards all 25 rows must match their state before
  // the menu, so no help line is left on row 25.
  EXPECT_EQ(QuickMenu(20, "N New|O Open|"), 'O');
  ExpectPicture(Before, Screen.CharPicture(1, 1, 80, 25), "screen after the menu");
}

}  // namespace
