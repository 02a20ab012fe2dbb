// The quiltrix binary reading keys as a slow line delivers them: a key's
// sequence in pieces, and keys of other terminals that it has no use for,
// which must neither type into the picture nor open the menu, nor swallow
// the keys after them.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>
#include <string>

#include "e2e_fixture.h"
#include "editor_session.h"
#include "screen_text.h"

using namespace e2e;

namespace {

using Keys = TE2eTest;
using std::chrono::milliseconds;

struct TArrival {
  const char* Name;
  std::vector<std::string> Pieces;
  milliseconds Gap;
  std::string Typed;  // what stands in the picture afterwards
};

TEST_F(Keys, ShouldReadKeysSplitInTransitAndSkipKeysOfNoUse) {
  const TArrival Cases[] = {
      // F5 and F1 type the fifth and first character of the current set.
      {"F5 in two pieces", {"\x1B[1", "5~"}, milliseconds(30), std::string(1, BlockSet[4])},
      {"F1 in two pieces", {"\x1BO", "P"}, milliseconds(30), std::string(1, BlockSet[0])},
      // Keys the editor has no use for end where their terminal ends them,
      // and what follows is typed.
      {"rxvt Shift-Home, then letters", {"\x1B[7$abc"}, milliseconds(0), "abc"},
      {"rxvt Shift-Del in pieces, then a letter", {"\x1B[3", "$d"}, milliseconds(30), "d"},
      {"rxvt Ctrl-Home, then a letter", {"\x1B[7^e"}, milliseconds(0), "e"},
      {"PuTTY SCO F1, then letters", {"\x1B[Mabcd"}, milliseconds(0), "abcd"},
      {"PuTTY SCO F1, then letters later", {"\x1B[M", "fg"}, milliseconds(30), "fg"},
  };
  ASSERT_TRUE(Start());
  std::string Picture;
  for (const TArrival& C : Cases) {
    SCOPED_TRACE(C.Name);
    ASSERT_TRUE(TypeSplit(C.Pieces, C.Gap));
    ASSERT_TRUE(Type("."));
    Picture += C.Typed + ".";
    const TScreen S = Screen();
    EXPECT_EQ(S.Rows(1, 2), Picture + "\n") << S.Text();
    EXPECT_NE(S.Row(25).find("Ins:"), std::string::npos) << "no menu opened\n" << S.Text();
  }
}

// Regression: Esc and "X", "P", "]", "^" or "_" began a terminal's reply
// string, which swallowed every key up to a pause. They are Esc (the menu
// bar, which has no use for the character) and the character; the Esc keys
// after them close the bar, open it and close it again.
TEST_F(Keys, ShouldReadEscAndACapitalOrBracketAsTheTwoKeysTypedApart) {
  ASSERT_TRUE(Start());
  std::string Picture;
  for (const char* After : {"X", "P", "]", "^", "_"}) {
    SCOPED_TRACE(After);
    ASSERT_TRUE(TypeSplit({"\x1B" + std::string(After), "\x1B", "\x1B", "\x1B", "h", "e", "l", "l", "o"},
                          milliseconds(90)));
    Picture += "hello";
    const TScreen S = Screen();
    EXPECT_EQ(S.Rows(1, 1), Picture) << S.Text();
    EXPECT_NE(S.Row(25).find("Ins:"), std::string::npos) << "no menu open\n" << S.Text();
  }
}

// Only 32-126 type into the picture; a text field takes the code page 437
// characters of what is typed as well (the layer name as saved).
using PictureKeys = TEditorTest;

TEST_F(PictureKeys, ShouldTypeOnlyAsciiIntoThePictureAndAnyCharacterIntoAField) {
  const std::string EAcute = "\xC3\xA9";    // U+00E9, code page 437 byte 130
  const std::string LightShade = "\xE2\x96\x91";  // U+2591, byte 176
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("a" + EAcute + LightShade + "b"));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(1).substr(0, 3) == "ab "; }, "ab alone"));
  ASSERT_TRUE(Menu('l', "x\x19" + EAcute + LightShade + "\r"));
  ASSERT_TRUE(SaveQlx("named.qlx"));
  const std::string Saved = ReadFile("named.qlx").value_or("");
  ASSERT_EQ(Saved.size(), 8135u);
  EXPECT_EQ(Saved.substr(0, 3), std::string("\x02\x82\xB0")) << "the layer name as typed";
}

}  // namespace
