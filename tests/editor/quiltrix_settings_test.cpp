/*
 * Checks how LoadSettings, SaveSettings and ReadFontDir read and write an ini-style settings file,
 * each test running inside a fresh temporary directory. Loading fills the global Settings and
 * GrChar from the [Sauce], [Various] and [Transparent] sections; it turns missing or unusable
 * values into defaults, cuts texts and keeps the low byte of numbers. Saving writes those values
 * back into the file's own lines and keeps everything else the file holds. It refuses to write
 * after a load that could not read the file, until a later load does. ReadFontDir reads a path
 * from the fonts section of quiltrix.ini in a given directory and otherwise gives back a fallback.
 */
#include "quiltrix_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TempDir.h"
#include "quiltrix_state.h"

using namespace quiltrix;
namespace fs = std::filesystem;

namespace {

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Tmp.Ok());
    Here = std::make_unique<TChangeDir>(Tmp.Name());
    ResetEditorState();
  }
  void TearDown() override { Here.reset(); }

  // LoadSettings over a file holding Text.
  void LoadFrom(const std::string& Text) {
    // The file is written in the temporary directory and then read by LoadSettings over the
    // current globals.
    PutFile(SettingsFileName, Text);
    LoadSettings();
  }

  TTempDir Tmp;
  std::unique_ptr<TChangeDir> Here;
};

std::string DefaultRuler() {
  std::string Ruler;
  // Twenty "---X" groups make 80 characters with an X at every fourth column.
  for (int I = 0; I < 20; ++I) Ruler += "---X";
  return Ruler;
}

TEST_F(SettingsFile, ShouldGiveTheDefaultsWithoutAFile) {
  // Start-up values that the file's defaults must override.
  GrChar.Tabs = 9;
  GrChar.CharSet = 1;
  Settings.TabRuler = "";
  Settings.PgKeys = true;
  // With no file, each value takes its default: Tabs 2, SelCharSet 5, character set 1, a
  // transparent blank in attribute 7 and the 80-column ruler. A missing file is not treated as an
  // unreadable one, since the next test saves right after such a load.
  LoadSettings();
  EXPECT_EQ(Settings.Title, "");
  EXPECT_EQ(Settings.Artist, "");
  EXPECT_EQ(Settings.Group, "");
  EXPECT_FALSE(Settings.UseSauce);
  EXPECT_FALSE(Settings.PgKeys);
  EXPECT_EQ(Settings.CharSet, 1);
  EXPECT_EQ(GrChar.Tabs, 2);
  EXPECT_EQ(GrChar.CharSet, 5);
  EXPECT_EQ(Settings.TransChar, ' ');
  EXPECT_EQ(Settings.TransAttr, 7);
  EXPECT_EQ(Settings.TabRuler, DefaultRuler());
  EXPECT_FALSE(fs::exists(SettingsFileName)) << "reading must not create the file";
}

TEST_F(SettingsFile, ShouldWriteTheDefaultsAsSixteenLines) {
  LoadSettings();
  ASSERT_TRUE(SaveSettings());
  // The three sections come in a fixed order with a blank line between them, and numbers are
  // written in decimal, so the transparent blank appears as 32.
  EXPECT_EQ(FileText(SettingsFileName),
            "[Sauce]\n"
            "Title=\n"
            "Artist=\n"
            "Group=\n"
            "Use=0\n"
            "\n"
            "[Various]\n"
            "Tabs=2\n"
            "CharSet=1\n"
            "PGKeys=0\n"
            "SelCharSet=5\n"
            "Tab=" + DefaultRuler() + "\n"
            "\n"
            "[Transparent]\n"
            "Char=32\n"
            "Attribute=7\n");
}

TEST_F(SettingsFile, ShouldReadUseByItsFirstCharacter) {
  struct UseCase {
    const char* Value;
    bool Expected;
  };
  // Only a first character of '1' turns Use on, so "yes" reads false and "1x" reads true.
  const UseCase Cases[] = {{"yes", false}, {"1x", true}, {"", false}, {"1", true}, {"0", false}};
  for (const UseCase& C : Cases) {
    Settings.UseSauce = !C.Expected;
    LoadFrom(std::string("[Sauce]\nUse=") + C.Value + "\n");
    EXPECT_EQ(Settings.UseSauce, C.Expected) << "Use=" << C.Value;
  }
}

TEST_F(SettingsFile, ShouldTakeTheFiveSetForACharSetOutsideOneToTen) {
  struct SetCase {
    const char* Value;
    int Expected;
  };
  const SetCase Cases[] = {
      {"1", 1},  {"10", 10}, {"7", 7},
      {"0", 5},  {"11", 5},  {"-1", 5}, {"255", 5},
      {"257", 5},  // its low byte would be 1, still no set number
      {"x", 5},  {"", 5},
  };
  // Only 1 to 10 are set numbers; anything else, including non-numbers and an empty value, gives
  // 5.
  for (const SetCase& C : Cases) {
    GrChar.CharSet = 1;
    LoadFrom(std::string("[Various]\nSelCharSet=") + C.Value + "\n");
    EXPECT_EQ(GrChar.CharSet, C.Expected) << "SelCharSet=" << C.Value;
  }
}

TEST_F(SettingsFile, ShouldKeepTheLowByteOfNumbers) {
  // Numbers keep their low byte: 258 is 256 + 2, so Tabs is 2, 513 gives 1, 287 gives 31, and
  // Char=65 gives 'A'.
  LoadFrom(
      "[Various]\nTabs=258\nCharSet=513\n"
      "[Transparent]\nChar=65\nAttribute=287\n");
  EXPECT_EQ(GrChar.Tabs, 2);
  EXPECT_EQ(Settings.CharSet, 1);
  EXPECT_EQ(Settings.TransChar, 'A');
  EXPECT_EQ(Settings.TransAttr, 31);

  // A value that is not a decimal number takes its default: "four" gives Tabs 2, an empty Char
  // gives a blank, and "$1F" gives attribute 7 rather than 31.
  LoadFrom("[Various]\nTabs=four\n[Transparent]\nChar=\nAttribute=$1F\n");
  EXPECT_EQ(GrChar.Tabs, 2);
  EXPECT_EQ(Settings.TransChar, ' ');
  EXPECT_EQ(Settings.TransAttr, 7);
}

TEST_F(SettingsFile, ShouldReadAShortRulerUpperCased) {
  // The ruler is upper-cased and kept at its own length up to 80 characters, so 100 x's give 80
  // X's.
  LoadFrom("[Various]\nTab=--x-\n");
  EXPECT_EQ(Settings.TabRuler, "--X-");

  LoadFrom("[Various]\nTab=" + std::string(100, 'x') + "\n");
  EXPECT_EQ(Settings.TabRuler, std::string(80, 'X'));
}

TEST_F(SettingsFile, ShouldCutTheSauceTextsAndWriteBackTheCut) {
  const std::string Title50 = "12345678901234567890123456789012345678901234567890";
  // The title is cut to 40 characters and the artist and group to 30, and the save writes the cut
  // texts.
  LoadFrom("[Sauce]\nTitle=" + Title50 + "\nArtist=" + Title50 + "\nGroup=" + Title50 + "\n");
  EXPECT_EQ(Settings.Title, Title50.substr(0, 40));
  EXPECT_EQ(Settings.Artist, Title50.substr(0, 30));
  EXPECT_EQ(Settings.Group, Title50.substr(0, 30));
  ASSERT_TRUE(SaveSettings());
  const std::string Text = FileText(SettingsFileName);
  EXPECT_NE(Text.find("\nTitle=" + Title50.substr(0, 40) + "\n"), std::string::npos) << Text;
  EXPECT_NE(Text.find("\nArtist=" + Title50.substr(0, 30) + "\n"), std::string::npos) << Text;
}

TEST_F(SettingsFile, ShouldReadBackWhatItWrote) {
  LoadSettings();
  Settings.Title = "Night";
  Settings.Artist = "Me";
  Settings.Group = "Us";
  Settings.UseSauce = true;
  Settings.PgKeys = true;
  Settings.CharSet = 3;
  Settings.TransChar = static_cast<char>(219);
  Settings.TransAttr = 0x1F;
  Settings.TabRuler = "X--X";
  GrChar.Tabs = 8;
  GrChar.CharSet = 10;
  ASSERT_TRUE(SaveSettings());

  // A reset before the second load shows that the values come from the file and not from the
  // globals set above; 219 checks a byte above 127, and 0x1F a two-digit attribute.
  ResetEditorState();
  LoadSettings();
  EXPECT_EQ(Settings.Title, "Night");
  EXPECT_EQ(Settings.Artist, "Me");
  EXPECT_EQ(Settings.Group, "Us");
  EXPECT_TRUE(Settings.UseSauce);
  EXPECT_TRUE(Settings.PgKeys);
  EXPECT_EQ(Settings.CharSet, 3);
  EXPECT_EQ(static_cast<unsigned char>(Settings.TransChar), 219);
  EXPECT_EQ(Settings.TransAttr, 0x1F);
  EXPECT_EQ(Settings.TabRuler, "X--X");
  EXPECT_EQ(GrChar.Tabs, 8);
  EXPECT_EQ(GrChar.CharSet, 10);
}

TEST_F(SettingsFile, ShouldKeepPresetsCommentsAndUnknownSections) {
  // Section and key names are found regardless of case and of blanks around '=', and CRLF lines
  // are read.
  LoadFrom(
      "; my settings\r\n"
      "[sauce]\r\n"
      "title = Old\r\n"
      "Comment=kept\r\n"
      "\r\n"
      "[FontFx]\r\n"
      "1=|01|09|11\r\n"
      "10=|04\r\n"
      "\r\n"
      "[CaseFx3]\r\n"
      "Capitals=|15\r\n"
      "# lower case next\r\n"
      "Lowers=|07\r\n"
      "\r\n"
      "[Mine]\r\n"
      "Anything=at all\r\n");
  EXPECT_EQ(Settings.Title, "Old");
  Settings.Title = "New";
  ASSERT_TRUE(SaveSettings());
  // The save keeps every line it does not own, including comments and unknown sections, and writes
  // LF endings. The title line is rewritten in place with its key still spelt "title", the missing
  // Sauce keys go after that section's last line, and the missing sections follow at the end after
  // a blank line.
  EXPECT_EQ(FileText(SettingsFileName),
            "; my settings\n"
            "[sauce]\n"
            "title=New\n"
            "Comment=kept\n"
            "Artist=\n"
            "Group=\n"
            "Use=0\n"
            "\n"
            "[FontFx]\n"
            "1=|01|09|11\n"
            "10=|04\n"
            "\n"
            "[CaseFx3]\n"
            "Capitals=|15\n"
            "# lower case next\n"
            "Lowers=|07\n"
            "\n"
            "[Mine]\n"
            "Anything=at all\n"
            "\n"
            "[Various]\n"
            "Tabs=2\n"
            "CharSet=1\n"
            "PGKeys=0\n"
            "SelCharSet=5\n"
            "Tab=" + DefaultRuler() + "\n"
            "\n"
            "[Transparent]\n"
            "Char=32\n"
            "Attribute=7\n");
}

TEST_F(SettingsFile, ShouldReportAFailedWriteAndLeaveTheOldFile) {
  PutFile("plain", "a regular file");
  // The link points below a regular file, so writing through it fails, while LoadSettings still
  // gives the defaults.
  fs::create_symlink("plain/quiltrix.ini", SettingsFileName);  // ENOTDIR
  LoadSettings();
  EXPECT_EQ(GrChar.CharSet, 5);
  EXPECT_FALSE(SaveSettings());
  // A failed save leaves "plain" as it was.
  EXPECT_EQ(FileText("plain"), "a regular file");

  fs::remove(SettingsFileName);
  // A directory under the file's name also makes the save fail, and it stays a directory.
  fs::create_directory(SettingsFileName);  // EISDIR
  EXPECT_FALSE(SaveSettings());
  EXPECT_TRUE(fs::is_directory(SettingsFileName));
}

// Regression: the defaults taken for a file that could not be read were
// written over it once it could be.
TEST_F(SettingsFile, ShouldNeverWriteValuesThatWereNotReadFromTheFile) {
  // A directory there cannot be read, so the load takes defaults. Every save that follows returns
  // false and leaves the text alone, even after a regular file replaces the directory.
  fs::create_directory(SettingsFileName);  // there, and no regular file
  LoadSettings();
  EXPECT_EQ(GrChar.Tabs, 2);
  fs::remove(SettingsFileName);
  PutFile(SettingsFileName, "[Various]\nTabs=5\n");
  EXPECT_FALSE(SaveSettings());
  EXPECT_FALSE(SaveSettings()) << "nor at a later save";
  EXPECT_EQ(FileText(SettingsFileName), "[Various]\nTabs=5\n");

  LoadSettings();  // read now: its values are the file's
  EXPECT_EQ(GrChar.Tabs, 5);
  // Once a load reads the file, saving works again and writes back its Tabs=5.
  EXPECT_TRUE(SaveSettings());
  EXPECT_NE(FileText(SettingsFileName).find("Tabs=5\n"), std::string::npos);
}

TEST_F(SettingsFile, ShouldFindTheFontDirectoryBesideTheProgram) {
  struct FontCase {
    const char* Text;  // nullptr: no file
    const char* Expected;
  };
  const FontCase Cases[] = {
      {nullptr, "/start/"},
      {"[fonts]\npath=/usr/share/tdf\n", "/usr/share/tdf"},
      {"[FONTS]\r\n  PATH = fonts/  \r\n", "fonts/"},
      {"[fonts]\npath=\n", "/start/"},
      {"[Various]\npath=/elsewhere\n", "/start/"},
  };
  // quiltrix.ini is read from a directory of its own under the temporary one, and the second
  // argument is what comes back when no path is found.
  const std::string ProgramDir = Tmp.Path("bin");
  fs::create_directory(ProgramDir);
  // A missing file, an empty path, or a path key outside a fonts section gives the fallback. The
  // section and key are found in any case, and blanks and CR around the value are trimmed.
  for (const FontCase& C : Cases) {
    fs::remove(ProgramDir + "/quiltrix.ini");
    if (C.Text != nullptr) PutFile(ProgramDir + "/quiltrix.ini", C.Text);
    EXPECT_EQ(ReadFontDir(ProgramDir + "/", "/start/"), C.Expected)
        << (C.Text != nullptr ? C.Text : "no file");
    // The directory works both with and without its trailing slash.
    EXPECT_EQ(ReadFontDir(ProgramDir, "/start/"), C.Expected) << "without the trailing slash";
  }
  PutFile(ProgramDir + "/quiltrix.ini", "[fonts]\npath=" + std::string(300, 'd') + "\n");
  EXPECT_EQ(ReadFontDir(ProgramDir + "/", "/start/"), std::string(300, 'd')) << "a path is never cut";
}

}  // namespace
