// Alt-B in the editor's key loop.
#include <gtest/gtest.h>

#include "EditorRig.h"
#include "TempDir.h"
#include "quiltrix_keyloop.h"
#include "quiltrix_state.h"
#include "zBlock_State.h"

using namespace quiltrix;

namespace {

const std::string AltB = keys::Alt('b');
const std::string Esc = "\x1B";

class BlockKey : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.Ok());
    Settings.Path = Dir.Name();  // Alt-B's undo snapshot goes there
    zBlock::ResetBlockState();
    EditorRig::GoTo(1, 1);
    Rig.Keys("abcd");
    Modified = false;
    EditorRig::GoTo(2, 1);
  }
  EditorRig Rig;
  TTempDir Dir;
};

TEST_F(BlockKey, ShouldLeaveTheLayerAsItWasOnEsc) {
  Rig.Keys(AltB + Esc);
  EXPECT_EQ(EditorRig::LayerText(1, 1, 4), "abcd");
  EXPECT_FALSE(Modified);
  EXPECT_EQ(EditorRig::ScreenText(1, 1, 4), "abcd");
}

TEST_F(BlockKey, ShouldRunTheCommandOnTheCurrentLayer) {
  Rig.Keys(AltB + keys::Right + "e");
  // The snapshot is taken before block mode changes the layer; the one
  // before the typing is the first.
  EXPECT_NE(FileText(Dir.Path("undo2.ans")).find("abcd"), std::string::npos);
  EXPECT_EQ(EditorRig::LayerText(1, 1, 4), "a  d");
  EXPECT_EQ(EditorRig::ScreenText(1, 1, 4), "a  d");
  EXPECT_TRUE(Modified);
  EXPECT_EQ(EditorRig::Cursor(), "(3, 1)");
}

TEST_F(BlockKey, ShouldDrawInTheCurrentAttributeAndCharacterSet) {
  GrChar.Attr = 0x1E;
  GrChar.CharSet = 2;
  GrChar.FontFile = "fonts/some.tdf";
  Rig.Keys(AltB + keys::Right + keys::Right + keys::Down + "b");
  EXPECT_EQ(EditorRig::LayerText(2, 1, 3), "\xC9\xCD\xBB");
  EXPECT_EQ(EditorRig::LayerText(2, 2, 3), "\xC8\xCD\xBC");
  EXPECT_EQ(EditorRig::LayerCell(2, 1).Attr, 0x1E);
  EXPECT_EQ(zBlock::BlockFontFile, "fonts/some.tdf");
}

// Ins is scan code 82, the circle's "R": it starts nothing.
TEST_F(BlockKey, ShouldStartNoCommandOnIns) {
  Rig.Keys(AltB + keys::Ins + Esc);
  EXPECT_EQ(EditorRig::LayerText(1, 1, 4), "abcd");
  EXPECT_FALSE(Modified);
}

}  // namespace
