// The quiltrix binary on a pseudo-terminal.
#include <gtest/gtest.h>

#include <string>

#include "e2e_fixture.h"

using namespace e2e;

namespace {

using Quiltrix = TE2eTest;

TEST_F(Quiltrix, ShouldShowBoxDrawingAndEndOnAKeyWithTheTerminalRestored) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(WaitFor("Quiltrix \xFE press any key"));
  TScreen S = Screen();
  // A double frame, single lines, shades and blocks, as code page 437 bytes.
  EXPECT_EQ(S.Rows(1, 6),
            "\n"
            "  \xC9\xCD\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xCD\xBB\n"
            "  \xBA \xDA\xC4\xBF \xBA \xB0\xB1\xB2\xDB\xBA\n"
            "  \xC8\xCD\xCD\xCD\xCD\xCA\xCD\xCD\xCD\xCD\xBC\n"
            "\n"
            "  Quiltrix \xFE press any key")
      << S.Text();
  for (int Y = 2; Y <= 4; ++Y) {
    for (int X = 3; X <= 13; ++X) {
      EXPECT_EQ(int(S.AttrAt(X, Y)), 0x1F) << "column " << X << ", row " << Y;
      EXPECT_TRUE(S.Cell(X, Y).Exact) << "column " << X << ", row " << Y;
    }
  }
  EXPECT_EQ(int(S.AttrAt(3, 6)), 0x0E);
  EXPECT_EQ(S.CursorX(), 1);
  EXPECT_EQ(S.CursorY(), 8);

  ASSERT_TRUE(Key(Enter));
  EXPECT_EQ(WaitForExit(), 0);
  std::optional<termios> After = TerminalSettings();
  ASSERT_TRUE(After);
  EXPECT_EQ(DescribeSettings(*After), DescribeSettings(SettingsAtStart()));
  EXPECT_FALSE(Screen().Contains("Quiltrix")) << Screen().Text();
}

}  // namespace
