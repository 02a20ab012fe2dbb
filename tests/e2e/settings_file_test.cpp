// A settings file the editor may write but not read: what saves the settings
// says it cannot and leaves the file as it was, since writing it anew would
// lose every key the editor did not read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e_fixture.h"

using namespace e2e;

namespace {

// The user the editor runs as.
constexpr uid_t Nobody = 65534;

const std::string Settings =
    "[fonts]\npath=/usr/share/quiltrix/fonts\n"
    "[FontFx]\n1=|04|12|14\n"
    "[Various]\nPGKeys=1\n";

// The editor runs as nobody in the directory "work", which takes new files,
// and quiltrix.ini there is nobody's with mode 0200.
class UnreadableSettings : public TE2eTest {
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

}  // namespace
