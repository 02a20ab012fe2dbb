// The layer chooser and the transparency grab.
#include "quiltrix_layerpick.h"

#include <gtest/gtest.h>

#include <string>

#include "MenuScreen.h"
#include "m_Types.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zBlock_LayerRec.h"
#include "zConsole.h"

using namespace quiltrix;
using namespace TermKeys;
using m_Types::CellAt;

namespace {

// Adds two layers to the single default one, giving three; the second name holds a control byte,
// which the listing test expects to show as ?.
void ThreeLayers() {
  AddLayer("Sky");
  AddLayer("Gr\x01ss");
}

TEST(SelectLayer, ShouldListEveryLayerWithItsNumber) {
  MenuScreen Screen;
  Screen.Fill('.', 7);
  ThreeLayers();
  CurLayer = 2;
  Screen.Press("");
  // Nothing is queued, so the chooser is still waiting for a key when its list is read.
  RunUntilWaiting([] { SelectLayer(); });
  ExpectPicture(
      {
          "┌ Layers ─────────┐",
          "│ Layer #1     01 ░",
          "│ Sky          02 ░",
          "│ Gr?ss        03 ░",
      },
      Screen.CharPicture(30, 8, 48, 11), "layer list");
  // The items start on row 9 below the frame, so current layer 2 is on row 10, highlighted in 0x70
  // across columns 31-45.
  EXPECT_EQ(Screen.Attrs(10, 31, 45, {{'H', 0x70}}), std::string(15, 'H')) << "the current layer";
}

struct PickCase {
  const char* Name;
  int Current;
  std::string Keys;
  int Result;
};

TEST(SelectLayer, ShouldReturnTheLayerChosenOrTheCurrentOneOnEsc) {
  const PickCase Cases[] = {
      {"Enter on the current one", 2, Enter, 2},
      {"Down and Enter", 1, Down + Enter, 2},
      {"End and Enter", 1, End + Enter, 3},
      {"Esc after moving", 3, Up + Up + "\x1B", 3},
  };
  for (const PickCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    MenuScreen Screen;
    ThreeLayers();
    CurLayer = static_cast<int8_t>(Case.Current);
    zConsole::GotoXY(12, 7);
    Screen.Press(Case.Keys);
    // SelectLayer returns the choice but leaves CurLayer and the cursor as they were; after
    // moving, Esc returns the current layer.
    EXPECT_EQ(SelectLayer(), Case.Result);
    EXPECT_EQ(CurLayer, Case.Current) << "the caller makes the choice current";
    EXPECT_EQ(zConsole::WhereX(), 12);
    EXPECT_EQ(zConsole::WhereY(), 7);
  }
}

TEST(GrabTransparency, ShouldTakeTheCellOfTheLayerGiven) {
  MenuScreen Screen;
  ThreeLayers();
  // Layer 1 holds a different cell at the same place, so the result shows that the layer argument
  // is used rather than the current layer.
  CellAt(LayerImages[2].Data, 80, 25) = {0x4E, '\xB1'};
  CellAt(LayerImages[1].Data, 80, 25) = {0x1F, 'x'};
  GrabTransparency(80, 25, 2);
  EXPECT_EQ(Settings.TransChar, '\xB1');
  EXPECT_EQ(Settings.TransAttr, 0x4E);
}

TEST(GrabTransparency, ShouldChangeNothingForACellOrLayerThatIsNotThere) {
  struct Case {
    int X, Y, Layer;
  };
  // Columns 0 and 81, rows 0 and 26, and layers 0 and 4 (with three layers) all fall outside, so
  // the key must keep its starting blank in 7.
  const Case Cases[] = {{0, 1, 1}, {81, 1, 1}, {1, 0, 1}, {1, 26, 1}, {1, 1, 0}, {1, 1, 4}};
  for (const Case& C : Cases) {
    SCOPED_TRACE("cell " + std::to_string(C.X) + "," + std::to_string(C.Y) + " of layer " +
                 std::to_string(C.Layer));
    MenuScreen Screen;
    ThreeLayers();
    GrabTransparency(static_cast<uint8_t>(C.X), static_cast<uint8_t>(C.Y), static_cast<uint8_t>(C.Layer));
    EXPECT_EQ(Settings.TransChar, ' ');
    EXPECT_EQ(Settings.TransAttr, 7);
  }
}

}  // namespace
