// The quiltrix binary reading keys typed while its start-up splash shows:
// each key keeps its own timing, so Esc, a pause and a letter are Esc and
// the letter, never Alt and the letter, and they all come out once the
// splash has gone.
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

using std::chrono::milliseconds;

// The splash's top rule, before the wipe has begun.
bool ShowsTheSplash(const TScreen& S) { return S.Row(7) == "  " + std::string(75, Ch(223)) + "   "; }

bool ShowsTheOpenBrowser(const TScreen& S) { return S.Contains(" Open File "); }

bool ShowsTyped(const TScreen& S) { return S.Row(1) == "abd" + std::string(77, ' '); }

struct TSplashKeys {
  const char* Name;
  int Wait;                          // pauses of 150 ms before the first key
  std::vector<std::string> Pieces;   // then typed 150 ms apart
  std::function<bool(const TScreen&)> Shown;
  const char* What;
};

void PrintTo(const TSplashKeys& Keys, std::ostream* Out) { *Out << Keys.Name; }

class SplashKeys : public TE2eTest, public testing::WithParamInterface<TSplashKeys> {};

// Regression: nothing read the terminal while the splash showed, so the
// keys typed then were read all at once afterwards: Esc and m became Alt-M,
// which deleted row 1, and an "o" after them was typed into the picture.
TEST_P(SplashKeys, ShouldReadTheKeysAsTheyWereTyped) {
  const TSplashKeys& C = GetParam();
  ASSERT_TRUE(StartProgram(QuiltrixBinary()));
  ASSERT_TRUE(ShowsTheSplash(Screen())) << Screen().Text();
  std::vector<std::string> Pieces(static_cast<std::size_t>(C.Wait), "");
  Pieces.insert(Pieces.end(), C.Pieces.begin(), C.Pieces.end());
  ASSERT_TRUE(TypeSplit(Pieces, milliseconds(150)));
  ASSERT_TRUE(WaitUntil(C.Shown, C.What));
}

const TSplashKeys SplashCases[] = {
    {"EscThenM", 0, {"\x1B", "m"}, ShowsTheFilePullDown, "the File pull-down"},
    {"EscThenMThenO", 0, {"\x1B", "m", "o"}, ShowsTheOpenBrowser, "File > Open"},
    // The splash shows for a second, then wipes for 1.2 more.
    {"EscThenMDuringTheWipe", 8, {"\x1B", "m"}, ShowsTheFilePullDown, "the File pull-down"},
    {"LettersAndAnArrow", 0, {"a", "bc", "\x1B[D", "d"}, ShowsTyped, "abd"},
};

INSTANTIATE_TEST_SUITE_P(Keys, SplashKeys, testing::ValuesIn(SplashCases),
                         [](const testing::TestParamInfo<TSplashKeys>& Info) { return Info.param.Name; });

using Splash = TE2eTest;

// Regression: an Esc typed just before a terminal too small at the start
// grew to 80 x 25 was still waiting for more while the splash showed, and
// the first key typed then joined it.
TEST_F(Splash, ShouldEndAnEscTypedAsTheTerminalGrowsAtItsPause) {
  ASSERT_TRUE(Resize(70, 20));
  ASSERT_TRUE(StartProgram(QuiltrixBinary()));
  ASSERT_TRUE(WaitFor("Quiltrix needs 80 x 25 (now 70 x 20)"));
  ASSERT_TRUE(TypeThenResize("\x1B", milliseconds(2), 80, 25));
  ASSERT_TRUE(ShowsTheSplash(Screen())) << Screen().Text();
  ASSERT_TRUE(Type("m"));
  ASSERT_TRUE(WaitUntil(ShowsTheFilePullDown, "the File pull-down"));
}

}  // namespace
