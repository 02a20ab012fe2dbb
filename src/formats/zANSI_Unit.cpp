/*
 * Resets the player's sequence state and template fields, and releases their memory at the end.
 */
#include "zANSI_Unit.h"

#include "zANSI_Player.h"
#include "zANSI_Template.h"

namespace zANSI {

void InitializeAnsi() {
  AnsiInCsi = false;
  AnsiParamText.clear();
  AnsiParamIndex = 1;
  AnsiEscSeen = false;
  AnsiParams.fill(AnsiParamAbsent);
  // Column 1 in the low byte, row 1 in the high byte.
  AnsiSavedPos = 0x0101;
  ClearFields();
  FieldFillChar = '\0';
}

void FinalizeAnsi() {
  ClearFields();
  ScreenFields.shrink_to_fit();
  AnsiParamText.clear();
  AnsiParamText.shrink_to_fit();
}

}  // namespace zANSI
