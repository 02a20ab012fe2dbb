// TheDraw font lettering with a font file that changed on disk after the
// font was handed over: nothing is drawn from bytes of another font, and
// the user is told.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "../editor/TestFont.h"
#include "e2e_fixture.h"

using namespace e2e;

namespace {

// "a" two by two; the glyphs of Other start where "a" is placed here, so its
// old place lies among the cells of Other's "A".
const std::string One = TestFontFile(TestBlockFont, 1, {{'A', 1, 1, "A"}, {'a', 2, 2, "ab\rcd"}});
const std::string Other = TestFontFile(TestBlockFont, 1, {{'A', 12, 1, "zzzzzzzzzzzz"}});

class Lettering : public TE2eTest {
 protected:
  // The editor runs in run/, with a "play" of our own first on its PATH
  // that counts the beeps in bin/beeps.
  void SetUp() override {
    ASSERT_EQ(mkdir((Dir() + "/run").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((Dir() + "/bin").c_str(), 0755), 0);
    ASSERT_TRUE(WriteFile("bin/play", "#!/bin/sh\necho >> \"$(dirname \"$0\")/beeps\"\n"));
    ASSERT_EQ(chmod((Dir() + "/bin/play").c_str(), 0755), 0);
    const char* Path = std::getenv("PATH");
    SetLaunch({.SubDir = "run",
               .Environment = {"PATH=" + Dir() + "/bin:" + (Path != nullptr ? Path : "/usr/bin:/bin")},
               .AsNobody = false});
  }

  long Beeps() const {
    const std::string Log = ReadFile("bin/beeps").value_or("");
    return std::count(Log.begin(), Log.end(), '\n');
  }

  // The editor started with the one font of run/Name, Font, handed over.
  bool StartWithFont(const std::string& Name, const std::string& Font, TWhere Where = TWhere::current()) {
    return WriteFile("run/" + Name, Font, Where) && Start(Where) && Alt('f', Where) &&
           WaitFor("Load Font", Where) && Key(Enter, Where) && WaitFor("Font: 1/1", Where) &&
           Key(Enter, Where) && WaitUntil([](const TScreen& S) { return !S.Contains("Font: 1/1"); },
                                          "the workshop to end", Where);
  }

  // The seed font whose "B" points past its four-byte glyph block.
  static std::string GlyphPastBlockFont() {
    std::ifstream In(std::filesystem::path(SourceDir()) / "fuzz" / "corpus" / "tdf" / "glyph_past_block",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
  }

  // A key lettered while the file no longer holds the font: the box, which
  // Enter closes, and the screen as it was.
  void ExpectTheBoxAndNothingDrawn(const std::string& Rows, int CursorX) {
    ASSERT_TRUE(Type("a"));
    ASSERT_TRUE(WaitFor("Error Opening File!"));
    ASSERT_TRUE(Key(Enter));
    const TScreen S = Screen();
    EXPECT_FALSE(S.Contains("Error Opening File!")) << S.Text();
    EXPECT_EQ(S.Row(1).substr(0, 8) + "|" + S.Row(2).substr(0, 8), Rows) << S.Text();
    EXPECT_EQ(S.CursorX(), CursorX) << "nothing moves";
    EXPECT_EQ(S.CursorY(), 1);
  }
};

// Regression: a font file written over from outside gave a glyph of bytes
// from the middle of the new file's glyphs, and a deleted one drew nothing
// but moved the cursor on, and nothing was said.
TEST_F(Lettering, ShouldSayErrorOpeningFileOnceTheFontFileNoLongerHoldsTheFont) {
  ASSERT_TRUE(StartWithFont("one.tdf", One));
  ASSERT_TRUE(Type("a"));
  ASSERT_EQ(Screen().CursorX(), 4);

  ASSERT_TRUE(WriteFile("run/one.tdf", Other));
  ExpectTheBoxAndNothingDrawn("ab      |cd      ", 4);
  std::filesystem::remove(Dir() + "/run/one.tdf");
  ExpectTheBoxAndNothingDrawn("ab      |cd      ", 4);
  EXPECT_EQ(Beeps(), 0);

  // The glyph typed last is still the one Backspace rubs out.
  ASSERT_TRUE(Key(Backspace));
  TScreen S = Screen();
  EXPECT_EQ(S.Row(1).substr(0, 4) + "|" + S.Row(2).substr(0, 4), "    |    ") << S.Text();
  EXPECT_EQ(S.CursorX(), 1);

  // Once the file holds the font again, it letters again.
  ASSERT_TRUE(WriteFile("run/one.tdf", One));
  ASSERT_TRUE(Type("a"));
  S = Screen();
  EXPECT_EQ(S.Row(1).substr(0, 3) + "|" + S.Row(2).substr(0, 3), "ab |cd ") << S.Text();
  EXPECT_EQ(S.CursorX(), 4);
}

// The editor's own Fonts > Create Empty TDF, over the file of the font it
// letters with.
TEST_F(Lettering, ShouldSayErrorOpeningFileAfterCreateEmptyTdfOverTheFontFile) {
  ASSERT_TRUE(StartWithFont("one.tdf", One));
  ASSERT_TRUE(Type("a"));
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Type("fd"));
  ASSERT_TRUE(WaitFor(" Font File "));
  ASSERT_TRUE(Type("\t\t\x19one.tdf\r"));
  ASSERT_TRUE(WaitFor("File Exists. Overwrite?"));
  ASSERT_TRUE(Type("y"));
  ASSERT_TRUE(WaitFor(" Font Name "));
  ASSERT_TRUE(Type("Empty\r"));
  ASSERT_TRUE(Key(Down));
  ASSERT_TRUE(Key(Enter));  // Block
  ASSERT_TRUE(WaitFor("Font created!"));
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return !S.Contains(" Fonts "); }, "the menu to close"));
  ASSERT_NE(ReadFile("run/one.tdf").value_or(One), One);

  ExpectTheBoxAndNothingDrawn("ab      |cd      ", 4);
}

// Regression: the "B" of this font points past its four-byte glyph block;
// lettering it drew nothing, without a beep, and moved the cursor.
TEST_F(Lettering, ShouldBeepAndMoveNothingForAGlyphPastItsBlock) {
  const std::string Font = GlyphPastBlockFont();
  ASSERT_FALSE(Font.empty());
  ASSERT_TRUE(StartWithFont("past.tdf", Font));
  ASSERT_TRUE(Type("A"));
  ASSERT_EQ(Screen().CursorX(), 3);
  ASSERT_EQ(Beeps(), 0);
  ASSERT_TRUE(Type("B"));
  TScreen S = Screen();
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(S.CursorX(), 3) << "nothing moves";
  EXPECT_EQ(S.Row(1).substr(0, 4), "A   ") << S.Text();

  ASSERT_TRUE(Key(Backspace));
  S = Screen();
  EXPECT_EQ(S.Row(1).substr(0, 2), "  ") << S.Text();
  EXPECT_EQ(S.CursorX(), 1);
}

// Keys that letter nothing leave the picture as it was: Exit has nothing
// to offer for saving.
TEST_F(Lettering, ShouldLeaveThePictureUnmodifiedByKeysThatDrawNothing) {
  const std::string Font = GlyphPastBlockFont();
  ASSERT_FALSE(Font.empty());
  ASSERT_TRUE(StartWithFont("past.tdf", Font));
  ASSERT_TRUE(Type("B"));  // a glyph past its block
  ASSERT_TRUE(Type("Z"));  // a character the font lacks
  ASSERT_EQ(Beeps(), 2);
  ASSERT_TRUE(Alt('x'));
  ASSERT_TRUE(WaitFor("Are you sure?"));
  ASSERT_TRUE(Key(Left));  // to Yes
  ASSERT_TRUE(Key(Enter));
  EXPECT_EQ(WaitForExit(), 0) << "no \"Save File?\"\n" << Screen().Text();
}

}  // namespace
