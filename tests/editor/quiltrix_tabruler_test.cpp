// The tab-ruler editor.
#include "quiltrix_tabruler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "MenuScreen.h"
#include "TempDir.h"
#include "quiltrix_state.h"
#include "zConsole.h"

using namespace quiltrix;
using namespace TermKeys;

namespace {

// Default ruler: 80 columns with a stop on every fourth column, 4, 8, ... 80.
const std::string Default = [] {
  std::string R;
  for (int I = 0; I < 20; ++I) R += "---X";
  return R;
}();
const std::string Erased(80, '-');

// Stops at the columns given, "-" elsewhere.
std::string StopsAt(std::initializer_list<int> Columns) {
  // Columns are 1-based: column 1 sets index 0 and column 80 sets index 79.
  std::string R = Erased;
  for (int X : Columns) R[static_cast<std::size_t>(X - 1)] = 'X';
  return R;
}

// Going by the "offered default of 4" case, Enter alone takes 4; this helper sends MenuKeys::CtrlY
// before Step and then Enter.
std::string Increment(const std::string& Step) { return "i" + MenuKeys::CtrlY + Step + Enter; }

// Start is put in Settings before the editor runs, Keys are queued for it, and Stored is the ruler
// expected both in Settings and in the settings file afterwards.
struct RulerCase {
  const char* Name;
  std::string Start;
  std::string Keys;
  std::string Stored;
};

TEST(EditTabRuler, ShouldStoreTheRulerAsEdited) {
  // Stops that would pass column 80 land on 80. From column 70 with step 5 the stops are 74 and
  // 79, then 84 is cut to 80, and the earlier stop at 2 stays.
  const RulerCase Cases[] = {
      {"quit at once", Default, "q", Default},
      {"set at the third column", Erased, Right + Right + "s" + "q", StopsAt({3})},
      {"set and clear in upper case", Default, Right + Right + Right + "C" + Left + "S" + "Q",
       "--X-" + Default.substr(4)},
      {"reset", Erased, "r" + std::string("q"), Default},
      {"erase", Default, "e" + std::string("q"), Erased},
      {"Left stops at column 1", Erased, Left + "s" + "q", StopsAt({1})},
      {"Right stops at column 80", Erased, Times(90, Right) + "s" + "q", StopsAt({80})},
      {"other extended keys and letters do nothing", Erased, MenuKeys::F1 + Home + "xz" + "s" + "q",
       StopsAt({1})},
      {"increment 3 from column 1", Erased, Increment("3") + "q",
       StopsAt({3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, 48, 51, 54, 57, 60, 63, 66,
                69, 72, 75, 78, 80})},
      {"the offered default of 4", Erased, "i" + Enter + "q", Default},
      {"increment 40 from column 50 lands on column 80", Erased,
       Times(49, Right) + Increment("40") + "q", StopsAt({80})},
      {"increment keeps the stops set", StopsAt({2}), Times(69, Right) + Increment("5") + "q",
       StopsAt({2, 74, 79, 80})},
      // The steps the prompt does not offer mark nothing, and end.
      {"increment 0", Erased, Increment("0") + "q", Erased},
      {"increment -2", Erased, Increment("-2") + "q", Erased},
      {"increment 41", Erased, Increment("41") + "q", Erased},
      {"increment without digits", Erased, Increment("ab") + "q", Erased},
      // A short ruler is drawn padded with "-", never with the picture
      // characters under it.
      {"a short ruler", "--X", "q", StopsAt({3})},
  };
  for (const RulerCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Each case runs in its own empty directory, so the settings file read below was written by
    // that case alone.
    TTempDir Dir;
    ASSERT_TRUE(Dir.Ok());
    TChangeDir Into(Dir.Name());
    MenuScreen Screen;
    // Fills the screen with 'p' cells, so a ruler padded with picture characters would show up as
    // 'p'.
    Screen.Fill('p', 0x1E);
    Settings.TabRuler = Case.Start;
    Screen.Press(Case.Keys);
    EditTabRuler();
    EXPECT_EQ(Settings.TabRuler, Case.Stored);
    // The settings file must already hold the ruler when EditTabRuler returns, not only at exit.
    EXPECT_NE(FileText("quiltrix.ini").find("Tab=" + Case.Stored), std::string::npos)
        << "written at once";
  }
}

TEST(EditTabRuler, ShouldShowTheRulerTheButtonsAndTheCursorColumn) {
  TTempDir Dir;
  TChangeDir Into(Dir.Name());
  MenuScreen Screen;
  Screen.Fill('p', 0x1E);
  Settings.TabRuler = "---X---X";
  Screen.Press(Right + Right + "s");
  RunUntilWaiting(EditTabRuler);
  // Two Rights and 's' set a stop at column 3; row 24 shows the ruler padded to 80 with '-'.
  EXPECT_EQ(Screen.Chars(24, 1, 80), "--XX---X" + std::string(72, '-'));
  // Only the cursor's column, 3, is drawn in attribute 15; the other cells use 7.
  EXPECT_EQ(Screen.Attrs(24, 1, 8, {{'g', 7}, {'W', 15}}), "ggWggggg");
  EXPECT_EQ(Screen.Chars(25, 1, 80),
            "▌X▐03│Move Using <> Arrows. ▌S▐et ▌C▐lear ▌R▐eset ▌E▐rase ▌I▐ncrement ▌Q▐uit    ");
  EXPECT_EQ(zConsole::WhereX(), 3);
  EXPECT_EQ(zConsole::WhereY(), 24);
}

TEST(EditTabRuler, ShouldAskForTheIncrementOnTheBottomRow) {
  TTempDir Dir;
  TChangeDir Into(Dir.Name());
  MenuScreen Screen;
  Screen.Press("i");
  RunUntilWaiting(EditTabRuler);
  EXPECT_EQ(Screen.Chars(25, 1, 30), "Set Increment [1-40]: 4░      ");
}

TEST(EditTabRuler, ShouldPutTheScreenBack) {
  TTempDir Dir;
  TChangeDir Into(Dir.Name());
  MenuScreen Screen;
  Screen.Fill('p', 0x1E);
  // The cursor starts at (9, 3), so the checks after the editor show it put back there, not left
  // on the ruler row.
  zConsole::GotoXY(9, 3);
  const std::vector<std::string> Before = Screen.CharPicture(1, 1, 80, 25);
  Screen.Press("eq");
  EditTabRuler();
  ExpectPicture(Before, Screen.CharPicture(1, 1, 80, 25), "screen after the editor");
  EXPECT_EQ(zConsole::WhereX(), 9);
  EXPECT_EQ(zConsole::WhereY(), 3);
}

TEST(EditTabRuler, ShouldSayWhenTheSettingsFileCannotBeWritten) {
  TTempDir Dir;
  TChangeDir Into(Dir.Name());
  // A directory under the settings file's name makes the write fail.
  ASSERT_EQ(mkdir("quiltrix.ini", 0755), 0);  // a directory where the file belongs
  MenuScreen Screen;
  Screen.Press("eq");
  RunUntilWaiting(EditTabRuler);
  bool Shown = false;
  for (int Y = 1; Y <= 25; ++Y)
    Shown = Shown || Screen.Chars(Y, 1, 80).find("Error Writing File!") != std::string::npos;
  EXPECT_TRUE(Shown);
  EXPECT_EQ(Settings.TabRuler, Erased) << "the ruler is kept for this run";
}

}  // namespace
