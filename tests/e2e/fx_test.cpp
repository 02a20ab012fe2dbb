// The quiltrix binary on a pseudo-terminal: a FadeFX preset of the settings
// file chosen from the Fonts menu colours each typed letter in turn, the
// preset editor writes the settings file the picker reads, and a CaseFX
// preset colours letters by their kind.
#include <gtest/gtest.h>

#include <string>

#include "e2e_fixture.h"

using namespace e2e;

namespace {

using FadeFx = TE2eTest;

// The attributes of Len columns of row Y from column From, as numbers.
std::string AttrsOf(const TScreen& S, int Y, int Len, int From = 1) {
  std::string Attrs;
  for (int X = From; X < From + Len; ++X)
    Attrs += (X > From ? " " : "") + std::to_string(S.AttrAt(X, Y));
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
  // A blank takes the first colour again, so the next word starts at the
  // second.
  ASSERT_TRUE(Type(" ef"));
  S = Screen();
  EXPECT_EQ(AttrsOf(S, 1, 3, 5), "4 12 14") << S.Text();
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

using CaseFx = TE2eTest;

// A colour number far outside 0..23 is no colour: the preview shows the
// colours of the rest of the list, and so does the text typed with it.
TEST_F(CaseFx, ShouldTakeNumbersOutsideTheColoursForNoColour) {
  ASSERT_TRUE(WriteFile("quiltrix.ini",
                        "[CaseFx1]\nCapitals=|233333333|12\nLowers=|17|2147483647\nSymbols=|-1|14\n"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Type("f"));
  ASSERT_TRUE(Type("s"));
  ASSERT_TRUE(WaitFor(" Case FX Select "));
  TScreen S = Screen();
  EXPECT_EQ(S.Row(8).substr(43, 8), "AAaa88##") << S.Text();
  EXPECT_EQ(AttrsOf(S, 8, 8, 44), "12 12 16 16 0 0 14 14");

  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitUntil([](const TScreen& Now) { return !Now.Contains("Case FX Select"); },
                        "the menus to end"));
  ASSERT_TRUE(Type("Aa-"));
  S = Screen();
  EXPECT_EQ(S.Row(1).substr(0, 4), "Aa- ") << S.Text();
  EXPECT_EQ(AttrsOf(S, 1, 3), "12 16 14") << S.Text();
}

}  // namespace
