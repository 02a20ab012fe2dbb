// The start and the end of the zANSI unit's state: the player's sequence
// state and the template fields. The values InitializeAnsi sets are also
// those the program starts with; tests call it to start afresh.
#pragma once

namespace zANSI {

// No sequence open, no parameters, the saved cursor at (1, 1), no fields
// and no fill character.
void InitializeAnsi();
// ClearFields, and the memory of the fields and the parameter text released.
void FinalizeAnsi();

}  // namespace zANSI
