// The row, column and line tools on their keys and menu items: where they
// act, the undo snapshot the keys take first, and the Modified flag.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "EditorRig.h"
#include "MenuScreen.h"
#include "TempDir.h"
#include "quiltrix_layers.h"
#include "quiltrix_menus.h"
#include "quiltrix_state.h"
#include "quiltrix_undo.h"
#include "zConsole.h"

using namespace quiltrix;

namespace {

const std::string Esc = "\x1B";
const std::string Enter = "\r";
// This is the escape sequence of the Down arrow, which moves one item down a list.
const std::string Down = "\x1B[B";

// "abc" on row 3 and "xyz" on row 4 of the current layer.
void DrawSample() {
  // Both rows use attribute 7, starting at column 1.
  LayerWriteStr(1, 3, 7, "abc");
  LayerWriteStr(1, 4, 7, "xyz");
}

// Columns 1-5 of rows 2-5 of the current layer, #0 as ".".
std::vector<std::string> Corner() {
  // Reading columns 1-5 of rows 2-5 takes in the cursor row 3 and a row above and below the
  // sample.
  std::vector<std::string> Rows;
  for (int Y = 2; Y <= 5; ++Y) {
    std::string Row = EditorRig::LayerText(1, Y, 5);
    for (char& Ch : Row)
      if (Ch == 0) Ch = '.';
    Rows.push_back(Row);
  }
  return Rows;
}

// The same on the screen.
std::vector<std::string> ScreenCorner() {
  std::vector<std::string> Rows;
  for (int Y = 2; Y <= 5; ++Y) {
    std::string Row = EditorRig::ScreenText(1, Y, 5);
    for (char& Ch : Row)
      if (Ch == 0) Ch = '.';
    Rows.push_back(Row);
  }
  return Rows;
}

// The cursor at (2, 3) in each: after row 3 and column 2.
const std::vector<std::string> LineInserted = {"     ", ".....", "abc  ", "xyz  "};
// Deleting row 3 pulls "xyz" up into it; inserting a row there fills row 3 with #0 cells and
// pushes both sample rows down.
const std::vector<std::string> LineDeleted = {"     ", "xyz  ", "     ", "     "};
// Inserting a column opens column 2 on every row as #0 cells, so "abc" becomes "a.bc".
const std::vector<std::string> ColumnInserted = {" .   ", "a.bc ", "x.yz ", " .   "};
// Deleting column 2 closes it up, so "abc" becomes "ac".
const std::vector<std::string> ColumnDeleted = {"     ", "ac   ", "xz   ", "     "};

class ToolKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.Ok());
    // The undo snapshots are written as files in the temporary directory, where Snapshot reads
    // undo1.ans.
    Settings.Path = Dir.Name();  // the undo snapshots go there
    DrawSample();
    zConsole::RestoreScreen(LayerImages[CurLayer]);
    EditorRig::GoTo(2, 3);
  }
  bool Snapshot() const { return std::filesystem::exists(Dir.Path("undo1.ans")); }
  std::string SnapshotText() const { return FileText(Dir.Path("undo1.ans")); }
  EditorRig Rig;
  TTempDir Dir;
};

TEST_F(ToolKeys, ShouldInsertAndDeleteRowsAndColumnsAtTheCursor) {
  const struct {
    const char* Name;
    char Letter;
    std::vector<std::string> Corner;
  } Cases[] = {
      {"Alt-N inserts a row", 'n', LineInserted},
      {"Alt-M deletes the row", 'm', LineDeleted},
      {"Alt-L inserts a column", 'l', ColumnInserted},
      {"Alt-K deletes the column", 'k', ColumnDeleted},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    // All cases share one fixture, so each one repeats SetUp's steps on a reset editor.
    ResetEditorState();
    Settings.Path = Dir.Name();
    // The old snapshot is removed first, so the check below can only find this case's file.
    std::filesystem::remove(Dir.Path("undo1.ans"));
    DrawSample();
    zConsole::RestoreScreen(LayerImages[CurLayer]);
    EditorRig::GoTo(2, 3);
    Rig.Keys(keys::Alt(C.Letter));
    ExpectPicture(C.Corner, Corner(), "the layer");
    ExpectPicture(C.Corner, ScreenCorner(), "the screen");
    // Every tool case keeps "xyz" on screen before the change, so finding it shows the snapshot
    // holds the picture from before.
    EXPECT_NE(SnapshotText().find("xyz"), std::string::npos) << "the picture before, kept first";
    EXPECT_TRUE(Modified);
    EXPECT_EQ(EditorRig::Cursor(), "(2, 3)");
  }
}

TEST_F(ToolKeys, ShouldCentreTheCursorRowWithAltT) {
  // Enter takes the first item, Center Text. Three characters centred start at column 38.
  Rig.Keys(keys::Alt('t') + Enter);
  EXPECT_EQ(EditorRig::LayerText(38, 3, 3), "abc");
  EXPECT_EQ(EditorRig::ScreenText(38, 3, 3), "abc");
  EXPECT_EQ(EditorRig::LayerText(1, 4, 3), "xyz") << "the other rows stay";
  EXPECT_NE(SnapshotText().find("abc"), std::string::npos);
  EXPECT_TRUE(Modified);
  EXPECT_EQ(EditorRig::Cursor(), "(2, 3)");
}

TEST_F(ToolKeys, ShouldChangeNoCellWhenAltTIsLeftWithEsc) {
  const m_Types::TConsoleImageRec Before = LayerImages[1];
  Rig.Keys(keys::Alt('t') + Esc);
  // Comparing the whole record shows that neither the cells nor the cursor fields changed.
  EXPECT_EQ(std::memcmp(&Before, &LayerImages[1], sizeof Before), 0);
  EXPECT_EQ(EditorRig::ScreenText(1, 3, 3), "abc") << "the list has gone";
  // The snapshot file exists even though the list was left with Esc.
  EXPECT_TRUE(Snapshot()) << "the tick comes before the list";
  EXPECT_EQ(EditorRig::Cursor(), "(2, 3)");
}

TEST_F(ToolKeys, ShouldRunTheGlobalCommandsOnTheCurrentLayerWithAltG) {
  GrChar.Attr = 0x4B;
  // The cell at (80, 25) shows the whole layer took the colour. The cell at the cursor shows the
  // screen was repainted.
  Rig.Keys(keys::Alt('g') + Down + Down + Down + Enter);  // Fill With Current Color
  EXPECT_EQ(EditorRig::LayerCell(80, 25).Attr, 0x4B);
  EXPECT_EQ(EditorRig::ScreenCell(2, 3).Attr, 0x4B);
  EXPECT_EQ(EditorRig::LayerText(1, 3, 3), "abc");
  EXPECT_NE(SnapshotText().find("abc"), std::string::npos);
  EXPECT_TRUE(Modified);
  EXPECT_EQ(EditorRig::Cursor(), "(2, 3)");
}

// ---- The menus

struct MenuCase {
  const char* Name;
  std::string Keys;
  std::vector<std::string> Corner;
};

// Each takes its undo snapshot first, with the picture before.
TEST(ScreenMenu, ShouldRunTheToolsAtTheLoopCursorOrMoveThePictureAfterASnapshot) {
  // Each Move shifts the whole picture one step: Move Left drops column 1, so "abc" becomes "bc".
  // Move Right brings in a #0 column on the left, and Move Up drops row 2.
  const MenuCase Cases[] = {
      {"Insert Line", "si", LineInserted},
      {"Delete Line", "sd", LineDeleted},
      {"Insert Col.", "sn", ColumnInserted},
      {"Delete Col.", "se", ColumnDeleted},
      {"Move Left", "sl", {"     ", "bc   ", "yz   ", "     "}},
      {"Move Right", "sr", {".    ", ".abc ", ".xyz ", ".    "}},
      {"Move Up", "sp", {"abc  ", "xyz  ", "     ", "     "}},
      {"Move Down", "sw", {"     ", "     ", "abc  ", "xyz  "}},
  };
  for (const MenuCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    MenuScreen Screen;
    DrawSample();
    // The loop cursor is where the menu tools act; it is checked again afterwards to show it is
    // put back.
    GrChar.LoopX = 2;
    GrChar.LoopY = 3;
    Screen.Press(C.Keys);
    MenuSystem();
    ExpectPicture(C.Corner, Corner(), "the layer");
    ExpectPicture(C.Corner, ScreenCorner(), "the screen");
    EXPECT_TRUE(Modified);
    // The one snapshot went into slot 1, UndoFileName(1), which leaves the ring at slot 2.
    EXPECT_EQ(UndoRing.Slot, 2);
    EXPECT_NE(FileText(UndoFileName(1)).find("abc"), std::string::npos) << "the picture before";
    EXPECT_EQ(GrChar.LoopX, 2) << "the loop cursor back";
    EXPECT_EQ(GrChar.LoopY, 3);
    EXPECT_EQ(EditorRig::Cursor(), "(2, 3)");
    // After a Screen menu item the menu system has left, but OpenMenu still names the Screen menu.
    EXPECT_EQ(OpenMenu, mnScreen) << "it left the menus";
  }
}

TEST(ToolsMenu, ShouldRunTheGlobalCommandsAndLeave) {
  MenuScreen Screen;
  DrawSample();
  GrChar.Attr = 0x4B;
  Screen.Press("tg" + Down + Down + Down + Enter);
  MenuSystem();
  EXPECT_EQ(EditorRig::LayerCell(1, 1).Attr, 0x4B);
  EXPECT_EQ(EditorRig::ScreenCell(1, 1).Attr, 0x4B);
  EXPECT_TRUE(Modified);
  EXPECT_EQ(UndoRing.Slot, 2) << "a snapshot first";
  EXPECT_EQ(OpenMenu, mnTools);
}

TEST(LayerMenu, ShouldCopyTheLayerAndStay) {
  MenuScreen Screen;
  AddLayer("Two");
  DrawSample();
  // "ly" opens Copy To in the Layer menu. Ctrl-Y clears the field before "2" is typed.
  Screen.Press("ly" + std::string(MenuKeys::CtrlY) + "2" + Enter);
  RunUntilWaiting(MenuSystem);
  // Corner reads the current layer, so layer 2 is made current only to read the copy.
  CurLayer = 2;
  ExpectPicture({"     ", "abc  ", "xyz  ", "     "}, Corner(), "layer 2");
  EXPECT_TRUE(Modified);
  EXPECT_EQ(OpenMenu, mnLayer) << "the pull-down again";
  // Row 25 shows the help of the Layer menu's first item, proving the pull-down is open again.
  EXPECT_EQ(Screen.Chars(25, 1, 17), "▓▒░ Add New Layer") << "its first item's help";
}

}  // namespace
