// The quiltrix binary in a terminal that changes size: a terminal too small
// for the picture shows one line of notice and holds the keys; once large
// enough again, the screen comes back exactly as it was, whatever was open.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "screen_text.h"

using namespace e2e;

namespace {

const std::string SmallNotice = "Quiltrix needs 80 x 25 (now 60 x 20)";

// Every cell and the cursor alike.
bool SameScreen(const TScreen& A, const TScreen& B) {
  for (int Y = 1; Y <= ScreenHeight; ++Y)
    for (int X = 1; X <= ScreenWidth; ++X)
      if (A.CharAt(X, Y) != B.CharAt(X, Y) || A.AttrAt(X, Y) != B.AttrAt(X, Y)) return false;
  return A.CursorX() == B.CursorX() && A.CursorY() == B.CursorY();
}

// The notice alone, centred on the 60 x 20 terminal: row 10 of 20, and
// (60 - 36) / 2 columns before it.
bool ShowsOnlyTheSmallNotice(const TScreen& S) {
  for (int Y = 1; Y <= ScreenHeight; ++Y) {
    const std::string Expected = Y == 10 ? std::string(12, ' ') + SmallNotice : "";
    if (S.Rows(Y, Y) != Expected) return false;
  }
  return true;
}

struct TPlace {
  const char* Name;
  std::function<bool(TE2eTest&)> GoThere;
};

void PrintTo(const TPlace& Place, std::ostream* Out) { *Out << Place.Name; }

class Resizing : public TE2eTest, public testing::WithParamInterface<TPlace> {};

// A picture in a few colours, so that a shifted or recoloured repaint shows.
bool DrawSomething(TE2eTest& T) {
  return T.Type("Hello") && T.Key(Down) && T.Alt('q') && T.Type("World") && T.Key(Down);
}

const TPlace Places[] = {
    {"Editing", [](TE2eTest& T) { return DrawSomething(T); }},
    {"MenuBar", [](TE2eTest& T) { return DrawSomething(T) && T.Key(Esc); }},
    {"PullDown", [](TE2eTest& T) { return DrawSomething(T) && T.Key(Esc) && T.Key(Right) && T.Key(Down); }},
    {"ColourPicker", [](TE2eTest& T) { return DrawSomething(T) && T.Alt('a'); }},
    {"HelpScreen", [](TE2eTest& T) { return DrawSomething(T) && T.Alt('h'); }},
    {"FontWorkshop", [](TE2eTest& T) { return T.Alt('f') && T.WaitFor("Load Font"); }},
    {"TileViewer",
     [](TE2eTest& T) {
       return T.WriteFile("tiles.nes", std::string(256, '\x5A') + std::string(16, '\xC3')) &&
              T.Key(Esc) && T.Type("t") && T.Type("n") && T.WaitFor("ROM File") && T.Key(Enter) &&
              T.WaitFor("0 / 272");
     }},
};

TEST_P(Resizing, ShouldShowTheNoticeWhenTooSmallThenTheScreenAsItWas) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(GetParam().GoThere(*this));
  const TScreen Before = Screen();

  ASSERT_TRUE(Resize(60, 20));
  ASSERT_TRUE(WaitUntil(ShowsOnlyTheSmallNotice, "the notice alone"));

  ASSERT_TRUE(Resize(80, 25));
  ASSERT_TRUE(WaitUntil([&](const TScreen& S) { return SameScreen(S, Before); }, "the screen as before"))
      << "before:\n" << Before.Text();

  // A larger terminal keeps the picture at its top left.
  ASSERT_TRUE(Resize(100, 30));
  ASSERT_TRUE(WaitUntil([&](const TScreen& S) { return SameScreen(S, Before); }, "the screen as before"))
      << "before:\n" << Before.Text();
}

INSTANTIATE_TEST_SUITE_P(Places, Resizing, testing::ValuesIn(Places),
                         [](const testing::TestParamInfo<TPlace>& Info) { return Info.param.Name; });

using SmallTerminal = TE2eTest;

TEST_F(SmallTerminal, ShouldHoldTheKeysTypedWhileTooSmall) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Resize(60, 20));
  ASSERT_TRUE(WaitUntil(ShowsOnlyTheSmallNotice, "the notice alone"));
  ASSERT_TRUE(Type("abc"));
  EXPECT_TRUE(ShowsOnlyTheSmallNotice(Screen())) << Screen().Text();
  // Still too small: the notice tells the new size.
  ASSERT_TRUE(Resize(79, 25));
  ASSERT_TRUE(WaitFor("Quiltrix needs 80 x 25 (now 79 x 25)"));
  EXPECT_EQ(Screen().Row(13), std::string(21, ' ') + "Quiltrix needs 80 x 25 (now 79 x 25)" +
                                  std::string(23, ' '))
      << Screen().Text();

  ASSERT_TRUE(Resize(80, 25));
  ASSERT_TRUE(WaitFor("abc"));
  const TScreen S = Screen();
  EXPECT_EQ(S.Rows(1, 1), "abc") << S.Text();
  EXPECT_EQ(At(S), "(4, 1)");
  EXPECT_EQ(Text(S, 74, 25, 5), std::string("04") + Ch(246) + "01") << S.Text();
}

struct THeldKeys {
  const char* Name;
  std::vector<std::string> Pieces;  // typed while too small, half a second apart
  std::function<bool(const TScreen&)> Shown;
  const char* What;
  std::vector<std::string> Back;    // the keys back to the picture, one by one
  std::string Status;               // on the status bar then
};

void PrintTo(const THeldKeys& Keys, std::ostream* Out) { *Out << Keys.Name; }

class HeldKeys : public TE2eTest, public testing::WithParamInterface<THeldKeys> {};

// What a pause between the keys meant is kept while they are held: a lone
// Esc stays the Esc key, however late the key after it comes, and never
// becomes Alt with that key (Alt-M deletes the row, Alt-L inserts a column).
TEST_P(HeldKeys, ShouldComeOutAsTheyWereTypedOnceLargeEnough) {
  const THeldKeys& C = GetParam();
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("Keep this row"));
  ASSERT_TRUE(Key(Home));
  ASSERT_TRUE(Resize(60, 20));
  ASSERT_TRUE(WaitUntil(ShowsOnlyTheSmallNotice, "the notice alone"));
  ASSERT_TRUE(TypeSplit(C.Pieces, std::chrono::milliseconds(500)));
  EXPECT_TRUE(ShowsOnlyTheSmallNotice(Screen())) << Screen().Text();
  ASSERT_TRUE(Resize(80, 25));
  ASSERT_TRUE(WaitUntil(C.Shown, C.What));
  for (const std::string& Keys : C.Back) ASSERT_TRUE(Type(Keys));
  const TScreen S = Screen();
  EXPECT_EQ(S.Row(1), "Keep this row" + std::string(67, ' ')) << S.Text();
  EXPECT_TRUE(S.Contains(C.Status)) << S.Text();
}

const THeldKeys HeldCases[] = {
    {"EscThenM", {"\x1B", "m"},
     ShowsTheFilePullDown,
     "the menu bar and File", {"\x1B"}, "Layer #1     1/1"},
    {"EscThenLThenA", {"\x1B", "l", "a"},
     [](const TScreen& S) { return S.Contains("Add Layer") && S.Contains("Layer #2"); },
     "Layer > Add Layer", {"\r"}, "Layer #1     1/2"},
};

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeys, testing::ValuesIn(HeldCases),
                         [](const testing::TestParamInfo<THeldKeys>& Info) { return Info.param.Name; });

// Regression: an Esc typed just before the terminal grew back began a
// sequence that no later wait ended, so a key typed long after joined it
// (Alt-M deletes the row).
TEST_F(SmallTerminal, ShouldEndAnEscTypedAsTheTerminalGrowsAtItsPause) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("Keep this row"));
  ASSERT_TRUE(Key(Home));
  ASSERT_TRUE(Resize(60, 20));
  ASSERT_TRUE(WaitUntil(ShowsOnlyTheSmallNotice, "the notice alone"));
  ASSERT_TRUE(TypeThenResize("\x1B", std::chrono::milliseconds(2), 80, 25));
  ASSERT_TRUE(TypeSplit({"", "m"}, std::chrono::milliseconds(500)));  // m half a second later
  ASSERT_TRUE(WaitUntil(HeldCases[0].Shown, HeldCases[0].What));
  ASSERT_TRUE(Key(Esc));
  const TScreen S = Screen();
  EXPECT_EQ(S.Row(1), "Keep this row" + std::string(67, ' ')) << S.Text();
}

// Regression: the hold counted an arrow key as two, and dropped End for
// want of room while keeping the "b" after it.
TEST_F(SmallTerminal, ShouldHoldKeysOfEveryKindAsOneEach) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Resize(60, 20));
  ASSERT_TRUE(WaitUntil(ShowsOnlyTheSmallNotice, "the notice alone"));
  std::string Typed;
  for (int N = 0; N < 2047; ++N) Typed += KeyBytes(Home);
  ASSERT_TRUE(Type(Typed + "a" + KeyBytes(End) + "b"));
  ASSERT_TRUE(Resize(80, 25));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(1).ends_with("b"); }, "b in column 80"));
  const TScreen S = Screen();
  EXPECT_EQ(S.Row(1), "a" + std::string(78, ' ') + "b") << S.Text();
}

// The keys handed out leave room for as many again: a full hold does not
// make the next hold of the run drop what it is given.
TEST_F(SmallTerminal, ShouldHoldAsManyKeysAgainOnceTheHoldHasBeenHandedOut) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Resize(60, 20));
  ASSERT_TRUE(WaitUntil(ShowsOnlyTheSmallNotice, "the notice alone"));
  std::string Typed;
  for (int N = 0; N < 4090; ++N) Typed += "\x1Bi";  // Alt-I, an even number of swaps
  ASSERT_TRUE(Type(Typed + "abcdefghij"));
  ASSERT_TRUE(Resize(80, 25));
  ASSERT_TRUE(WaitFor("abcdef"));
  EXPECT_EQ(Screen().Row(1), "abcdef" + std::string(74, ' ')) << Screen().Text();

  ASSERT_TRUE(Resize(60, 20));
  ASSERT_TRUE(WaitUntil(ShowsOnlyTheSmallNotice, "the notice alone"));
  ASSERT_TRUE(Type("XYZ"));
  ASSERT_TRUE(Resize(80, 25));
  ASSERT_TRUE(WaitFor("abcdefXYZ"));
  EXPECT_EQ(Screen().Row(1), "abcdefXYZ" + std::string(71, ' ')) << Screen().Text();
}

TEST_F(SmallTerminal, ShouldShowTheNoticeFromTheStartAndGoOnOnceLargeEnough) {
  ASSERT_TRUE(Resize(60, 20));
  ASSERT_TRUE(StartProgram(QuiltrixBinary()));
  ASSERT_TRUE(WaitUntil(ShowsOnlyTheSmallNotice, "the notice alone"));
  ASSERT_TRUE(Resize(80, 25));
  ASSERT_TRUE(WaitFor("Layer #1"));
  ASSERT_TRUE(Type("x"));
  EXPECT_EQ(Screen().Rows(1, 1), "x") << Screen().Text();
}

}  // namespace
