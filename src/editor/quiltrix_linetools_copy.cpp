#include "quiltrix_linetools_copy.h"

#include <cstdint>
#include <string>

#include "quiltrix_layers.h"
#include "quiltrix_menus.h"
#include "quiltrix_state.h"
#include "quiltrix_undo.h"
#include "zConsole.h"
#include "zFieldInput.h"
#include "zStrings.h"

namespace quiltrix {

namespace {

constexpr char KeyEsc = 27;

}  // namespace

void CopyLayerDialog() {
  zConsole::SaveScreen(ScratchImage);
  OpenDialogBox(33, 10, 47, 12);
  zConsole::WriteXY(34, 10, 11, " Copy to ");
  zConsole::WriteXY(35, 11, 8, "Layer :");
  const std::string Typed = zFieldInput::InputFieldColors(
      43, 11, 2, 2, zFieldInput::emText, 7, 15, '\xB0', zStrings::LongToStr(CurLayer));
  // Esc ends the field only once a file browser has made it an exit key.
  if (zFieldInput::FieldLastKey != KeyEsc) {
    // The number is kept in 8 bits: "-1" is 255, no layer.
    const auto Dest = static_cast<uint8_t>(zStrings::StrToLong(Typed));
    if (Dest >= 1 && Dest <= LayerCount && Dest != CurLayer) {
      SnapshotLayers(Dest, Dest);
      CopyLayerTo(Dest);
      MarkModified();
    }
  }
  zConsole::RestoreScreen(ScratchImage);
}

}  // namespace quiltrix
