// A new, empty document.
#include "quiltrix_files.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "quiltrix_undo.h"
#include "zConsole.h"

namespace quiltrix {

bool NewDocument() {
  // Returning false here leaves the layers, the name and the SAUCE data untouched, since nothing
  // has been cleared yet.
  if (!OfferToSave()) return false;
  zConsole::ClearScreen();
  while (LayerCount > 1) DeleteLayer(LayerCount);
  DeleteLayer(1);  // the sole layer is blanked
  CurLayer = 1;
  SauceComments.clear();
  SauceRec = zANSI::RecSauceInfo{};
  HasSauce = false;
  ShowImage(LayerImages[1]);
  // Rebuilt from a zeroed record, so only the name and index set below differ from the defaults.
  LayerRecs[1] = zBlock::TLayerRec{};
  zBlock::SetLayerName(LayerRecs[1], "Layer #1");
  LayerRecs[1].Index = 1;
  FileName = "untitled.ans";
  Modified = false;
  ClearUndoMemory();
  return true;
}

}  // namespace quiltrix
