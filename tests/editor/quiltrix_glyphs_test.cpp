/*
 * Tests typing in font draw mode. A key's glyph is read from a font file built in a temporary
 * directory, and its cells are drawn into the current layer and onto the screen. The cursor then
 * moves past the glyph and the font's spacing, and the advance is kept in GrChar.GlyphW so
 * Backspace can rub out exactly that glyph. A fixture swaps in a beep counter and resets font
 * state around each test. Cases cover block and colour fonts, keys without glyphs, outline fonts,
 * a file changed on disk, and the screen's edges.
 */
#include "quiltrix_glyphs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "EditorRig.h"
#include "TempDir.h"
#include "TestFont.h"
#include "quiltrix_beep.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zConsole.h"
#include "zTDF.h"

using namespace quiltrix;
using m_Types::TCharInfo;

namespace {

// Beeps counts calls made through the beep call that SetUp installs, and it starts at 0 in each
// test.
int Beeps = 0;
void CountBeep() { ++Beeps; }

// "A": two by two cells; "W": eight columns, one row; "T": one column, three rows.
const std::vector<TTestGlyph> BlockGlyphs = {
    {'A', 2, 2, "AB\rCD"},
    {'W', 8, 1, "12345678"},
    {'T', 1, 3, "x\ry\rz"},
};

class FontTyping : public ::testing::Test {
 protected:
  void SetUp() override {
    Beeps = 0;
    // SetUp installs CountBeep, and TearDown puts nullptr back so no later test counts into Beeps.
    SetBeepCall(CountBeep);
    zTDF::ResetFontState();
    // Draw mode is set so that typed keys go to font lettering, not plain text.
    DrawMode = dmTheDrawFont;
  }
  void TearDown() override {
    SetBeepCall(nullptr);
    zTDF::ResetFontState();
  }

  void UseFont(uint8_t FontType, uint8_t Spacing, const std::vector<TTestGlyph>& Glyphs) {
    UseFontFile(TestFontFile(FontType, Spacing, Glyphs));
  }

  // The file is loaded and its name handed to the editor. The typing reads glyphs from that name,
  // so later changes on disk take effect.
  void UseFontFile(const std::string& Bytes) {
    ASSERT_TRUE(Dir.Ok());
    const std::string Name = Dir.Path("test.tdf");
    PutFile(Name, Bytes);
    ASSERT_TRUE(zTDF::LoadFontFile(Name));
    GrChar.FontFile = Name;
  }

  // The cells of columns X1..X2 of row Y as "ch/attr" words, on the screen
  // or in the layer.
  static std::string Cells(bool OnScreen, int X1, int X2, int Y) {
    // A blank cell of attribute 7 reads " /7", so two of them read " /7  /7".
    std::string Text;
    for (int X = X1; X <= X2; ++X) {
      const TCharInfo C = OnScreen ? EditorRig::ScreenCell(X, Y) : EditorRig::LayerCell(X, Y);
      if (!Text.empty()) Text += ' ';
      Text += std::string(1, C.Ch) + "/" + std::to_string(C.Attr);
    }
    return Text;
  }

  TTempDir Dir;
  EditorRig Rig;
};

// At column 10 the 2x2 "A" fills columns 10 and 11 of rows 5 and 6 with attribute 0x1E (30). The
// cursor then moves 2 + 1 spacing to column 13, so GlyphW becomes 3.
TEST_F(FontTyping, ShouldLetterABlockGlyphInTheCurrentAttribute) {
  UseFont(TestBlockFont, 1, BlockGlyphs);
  GrChar.Attr = 0x1E;
  EditorRig::GoTo(10, 5);
  Rig.Keys("A");
  for (bool OnScreen : {true, false}) {
    EXPECT_EQ(Cells(OnScreen, 9, 12, 5), " /7 A/30 B/30  /7") << (OnScreen ? "screen" : "layer");
    EXPECT_EQ(Cells(OnScreen, 9, 12, 6), " /7 C/30 D/30  /7") << (OnScreen ? "screen" : "layer");
    EXPECT_EQ(Cells(OnScreen, 10, 11, 7), " /7  /7") << (OnScreen ? "screen" : "layer");
  }
  // The neighbouring columns 9 and 12 and row 7 keep their blank attribute 7.
  EXPECT_EQ(EditorRig::Cursor(), "(13, 5)") << "past the glyph and the spacing";
  EXPECT_EQ(GrChar.GlyphW, 3);
  EXPECT_EQ(GrChar.GlyphH, 0);
  EXPECT_TRUE(Modified);
  EXPECT_EQ(Beeps, 0);
}

// Each colour-font cell carries its own attribute byte, so "a\x4F" becomes a/79 and GrChar.Attr is
// ignored. With spacing 0 the second "c" starts at column 3 and the cursor ends at 1 + 2 + 2 = 5.
TEST_F(FontTyping, ShouldLetterAColourGlyphInItsOwnColours) {
  UseFont(TestColorFont, 0, {{'c', 2, 2, "a\x4F" "b\x1A\r" "c\x0D" "d\x8F"}});
  GrChar.Attr = 0x07;
  EditorRig::GoTo(1, 1);
  Rig.Keys("cc");
  for (bool OnScreen : {true, false}) {
    EXPECT_EQ(Cells(OnScreen, 1, 4, 1), "a/79 b/26 a/79 b/26") << (OnScreen ? "screen" : "layer");
    EXPECT_EQ(Cells(OnScreen, 1, 4, 2), "c/13 d/143 c/13 d/143") << (OnScreen ? "screen" : "layer");
  }
  EXPECT_EQ(EditorRig::Cursor(), "(5, 1)");
}

// "B" is missing from BlockGlyphs, and each key without a glyph gives one beep and moves nothing.
TEST_F(FontTyping, ShouldOnlyBeepForAKeyWithoutAGlyph) {
  UseFont(TestBlockFont, 1, BlockGlyphs);
  EditorRig::GoTo(10, 5);
  Rig.Keys("B ");  // the blank never has a glyph
  EXPECT_EQ(Beeps, 2);
  EXPECT_EQ(EditorRig::Cursor(), "(10, 5)");
  EXPECT_EQ(Cells(false, 10, 11, 5), " /7  /7");
}

// The same glyphs in an outline font draw nothing, and GlyphW stays 0.
TEST_F(FontTyping, ShouldOnlyBeepForAnOutlineFont) {
  UseFont(TestOutlineFont, 1, BlockGlyphs);
  EditorRig::GoTo(10, 5);
  Rig.Keys("A");
  EXPECT_EQ(Beeps, 1);
  EXPECT_EQ(EditorRig::Cursor(), "(10, 5)");
  EXPECT_EQ(Cells(false, 10, 11, 5), " /7  /7");
  EXPECT_EQ(GrChar.GlyphW, 0);
}

// "A" typed, then a key whose glyph the font file no longer gives: nothing
// is drawn, nothing moves, no snapshot weight is added, and Backspace
// still rubs out the "A". A file that no longer holds the font says so in
// a box, which the Enter after the key closes (else it would move the
// cursor); a glyph the file cannot give only beeps.
TEST_F(FontTyping, ShouldDrawNothingFromAFontFileThatChangedOnDisk) {
  const std::vector<TTestGlyph> Glyphs = {{'A', 2, 2, "AB\rCD"}, {'B', 1, 1, "b"}, {'a', 2, 1, "ab"}};
  const std::string Font = TestFontFile(TestBlockFont, 1, Glyphs);
  // The slot of "B" in the file, low byte first, set to 256: past the block.
  constexpr std::size_t SlotOfB = 20 + 25 + 2 * ('B' - 33);
  const std::string Damaged = std::string(Font).replace(SlotOfB, 2, std::string("\x00\x01", 2));
  const struct {
    const char* What;
    std::string HandedOver;
    std::optional<std::string> OnDisk;  // the file at the key; none: deleted
    std::string Keys;
    int Beeps;
  } Cases[] = {
      // The old place of "a" lies among the cells of the new "A".
      {"another font under its name", Font, TestFontFile(TestBlockFont, 1, {{'A', 12, 1, "zzzzzzzzzzzz"}}),
       "a" + keys::Enter, 0},
      {"deleted", Font, std::nullopt, "a" + keys::Enter, 0},
      {"a glyph placed past its block", Damaged, Damaged, "B", 1},
      {"a character the font lacks", Font, Font, "Z", 1},
  };
  // Each case types "A" at (1,1), leaving the cursor at 4 and GlyphW at 3, and only then changes
  // the file on disk.
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    UseFontFile(C.HandedOver);
    EditorRig::GoTo(1, 1);
    Rig.Keys("A");
    ASSERT_EQ(EditorRig::Cursor(), "(4, 1)");
    if (C.OnDisk)
      PutFile(GrChar.FontFile, *C.OnDisk);
    else
      std::remove(GrChar.FontFile.c_str());
    Beeps = 0;
    Modified = false;
    // The undo weight is read before the key, to show the failed key adds no snapshot.
    const uint8_t Weight = UndoRing.Weight;
    Rig.Keys(C.Keys);
    EXPECT_EQ(Beeps, C.Beeps);
    EXPECT_FALSE(Modified) << "nothing drawn, nothing to save";
    EXPECT_EQ(EditorRig::Cursor(), "(4, 1)");
    EXPECT_EQ(EditorRig::LayerText(1, 1, 80), "AB" + std::string(78, ' '));
    EXPECT_EQ(EditorRig::ScreenText(1, 1, 79), "AB" + std::string(77, ' '));
    EXPECT_EQ(UndoRing.Weight, Weight) << "no edit, no weight";
    // GlyphW still holds the "A"'s advance, so Backspace clears its 2x2 cells and returns the
    // cursor to (1,1).
    EXPECT_EQ(GrChar.GlyphW, 3);
    Rig.Keys(keys::Backspace);
    EXPECT_EQ(EditorRig::LayerText(1, 1, 2) + EditorRig::LayerText(1, 2, 2), "    ");
    EXPECT_EQ(EditorRig::Cursor(), "(1, 1)");
  }
}

// The 8-wide "W" at column 75 has room in the layer for columns 75 to 80 only. The cursor stops at
// 80, so GlyphW is the real advance of 5, not 9. Nothing wraps to row 4.
TEST_F(FontTyping, ShouldStopTheCursorAtTheLastColumn) {
  UseFont(TestBlockFont, 1, BlockGlyphs);
  EditorRig::GoTo(75, 3);
  Rig.Keys("W");
  EXPECT_EQ(EditorRig::Cursor(), "(80, 3)");
  EXPECT_EQ(GrChar.GlyphW, 5);
  EXPECT_EQ(EditorRig::LayerText(75, 3, 6), "123456") << "the layer gets cells up to column 80";
  EXPECT_EQ(EditorRig::ScreenText(75, 3, 5), "12345") << "the screen up to column 79";
  // Nothing wraps onto the next row.
  EXPECT_EQ(EditorRig::LayerCell(1, 4).Ch, ' ');
}

// The second "A" fills columns 10 and 11 and leaves GlyphW at 3. Backspace then clears columns 10
// to 12 of the glyph's two rows in the new attribute 0x20 (32). The first "A" and column 13 stay
// as they were.
TEST_F(FontTyping, ShouldRubOutExactlyTheLastGlyphOnBackspace) {
  UseFont(TestBlockFont, 1, BlockGlyphs);
  GrChar.Attr = 0x1E;
  EditorRig::GoTo(7, 5);
  Rig.Keys("AA");
  EXPECT_EQ(EditorRig::Cursor(), "(13, 5)");
  Modified = false;
  GrChar.Attr = 0x20;
  Rig.Keys(keys::Backspace);
  for (bool OnScreen : {true, false}) {
    const char* Where = OnScreen ? "screen" : "layer";
    EXPECT_EQ(Cells(OnScreen, 7, 13, 5), "A/30 B/30  /7  /32  /32  /32  /7") << Where;
    EXPECT_EQ(Cells(OnScreen, 7, 13, 6), "C/30 D/30  /7  /32  /32  /32  /7") << Where;
    EXPECT_EQ(Cells(OnScreen, 10, 12, 7), " /7  /7  /7") << Where << ": no row below the glyph";
  }
  EXPECT_EQ(EditorRig::Cursor(), "(10, 5)") << "where the glyph began";
  EXPECT_TRUE(Modified);
}

// With the cursor held at 80 and GlyphW 5, Backspace clears columns 75 to 80, taking in the cell
// at the last column, and puts the cursor back at 75.
TEST_F(FontTyping, ShouldRubOutAGlyphCutAtTheEdgeThroughTheLastColumn) {
  UseFont(TestBlockFont, 1, BlockGlyphs);
  EditorRig::GoTo(75, 3);
  Rig.Keys("W" + keys::Backspace);
  EXPECT_EQ(EditorRig::LayerText(74, 3, 7), "       ");
  EXPECT_EQ(EditorRig::Cursor(), "(75, 3)");
}

// A glyph at column 80 has no room for a cell: it changes nothing, and
// Backspace still rubs out the glyph before it.
TEST_F(FontTyping, ShouldKeepTheLastGlyphForBackspaceWhenTheNextHasNoRoom) {
  // The first "A" at 78 fills columns 78 to 80 with the cursor held at 80. The second finds no
  // room, so Backspace clears columns 78 to 80 and returns to 78.
  UseFont(TestBlockFont, 1, {{'A', 3, 1, "ABC"}});
  EditorRig::GoTo(78, 3);
  Rig.Keys("A");
  ASSERT_EQ(EditorRig::Cursor(), "(80, 3)");
  const uint8_t Weight = UndoRing.Weight;
  Rig.Keys("A");
  EXPECT_EQ(EditorRig::Cursor(), "(80, 3)");
  EXPECT_EQ(EditorRig::LayerText(78, 3, 3), "ABC");
  EXPECT_EQ(UndoRing.Weight, Weight) << "no edit, no weight";
  EXPECT_EQ(Beeps, 0);
  Rig.Keys(keys::Backspace);
  EXPECT_EQ(EditorRig::LayerText(77, 3, 4), "    ");
  EXPECT_EQ(EditorRig::ScreenText(77, 3, 4), "    ");
  EXPECT_EQ(EditorRig::Cursor(), "(78, 3)");
}

// "W" at 20 leaves GlyphW at 9 (8 + spacing 1). From column 3, Backspace would go back 9 columns,
// so only columns 1 and 2 are cleared and the cursor stops at 1.
TEST_F(FontTyping, ShouldRubOutNothingLeftOfTheFirstColumn) {
  UseFont(TestBlockFont, 1, BlockGlyphs);
  LayerWriteStr(1, 5, 0x07, "#####");
  // The layer is copied to the screen, so the screen check sees the '#' characters too.
  zConsole::RestoreScreen(LayerImages[CurLayer]);
  EditorRig::GoTo(20, 5);
  Rig.Keys("W");  // GlyphW 9
  EditorRig::GoTo(3, 5);
  Rig.Keys(keys::Backspace);
  EXPECT_EQ(EditorRig::LayerText(1, 5, 5), "  ###");
  EXPECT_EQ(EditorRig::ScreenText(1, 5, 5), "  ###");
  EXPECT_EQ(EditorRig::Cursor(), "(1, 5)");
}

// Of the 3-row "T" at row 24, only rows 24 and 25 exist, and Backspace clears just those.
TEST_F(FontTyping, ShouldRubOutOnlyTheRowsOnTheScreen) {
  UseFont(TestBlockFont, 1, BlockGlyphs);
  EditorRig::GoTo(4, 24);
  Rig.Keys("T");
  EXPECT_EQ(EditorRig::LayerText(4, 24, 1) + EditorRig::LayerText(4, 25, 1), "xy");
  Rig.Keys(keys::Backspace);
  EXPECT_EQ(EditorRig::LayerText(4, 24, 1) + EditorRig::LayerText(4, 25, 1), "  ");
  EXPECT_EQ(EditorRig::Cursor(), "(4, 24)");
}

// Before any glyph, Backspace leaves plain text and the cursor as they are.
TEST_F(FontTyping, ShouldRubOutNothingBeforeAnyGlyphWasTyped) {
  UseFont(TestBlockFont, 1, BlockGlyphs);
  LayerWriteStr(1, 2, 0x07, "abc");
  EditorRig::GoTo(2, 2);
  Rig.Keys(keys::Backspace);
  EXPECT_EQ(EditorRig::LayerText(1, 2, 3), "abc");
  EXPECT_EQ(EditorRig::Cursor(), "(2, 2)");
}

}  // namespace
