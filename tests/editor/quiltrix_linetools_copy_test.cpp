// Layer > Copy To: the current layer copied onto the layer typed.
#include "quiltrix_linetools_copy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "MenuScreen.h"
#include "m_Types.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zConsole.h"
#include "zFieldInput.h"

using namespace quiltrix;
using namespace TermKeys;
using m_Types::CellAt;

namespace {

// The field opens holding the current layer's number (the box test shows "2"), so every case that
// types a number clears it first; the case that types "2" without clearing it expects no copy.
const std::string CtrlY = MenuKeys::CtrlY;  // empties the field

// Whole records are compared byte for byte, so the cursor fields count as well as the cells.
bool SameImage(const m_Types::TConsoleImageRec& A, const m_Types::TConsoleImageRec& B) {
  return std::memcmp(&A, &B, sizeof A) == 0;
}

// Three layers, the second current and holding a picture.
void ThreeLayers() {
  AddLayer("Two");
  AddLayer("Three");
  // With layer 2 current, destinations 1 and 3 check a copy onto a lower-numbered layer and onto a
  // higher-numbered one.
  CurLayer = 2;
  LayerWriteStr(1, 1, 0x1E, "second");
  // Six characters from column 75 end at column 80 of row 25, so the copy is checked right up to
  // the last cell.
  LayerWriteStr(75, 25, 0x4F, "bottom");
}

TEST(CopyLayerDialog, ShouldCopyTheCurrentLayerOntoTheLayerTypedAndMarkTheChange) {
  for (int Dest : {1, 3}) {
    SCOPED_TRACE("layer " + std::to_string(Dest));
    MenuScreen Screen;
    ThreeLayers();
    // The destination's cursor is moved before the copy and checked after it, so only its cells
    // are expected to change.
    LayerImages[Dest].CursorX = 9;
    const m_Types::TConsoleImageRec Other = LayerImages[Dest == 1 ? 3 : 1];
    Screen.Press(CtrlY + std::to_string(Dest) + Enter);
    CopyLayerDialog();
    // This compares 25 rows of 160 bytes, which is the cells alone, without the cursor.
    EXPECT_EQ(std::memcmp(&LayerImages[Dest].Data, &LayerImages[2].Data, 25 * 160), 0);
    EXPECT_EQ(LayerImages[Dest].CursorX, 9) << "the cursor of the copy stays";
    EXPECT_TRUE(SameImage(LayerImages[Dest == 1 ? 3 : 1], Other)) << "no other layer";
    EXPECT_TRUE(Modified);
    EXPECT_EQ(CurLayer, 2);
  }
}

TEST(CopyLayerDialog, ShouldCopyNothingForANumberThatNamesNoOtherLayer) {
  const struct {
    const char* Name;
    std::string Keys;
  } Cases[] = {
      {"the default, the current layer", Enter},
      {"0", CtrlY + "0" + Enter},
      {"-1", CtrlY + "-1" + Enter},
      {"no digits", CtrlY + "ab" + Enter},
      {"nothing", CtrlY + Enter},
      {"a layer past the last", CtrlY + "4" + Enter},
      {"the current layer's number with another digit", "2" + Enter},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    MenuScreen Screen;
    ThreeLayers();
    // Every layer is copied before the keys are pressed, so the loop below can show that none of
    // layers 1-3 changed.
    const auto Before = LayerImages;
    Screen.Press(C.Keys);
    CopyLayerDialog();
    for (int K = 1; K <= 3; ++K) EXPECT_TRUE(SameImage(LayerImages[K], Before[K])) << "layer " << K;
    EXPECT_FALSE(Modified);
  }
}

// Once a file browser has run, Esc ends every field.
TEST(CopyLayerDialog, ShouldCopyNothingWhenEscEndsTheField) {
  MenuScreen Screen;
  ThreeLayers();
  // With Esc among the exit keys, Esc ends the field just as Enter does, yet the dialog is still
  // expected to copy nothing.
  zFieldInput::FieldExitKeys = "\t\r\x1B";
  const auto Before = LayerImages;
  Screen.Press(CtrlY + "3" + Esc);
  CopyLayerDialog();
  EXPECT_TRUE(SameImage(LayerImages[3], Before[3]));
  EXPECT_FALSE(Modified);
}

TEST(CopyLayerDialog, ShouldAskInASmallBox) {
  MenuScreen Screen;
  Screen.Fill('.', 0x1E);
  ThreeLayers();
  zConsole::GotoXY(5, 6);
  Screen.Press("");
  RunUntilWaiting(CopyLayerDialog);
  ExpectPicture({"┌ Copy to ────┐",
                 "│ Layer : 2░  │",
                 "└─────────────┘"},
                Screen.CharPicture(33, 10, 47, 12), "the box");
  const TLegend Legend = {{'c', 11}, {'d', 8}, {'t', 7}, {'f', 15}};
  // Row 11 from column 35 reads "Layer : 2░": the eight label cells are in 8, the typed "2" in 7
  // and the rest of the field in 15.
  EXPECT_EQ(Screen.Attrs(10, 34, 42, Legend), "ccccccccc");
  EXPECT_EQ(Screen.Attrs(11, 35, 44, Legend), "ddddddddtf");
}

TEST(CopyLayerDialog, ShouldPutTheScreenBackAfterwards) {
  MenuScreen Screen;
  Screen.Fill('.', 0x1E);
  ThreeLayers();
  // The cursor is placed before the dialog, so the checks after it can show that it returns to (5,
  // 6).
  zConsole::GotoXY(5, 6);
  Screen.Press(Enter);
  CopyLayerDialog();
  // Rows 9-13 and columns 30-50 reach past the box at rows 10-12 and columns 33-47, so any cell
  // the box drew would show here.
  for (int Y = 9; Y <= 13; ++Y) EXPECT_EQ(Screen.Chars(Y, 30, 50), std::string(21, '.')) << Y;
  EXPECT_EQ(zConsole::WhereX(), 5);
  EXPECT_EQ(zConsole::WhereY(), 6);
}

}  // namespace
