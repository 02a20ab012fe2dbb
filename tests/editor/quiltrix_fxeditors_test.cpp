// The forms that edit the FadeFX and CaseFX presets, and the settings file
// they leave.
#include "quiltrix_fxeditors.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "MenuScreen.h"
#include "TempDir.h"
#include "quiltrix_settings.h"
#include "zConsole.h"

using namespace quiltrix;
using namespace TermKeys;
using MenuKeys::CtrlY;

namespace {

const std::string Esc = "\x1B";
// Esc leaves the form; "Save changes?" is then answered with Enter on its
// preselected YES, or with Space and Enter for NO (a letter after Esc
// would read as Alt and the letter).
const std::string Yes = Esc + Enter;
const std::string No = Esc + " " + Enter;

// Other sections around the presets, which every write keeps.
const std::string Before =
    "[Settings]\nartist=Me\n; a comment\n"
    "[FontFX]\n1=|04|12|14\n3=|09\n"
    "[casefx2]\nLowers=|03\n"
    "[Other]\nkey=value\n";

// FadeFX keys 4 to 9 written empty.
std::string EmptyFrom4() {
  // A YES write puts out every FadeFX key from 1 to 10, not only the edited ones, so keys 4 to 9
  // appear as empty "key=" lines. Keys already in the file keep their place, and absent ones
  // follow in order: 2 comes after 3, and 10, which the form edits as field 0, comes last.
  std::string Lines;
  for (int I = 4; I <= 9; ++I) Lines += std::to_string(I) + "=\n";
  return Lines;
}

class FxEditors : public ::testing::Test {
 protected:
  // Members initialise in declaration order, so Into changes into the directory Dir has already
  // made, and the settings file is then read and written there.
  FxEditors() : Into(Dir.Name()) {}
  TTempDir Dir;
  TChangeDir Into;
};

// Matches only text that lies within one row. It scans all 25 rows, columns 1 to 80.
bool OnScreen(const ScreenKeys& Screen, const std::string& Text) {
  for (int Y = 1; Y <= 25; ++Y)
    if (Screen.Chars(Y, 1, 80).find(Text) != std::string::npos) return true;
  return false;
}

// A digit key picks a field: "2" is FX2, "0" is FX0 (key 10) and Ctrl-Y empties the field. Only an
// edit followed by YES rewrites the file, and the write keeps the other sections and the comment.
TEST_F(FxEditors, ShouldWriteTheFadeListsOnlyAfterAnEditAndYes) {
  struct {
    const char* Name;
    std::string Keys;
    std::string After;
  } const Cases[] = {
      {"Esc without an edit asks nothing", Esc, Before},
      {"an edit answered NO", "2" + std::string("|01|02") + Enter + No, Before},
      {"an edit answered YES",
       "2" + std::string("|01|02") + Enter + "0|05" + Enter + Yes,
       "[Settings]\nartist=Me\n; a comment\n"
       "[FontFX]\n1=|04|12|14\n3=|09\n2=|01|02\n" +
           EmptyFrom4() + "10=|05\n[casefx2]\nLowers=|03\n[Other]\nkey=value\n"},
      {"a list cleared and saved", "1" + CtrlY + Enter + Yes,
       "[Settings]\nartist=Me\n; a comment\n"
       "[FontFX]\n1=\n3=|09\n2=\n" +
           EmptyFrom4() + "10=\n[casefx2]\nLowers=|03\n[Other]\nkey=value\n"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Before is written again for each case, so one case's YES write cannot change the next case's
    // starting file.
    PutFile(SettingsFileName, Before);
    MenuScreen Screen;
    Screen.Press(Case.Keys);
    // The keys queued above close the form, so EditFadeFx returns and the file can be compared at
    // once.
    EditFadeFx();
    EXPECT_EQ(FileText(SettingsFileName), Case.After);
  }
}

TEST_F(FxEditors, ShouldShowTheFadeListsInTheirForm) {
  // The section is found though its name is spelled "FontFx" here. Key 10's list shows on the FX0
  // row.
  PutFile(SettingsFileName, "[FontFx]\n1=|04Red|CL\n10=|12\n");
  MenuScreen Screen;
  Screen.Press("");
  // No keys are queued, so the form stays open and its drawing is read while it waits for a key.
  RunUntilWaiting(EditFadeFx);
  EXPECT_EQ(Screen.Chars(7, 13, 26), " Font FX Edit ");
  EXPECT_EQ(zConsole::GetAttrAt(13, 7), 15) << "the title in white";
  // The field shows the list's raw text, codes and plain letters alike.
  EXPECT_EQ(Screen.Chars(8, 13, 34), " FX1       |04Red|CL  ");
  EXPECT_EQ(Screen.Chars(16, 13, 23), " FX9       ");
  EXPECT_EQ(Screen.Chars(17, 13, 28), " FX0       |12  ");
  // The first label carries the highlight attribute 0x70.
  EXPECT_EQ(zConsole::GetAttrAt(13, 8), 0x70) << "the first label highlighted";
  // The help line renders the colour codes only.
  EXPECT_EQ(Screen.Chars(25, 5, 12), "Red|CL  ");
  // Columns 5 to 7 hold "Red" and column 8 the bar of "|CL". Both keep attribute 4 from the
  // preceding |04, so "|CL" is printed as text.
  EXPECT_EQ(zConsole::GetAttrAt(5, 25), 4);
  EXPECT_EQ(zConsole::GetAttrAt(8, 25), 4);
}

TEST_F(FxEditors, ShouldSayWhenTheSettingsFileCannotBeWritten) {
  // With a directory in the file's place, the YES write fails. The form reports the failure
  // instead of losing it.
  ASSERT_EQ(mkdir(SettingsFileName, 0755), 0);  // a directory where the file belongs
  MenuScreen Screen;
  Screen.Press("1|04" + Enter + Yes);
  RunUntilWaiting(EditFadeFx);
  EXPECT_TRUE(OnScreen(Screen, "Error Writing File!"));
  // The failed write leaves the directory as it was.
  EXPECT_TRUE(std::filesystem::is_directory(SettingsFileName));
}

// Fields 1 to 4 are Capitals, Lowers, Numbers and Symbols. Existing keys and the section's own
// spelling ("casefx2") are kept, and missing keys follow the existing ones. A preset without a
// section gets "[CaseFx<n>]" appended after a blank line, with all four keys.
TEST_F(FxEditors, ShouldWriteTheFourCaseListsOfOnePresetAfterAnEditAndYes) {
  struct {
    const char* Name;
    uint8_t Preset;
    std::string Keys;
    std::string After;
  } const Cases[] = {
      {"Esc without an edit asks nothing", 2, Esc, Before},
      {"an edit answered NO", 2, "1|12" + Enter + No, Before},
      {"the section of another case", 2, "1|12" + Enter + "4" + CtrlY + "|20" + Enter + Yes,
       "[Settings]\nartist=Me\n; a comment\n[FontFX]\n1=|04|12|14\n3=|09\n"
       "[casefx2]\nLowers=|03\nCapitals=|12\nNumbers=\nSymbols=|20\n[Other]\nkey=value\n"},
      {"a new section", 10, "3|07" + Enter + Yes,
       Before + "\n[CaseFx10]\nCapitals=\nLowers=\nNumbers=|07\nSymbols=\n"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    PutFile(SettingsFileName, Before);
    MenuScreen Screen;
    Screen.Press(Case.Keys);
    // The preset number picks the section, so 10 reads and writes "[CaseFx10]".
    EditCaseFx(Case.Preset);
    EXPECT_EQ(FileText(SettingsFileName), Case.After);
  }
}

TEST_F(FxEditors, ShouldShowTheCaseListsInTheirForm) {
  PutFile(SettingsFileName, Before);
  MenuScreen Screen;
  Screen.Press("");
  // EditCaseFx takes the preset number, so it is wrapped in a lambda for RunUntilWaiting.
  RunUntilWaiting([] { EditCaseFx(2); });
  EXPECT_EQ(Screen.Chars(7, 13, 26), " Case FX Edit ");
  EXPECT_EQ(zConsole::GetAttrAt(13, 7), 11);
  EXPECT_EQ(Screen.Chars(8, 13, 23), " Capitals  ");
  // Preset 2's only list comes from "Lowers=|03" in Before's "[casefx2]". The other three rows
  // stay empty.
  EXPECT_EQ(Screen.Chars(9, 13, 28), " Lowers    |03  ");
  EXPECT_EQ(Screen.Chars(10, 13, 23), " Numbers   ");
  EXPECT_EQ(Screen.Chars(11, 13, 23), " Symbols   ");
}

// This is the same failing write as for FadeFX, made through preset 1's Lowers field.
TEST_F(FxEditors, ShouldSayWhenTheCaseListsCannotBeWritten) {
  ASSERT_EQ(mkdir(SettingsFileName, 0755), 0);
  MenuScreen Screen;
  Screen.Press("2|04" + Enter + Yes);
  RunUntilWaiting([] { EditCaseFx(1); });
  EXPECT_TRUE(OnScreen(Screen, "Error Writing File!"));
}

}  // namespace
