// The quiltrix binary on a pseudo-terminal: a FadeFX preset of the settings
// file chosen from the Fonts menu colours each typed letter in turn, and the
// preset editor writes the settings file the picker reads.
#include <gtest/gtest.h>

#include <string>

#include "e2e_fixture.h"

using namespace e2e;

namespace {

using FadeFx = TE2eTest;

// The attributes of columns 1 .. Len of row Y, as numbers.
std::string AttrsOf(const TScreen& S, int Y, int Len) {
  std::string Attrs;
  for (int X = 1; X <= Len; ++X) Attrs += (X > 1 ? " " : "") + std::to_string(S.AttrAt(X, Y));
  return Attrs;
}

TEST_F(FadeFx, ShouldGiveEachTypedLetterTheNextColourOfThePresetChosen) {
  ASSERT_TRUE(WriteFile("quiltrix.ini", "[Other]\nkey=value\n[FontFx]\n1=|04|12|14\n"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Type("f"));
  ASSERT_TRUE(Type("x"));
  ASSERT_TRUE(WaitFor(" Font FX Select "));
  TScreen S = Screen();
  EXPECT_EQ(S.Row(8).substr(39, 4), "### ") << S.Text();
  EXPECT_EQ(int(S.AttrAt(40, 8)), 4);
  EXPECT_EQ(int(S.AttrAt(41, 8)), 12);
  EXPECT_EQ(int(S.AttrAt(42, 8)), 14);

  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitUntil([](const TScreen& Now) { return !Now.Contains("Font FX Select"); },
                        "the menus to end"));
  ASSERT_TRUE(Type("abcd"));
  S = Screen();
  EXPECT_EQ(S.Row(1).substr(0, 5), "abcd ") << S.Text();
  EXPECT_EQ(AttrsOf(S, 1, 4), "4 12 14 14") << S.Text();
  EXPECT_EQ(ReadFile("quiltrix.ini"), "[Other]\nkey=value\n[FontFx]\n1=|04|12|14\n");
}

TEST_F(FadeFx, ShouldChooseAPresetWrittenByTheEditor) {
  ASSERT_TRUE(WriteFile("quiltrix.ini", "[Other]\nkey=value\n"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Type("f"));
  ASSERT_TRUE(Type("f"));
  ASSERT_TRUE(WaitFor(" Font FX Edit "));
  ASSERT_TRUE(Type("3|10|11"));
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(WaitFor("Save changes?"));
  ASSERT_TRUE(Type("y"));
  const auto Ini = ReadFile("quiltrix.ini");
  ASSERT_TRUE(Ini.has_value());
  EXPECT_EQ(*Ini, "[Other]\nkey=value\n\n[FontFx]\n1=\n2=\n3=|10|11\n4=\n5=\n6=\n7=\n8=\n9=\n10=\n");

  // The Fonts pull-down stays for the next item.
  ASSERT_TRUE(Type("x"));
  ASSERT_TRUE(WaitFor(" Font FX Select "));
  ASSERT_TRUE(Key(Down));
  ASSERT_TRUE(Key(Down));
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitUntil([](const TScreen& Now) { return !Now.Contains("Font FX Select"); },
                        "the menus to end"));
  ASSERT_TRUE(Type("ab c"));
  const TScreen S = Screen();
  EXPECT_EQ(AttrsOf(S, 1, 4), "10 11 10 11") << S.Text();
}

}  // namespace
