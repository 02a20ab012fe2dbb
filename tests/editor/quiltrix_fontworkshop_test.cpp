#include "quiltrix_fontworkshop.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "EditorRig.h"
#include "TempDir.h"
#include "TestFont.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zConsole.h"
#include "zFontorium.h"
#include "zTDF.h"

using namespace quiltrix;

namespace {

class FontWorkshop : public ::testing::Test {
 protected:
  void SetUp() override {
    zTDF::ResetFontState();
    zFontorium::ResetFontoriumState();
    ASSERT_TRUE(Dir.Ok());
    ASSERT_EQ(mkdir(Dir.Path("fonts").c_str(), 0755), 0);
    // Listed in this order by the browser.
    PutFile(BlockFile, TestFontFile(TestBlockFont, 1, {{'a', 2, 1, "aA"}}));
    PutFile(ColorFile, TestFontFile(TestColorFont, 1, {{'a', 1, 1, "a\x1C"}}));
    FontDir = Dir.Path("fonts");
  }
  void TearDown() override {
    zTDF::ResetFontState();
    zFontorium::ResetFontoriumState();
  }

  // Alt-F, the N-th font file, then Last in the workshop.
  void Choose(int N, const std::string& Last) {
    std::string Keys = keys::Alt('f');
    for (int I = 1; I < N; ++I) Keys += "\x1B[B";
    Rig.Keys(Keys + keys::Enter + Last);
  }

  static std::string Cell(int X, int Y) {
    const m_Types::TCharInfo C = EditorRig::LayerCell(X, Y);
    return std::string(1, C.Ch) + "/" + std::to_string(C.Attr);
  }

  TTempDir Dir;
  const std::string BlockFile = Dir.Path("fonts/block.tdf");
  const std::string ColorFile = Dir.Path("fonts/color.tdf");
  TChangeDir Here{Dir.Name()};
  EditorRig Rig;
};

TEST_F(FontWorkshop, ShouldLetterWithTheFontChosenAndShowTheLayerAgain) {
  LayerWriteStr(1, 3, 0x1E, "picture");
  LayerImages[CurLayer].CursorX = 5;
  LayerImages[CurLayer].CursorY = 7;
  Choose(2, keys::Enter);
  EXPECT_EQ(GrChar.FontFile, ColorFile);
  EXPECT_EQ(GrChar.FontIndex, 1);
  EXPECT_EQ(DrawMode, dmTheDrawFont);
  EXPECT_EQ(zTDF::FontFileName, ColorFile);
  EXPECT_EQ(EditorRig::ScreenText(1, 3, 7), "picture");
  EXPECT_EQ(EditorRig::Cursor(), "(5, 7)");

  Rig.Keys("a");
  EXPECT_EQ(Cell(5, 7), "a/28");
  EXPECT_EQ(EditorRig::ScreenCell(5, 7).Attr, 0x1C);
  Rig.Keys(keys::Backspace);
  EXPECT_EQ(EditorRig::LayerCell(5, 7).Ch, ' ');
  EXPECT_EQ(EditorRig::Cursor(), "(5, 7)");
}

TEST_F(FontWorkshop, ShouldKeepTheEditorsFontWhenTheWorkshopIsLeftWithEsc) {
  Choose(1, keys::Enter);
  ASSERT_EQ(GrChar.FontFile, BlockFile);
  // The colour file is looked at, then the workshop is left.
  Choose(2, "\x1B");
  EXPECT_EQ(GrChar.FontFile, BlockFile);
  EXPECT_EQ(GrChar.FontIndex, 1);
  EXPECT_EQ(zTDF::FontFileName, BlockFile);
  EXPECT_EQ(DrawMode, dmTheDrawFont);
  EditorRig::GoTo(1, 1);
  Rig.Keys("a");
  EXPECT_EQ(EditorRig::LayerText(1, 1, 2), "aA");
}

// The workshop letters its sample in the font: the glyph the editor typed
// last is still the one Backspace rubs out, whole, whether the workshop is
// left with Esc or hands the same font over again with Enter.
TEST_F(FontWorkshop, ShouldKeepTheGlyphBackspaceRubsOutThroughAVisit) {
  PutFile(BlockFile, TestFontFile(TestBlockFont, 1, {{'A', 3, 4, "AAA\rAAA\rAAA\rAAA"}, {'a', 2, 1, "aA"}}));
  for (const std::string& Leave : {std::string("\x1B"), keys::Enter}) {
    SCOPED_TRACE(Leave == keys::Enter ? "Enter" : "Esc");
    Choose(1, keys::Enter);
    EditorRig::GoTo(1, 1);
    Rig.Keys("A");
    ASSERT_EQ(EditorRig::Cursor(), "(5, 1)");
    Choose(1, Leave);
    EditorRig::GoTo(5, 1);
    Rig.Keys(keys::Backspace);
    for (int Y = 1; Y <= 4; ++Y) EXPECT_EQ(EditorRig::LayerText(1, Y, 3), "   ") << "row " << Y;
    EXPECT_EQ(EditorRig::Cursor(), "(1, 1)");
  }
}

TEST_F(FontWorkshop, ShouldChangeNothingWhenNoFileIsChosen) {
  Rig.Keys(keys::Alt('f') + "\x1B");
  EXPECT_EQ(GrChar.FontFile, "");
  EXPECT_EQ(DrawMode, dmNormal);
  EXPECT_EQ(zTDF::FontCount, 0);
  EXPECT_FALSE(Modified);
}

}  // namespace
