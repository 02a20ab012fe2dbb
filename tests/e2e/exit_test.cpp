// Leaving the editor with Alt-X.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "e2e_fixture.h"

using namespace e2e;

namespace {

class Exit : public TE2eTest {
 protected:
  // Alt-X on a picture with nothing to save, answered Yes.
  bool StartAndLeave() {
    return Start() && Alt('x') && WaitFor("Are you sure?") && Key(Left) && Key(Enter);  // Left to Yes
  }
};

TEST_F(Exit, ShouldStayWhenTheQuestionIsAnsweredNo) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("ab"));
  ASSERT_TRUE(Alt('x'));
  ASSERT_TRUE(WaitFor("Are you sure?"));
  ASSERT_TRUE(Key(Enter));  // No is preselected
  const TScreen S = Screen();
  EXPECT_FALSE(S.Contains("Are you sure?")) << S.Text();
  EXPECT_EQ(S.Row(1).substr(0, 2), "ab") << "the picture is back";
  ASSERT_TRUE(Type("c"));
  EXPECT_EQ(Screen().Row(1).substr(0, 3), "abc");
}

TEST_F(Exit, ShouldWriteTheSettingsRestoreTheTerminalAndEndOnYes) {
  ASSERT_TRUE(StartAndLeave());
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(DescribeSettings(*TerminalSettings()), DescribeSettings(SettingsAtStart()));
  const std::string Ini = ReadFile("quiltrix.ini").value_or("");
  EXPECT_NE(Ini.find("PGKeys=0"), std::string::npos) << Ini;
}

// Regression: a mark in front of the file, as some text editors save it,
// hid the first section header; Exit added a second [Sauce] with the
// defaults, which the next start read instead of the user's.
TEST_F(Exit, ShouldKeepTheSettingsOfAFileThatBeginsWithAByteOrderMark) {
  const std::string Bom = "\xEF\xBB\xBF";
  const std::string Sauce = "[Sauce]\nTitle=My Title\nArtist=Me\nGroup=Grp\nUse=1\n";
  ASSERT_TRUE(WriteFile("quiltrix.ini", Bom + Sauce + "[Various]\nTabs=5\nSelCharSet=3\n"));
  ASSERT_TRUE(StartAndLeave());
  EXPECT_EQ(WaitForExit(), 0);
  const std::string Ini = ReadFile("quiltrix.ini").value_or("");
  EXPECT_TRUE(Ini.starts_with(Bom + Sauce + "[Various]\nTabs=5\n")) << Ini;
  EXPECT_EQ(Ini.find("[Sauce]"), Ini.rfind("[Sauce]")) << Ini;
  EXPECT_NE(Ini.find("SelCharSet=3\n"), std::string::npos) << Ini;
}

// Regression: the settings were lost without a word when quiltrix.ini could
// not be written.
TEST_F(Exit, ShouldSayWhenTheSettingsCannotBeWrittenThenEnd) {
  ASSERT_EQ(mkdir((Dir() + "/quiltrix.ini").c_str(), 0755), 0);
  ASSERT_TRUE(StartAndLeave());
  ASSERT_TRUE(WaitFor("Error Writing File!"));
  EXPECT_TRUE(Screen().Contains(" Info ")) << Screen().Text();
  ASSERT_TRUE(Key(Enter));
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(DescribeSettings(*TerminalSettings()), DescribeSettings(SettingsAtStart()));
}

}  // namespace
