// The key loop's way into the menus, pickers, help and status bar.
#include <gtest/gtest.h>

#include <string>

#include "EditorRig.h"
#include "MenuScreen.h"
#include "m_Types.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zConsole.h"

using namespace quiltrix;
using m_Types::CellAt;

namespace {

const std::string Esc = "\x1B";

// Members are built before the constructor body runs, so the EditorRig exists before MakeMenuForm
// is called. FreeMenuForm runs in the destructor body, before the rig is destroyed.
class MenuKeysLoop : public ::testing::Test {
 protected:
  MenuKeysLoop() { MakeMenuForm(); }
  ~MenuKeysLoop() override { FreeMenuForm(); }
  EditorRig Rig;
};

// After "ab" typed from (1, 1), the cursor is at column 3 of row 1, which the bar shows as 03 and
// 01. Down changes only the row part, to 02.
TEST_F(MenuKeysLoop, ShouldDrawTheStatusBarAfterEveryKey) {
  Rig.Keys("ab");
  EXPECT_EQ(EditorRig::ScreenText(70, 25, 9), "1/1\xB3" "03\xF6" "01");
  Rig.Keys(keys::Down);
  EXPECT_EQ(EditorRig::ScreenText(74, 25, 5), "03\xF6" "02");
  EXPECT_EQ(EditorRig::Cursor(), "(3, 2)");
}

TEST_F(MenuKeysLoop, ShouldShowTheLayersOwnRow25WhenTheStatusBarIsSwitchedOff) {
  LayerWriteStr(1, 25, 0x1E, "bottom");
  Rig.Keys("x");
  // Typing one key draws the status bar over row 25, with its separator byte at column 4.
  EXPECT_EQ(EditorRig::ScreenCell(4, 25).Ch, '\xB3') << "the status bar";
  Rig.Keys(keys::Alt('z'));
  // With the bar off, row 25 shows the layer's own text, padded by the layer's blanks, in the
  // layer's attribute.
  EXPECT_EQ(EditorRig::ScreenText(1, 25, 8), "bottom  ");
  EXPECT_EQ(EditorRig::ScreenCell(1, 25).Attr, 0x1E);
  Rig.Keys("y" + keys::Alt('z'));
  EXPECT_EQ(EditorRig::ScreenCell(4, 25).Ch, '\xB3') << "back after the next key";
}

TEST_F(MenuKeysLoop, ShouldDrawTheRulerAfterExtendedKeysWhileItIsOn) {
  EditorRig::GoTo(10, 10);
  Rig.Keys(keys::Alt('r'));
  // With the cursor at (10, 10), the crosshair puts one byte in column 10 on row 2 and another in
  // row 10 on column 2.
  EXPECT_EQ(EditorRig::ScreenCell(10, 2).Ch, '\xB3');
  EXPECT_EQ(EditorRig::ScreenCell(2, 10).Ch, '\xC4');
  Rig.Keys(keys::Right);
  EXPECT_EQ(EditorRig::ScreenCell(11, 2).Ch, '\xB3') << "the crosshair follows the cursor";
  EXPECT_EQ(EditorRig::ScreenCell(10, 2).Ch, ' ');
  EXPECT_EQ(EditorRig::LayerCell(11, 2).Ch, ' ') << "only on the screen";
}

TEST_F(MenuKeysLoop, ShouldPaintTheLayerOverTheCrosshairWhenTheRulerGoesOff) {
  LayerWriteStr(1, 10, 0x1E, "row ten");
  LayerWriteStr(10, 3, 0x1E, "column");
  EditorRig::GoTo(10, 10);
  Rig.Keys(keys::Alt('r'));
  EXPECT_EQ(EditorRig::ScreenCell(2, 10).Ch, '\xC4');
  // The second Alt-R repaints from the layer, so the layer's texts come back where the crosshair
  // was, and column 10 of row 2 holds a blank again.
  Rig.Keys(keys::Alt('r'));
  EXPECT_EQ(EditorRig::ScreenText(1, 10, 8), "row ten ");
  EXPECT_EQ(EditorRig::ScreenCell(2, 10).Attr, 0x1E);
  EXPECT_EQ(EditorRig::ScreenText(10, 3, 6), "column");
  EXPECT_EQ(EditorRig::ScreenCell(10, 2).Ch, ' ');
  EXPECT_EQ(EditorRig::Cursor(), "(10, 10)");
}

TEST_F(MenuKeysLoop, ShouldOpenTheMenusOnEscAndComeBackToTheCursor) {
  EditorRig::GoTo(7, 3);
  // Esc before a letter would be Alt and the letter: Enter opens File.
  Rig.Keys(Esc + keys::Enter + keys::Right + keys::Right + keys::Right + "e");  // Fonts > Elite Mode
  EXPECT_EQ(DrawMode, dmElite);
  EXPECT_EQ(EditorRig::Cursor(), "(7, 3)");
  EXPECT_EQ(EditorRig::ScreenText(1, 1, 6), "      ") << "the bar has gone";
  EXPECT_EQ(EditorRig::ScreenText(28, 25, 11), "Elite Write") << "the status bar is drawn after the menus";
}

TEST_F(MenuKeysLoop, ShouldMakeTheLayerChosenWithAltECurrent) {
  AddLayer("Two");
  AddLayer("Three");
  // Line[0].Cell[0] of the raw image is the cell shown at (1, 1).
  LayerImages[3].Data.Line[0].Cell[0] = {7, '3'};
  // The chooser starts on current layer 1, so two Downs reach layer 3.
  Rig.Keys(keys::Alt('e') + keys::Down + keys::Down + keys::Enter);
  EXPECT_EQ(CurLayer, 3);
  EXPECT_EQ(EditorRig::ScreenCell(1, 1).Ch, '3') << "and shown";
  Rig.Keys(keys::Alt('e') + keys::Up + Esc);
  EXPECT_EQ(CurLayer, 3) << "Esc keeps the current layer";
}

TEST_F(MenuKeysLoop, ShouldTakeTheTransparencyKeyUnderTheCursorWithAltP) {
  LayerWriteChar(5, 6, 0x3B, '\xB0');
  EditorRig::GoTo(5, 6);
  // Alt-P copies the character and attribute of the layer cell under the cursor into the
  // transparency key.
  Rig.Keys(keys::Alt('p'));
  EXPECT_EQ(Settings.TransChar, '\xB0');
  EXPECT_EQ(Settings.TransAttr, 0x3B);
}

TEST_F(MenuKeysLoop, ShouldSetTheColourTheDrawModeAndTheCharacterSetFromThePickers) {
  // From the rig's starting attribute, Right and Down in the colour picker land on 0x18, which
  // becomes both the drawing attribute and the console's text attribute.
  Rig.Keys(keys::Alt('a') + keys::Right + keys::Down + keys::Enter);
  EXPECT_EQ(GrChar.Attr, 0x18);
  EXPECT_EQ(zConsole::GetTextAttr(), 0x18);
  Rig.Keys(keys::Alt('d') + keys::Down + keys::Down + keys::Enter);
  EXPECT_EQ(DrawMode, dmLine);
  Rig.Keys(keys::Alt('c') + keys::Down + keys::Enter);
  EXPECT_EQ(GrChar.CharSet, 2);
  // Esc keeps each of them.
  Rig.Keys(keys::Alt('a') + keys::Right + Esc + keys::Alt('d') + keys::Up + Esc + keys::Alt('c') +
           keys::Down + Esc);
  EXPECT_EQ(GrChar.Attr, 0x18);
  EXPECT_EQ(DrawMode, dmLine);
  EXPECT_EQ(GrChar.CharSet, 2);
}

TEST_F(MenuKeysLoop, ShouldRepaintTheLayerAndTheCursorAfterTheHelpScreen) {
  LayerWriteStr(1, 1, 7, "art");
  zConsole::RestoreScreen(LayerImages[1]);
  EditorRig::GoTo(4, 1);
  // Up closes the help screen; if its second byte were left queued, it would reach the key loop as
  // another key.
  Rig.Keys(keys::Alt('h') + keys::Up);
  EXPECT_EQ(EditorRig::ScreenText(1, 1, 5), "art  ") << "nothing of the Up key is typed";
  EXPECT_EQ(EditorRig::LayerText(1, 1, 5), "art  ");
  EXPECT_EQ(EditorRig::Cursor(), "(4, 1)");
  // Showing help and repainting the layer doesn't mark the picture modified.
  EXPECT_FALSE(Modified);
}

}  // namespace
