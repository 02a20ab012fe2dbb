// A settings file the editor may write but not read: what saves the settings
// says it cannot and leaves the file as it was, since writing it anew would
// lose every key the editor did not read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "editor_session.h"

using namespace e2e;

namespace {

// The user the editor runs as.
constexpr uid_t Nobody = 65534;

const std::string Settings =
    "[fonts]\npath=/usr/share/quiltrix/fonts\n"
    "[Sauce]\nArtist=Someone\nTitle=My Title\n"
    "[FontFx]\n1=|04|12|14\n"
    "[Various]\nPGKeys=1\nTabs=5\nSelCharSet=3\n"
    "[Transparent]\nChar=176\n";

// The editor runs as nobody in the directory "work", which takes new files,
// and quiltrix.ini there is nobody's with mode 0200.
class UnreadableSettings : public TEditorTest {
 protected:
  void SetUp() override {
    const std::string Work = Dir() + "/work";
    ASSERT_EQ(mkdir(Work.c_str(), 0777), 0);
    ASSERT_EQ(chmod(Work.c_str(), 0777), 0) << "whatever the umask";
    ASSERT_TRUE(WriteFile("work/quiltrix.ini", Settings));
    ASSERT_EQ(chown((Work + "/quiltrix.ini").c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(chmod((Work + "/quiltrix.ini").c_str(), 0200), 0);
    SetLaunch({.SubDir = "work", .Environment = {}, .AsNobody = true});
    ASSERT_TRUE(Start());
  }

  // The file becomes readable, as a user who noticed would make it.
  void MakeTheSettingsReadable() {
    ASSERT_EQ(chmod((Dir() + "/work/quiltrix.ini").c_str(), 0600), 0);
  }

  void ExpectTheSettingsAsTheyWere() {
    EXPECT_EQ(ReadFile("work/quiltrix.ini"), Settings);
    std::vector<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Dir() + "/work"))
      Names.push_back(Entry.path().filename().string());
    EXPECT_EQ(Names, std::vector<std::string>{"quiltrix.ini"});
  }
};

// Regression: Exit wrote quiltrix.ini anew with the editor's own keys only.
TEST_F(UnreadableSettings, ShouldSayOnExitThatTheSettingsCannotBeWrittenThenEnd) {
  ASSERT_TRUE(Alt('x'));
  ASSERT_TRUE(WaitFor("Are you sure?"));
  ASSERT_TRUE(Key(Left));  // to Yes
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitFor("Error Writing File!"));
  EXPECT_TRUE(Screen().Contains(" Info ")) << Screen().Text();
  ASSERT_TRUE(Key(Enter));
  EXPECT_EQ(WaitForExit(), 0);
  ExpectTheSettingsAsTheyWere();
}

// Regression: a saved FadeFX preset wrote quiltrix.ini anew with the
// presets only.
TEST_F(UnreadableSettings, ShouldSayThatAnEditedPresetCannotBeWritten) {
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Type("f"));
  ASSERT_TRUE(Type("f"));
  ASSERT_TRUE(WaitFor(" Font FX Edit "));
  ASSERT_TRUE(Type("3|10|11"));
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(WaitFor("Save changes?"));
  ASSERT_TRUE(Type("y"));
  ASSERT_TRUE(WaitFor("Error Writing File!"));
  ASSERT_TRUE(Key(Enter));
  EXPECT_FALSE(Screen().Contains("Error Writing File!")) << Screen().Text();
  ExpectTheSettingsAsTheyWere();
}

// A way the editor saves its settings: a menu item, then at each text
// shown the keys that answer it.
struct TSettingsSave {
  const char* Name;
  char Bar;
  std::string Item;
  std::vector<std::pair<std::string, std::string>> Answers;
};

void PrintTo(const TSettingsSave& Way, std::ostream* Out) { *Out << Way.Name; }

class SettingsUnreadAtStart : public UnreadableSettings, public testing::WithParamInterface<TSettingsSave> {};

// Regression: once the file could be read again, saving the settings wrote
// the defaults the editor started with over every value it holds.
TEST_P(SettingsUnreadAtStart, ShouldLeaveTheFileAsItIsOnceItCanBeRead) {
  const TSettingsSave& Way = GetParam();
  MakeTheSettingsReadable();
  ASSERT_TRUE(Menu(Way.Bar, Way.Item));
  for (const auto& [Shown, Keys] : Way.Answers) {
    ASSERT_TRUE(WaitFor(Shown));
    ASSERT_TRUE(Type(Keys));
  }
  ASSERT_TRUE(WaitFor("Error Writing File!"));
  EXPECT_TRUE(Screen().Contains(" Info ")) << Screen().Text();
  ASSERT_TRUE(Key(Enter));
  ExpectTheSettingsAsTheyWere();
}

const TSettingsSave SettingsSaves[] = {
    {"Exit", 'm', "x", {{"Are you sure?", "\x1B[D\r"}}},  // Left to Yes
    {"SauceForm", 'm', "u", {{" Sauce Data ", "t\x19New title\r\x1B"}, {"Save changes?", "y"}}},
    {"TabRuler", 'o', "t", {{"Move Using <> Arrows.", "q"}}},
};

INSTANTIATE_TEST_SUITE_P(Ways, SettingsUnreadAtStart, testing::ValuesIn(SettingsSaves),
                         [](const testing::TestParamInfo<TSettingsSave>& Info) { return Info.param.Name; });

}  // namespace
