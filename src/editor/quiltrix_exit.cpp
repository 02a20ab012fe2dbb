#include "quiltrix_exit.h"

#include <cstdlib>

#include "m_Input.h"
#include "m_Output.h"
#include "quiltrix_files.h"
#include "quiltrix_layers.h"
#include "quiltrix_menus.h"
#include "quiltrix_settings.h"
#include "quiltrix_state.h"
#include "quiltrix_undo.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zFieldInput.h"
#include "zMenuForm.h"

namespace quiltrix {

void ExitProgram() {
  OpenMenuBox(30, 10, 50, 13);
  zConsole::WriteXY(34, 11, 15, "Are you sure?");
  const bool Sure = zFieldInput::AskYesNo(36, 12, 0x7F, 0x70, 8, false);
  CloseBox();
  if (!Sure) return;
  // Unsaved work is offered for saving; a save cancelled or failed keeps
  // the editor open with the picture.
  if (!OfferToSave()) {
    ShowImage(LayerImages[CurLayer]);
    return;
  }
  // A settings file that cannot be written is told of, but never keeps
  // the user in.
  if (!SaveSettings()) zDialogs::InfoBox(zDialogs::ibNotice, "Error Writing File!");
  zConsole::ClearScreen();
  MenuForm.reset();
  DeleteUndoFiles();
  zConsole::ResetConsole();
  Screen.reset();  // flushes and restores the terminal settings
  Keyboard.reset();
  std::exit(0);
}

}  // namespace quiltrix
