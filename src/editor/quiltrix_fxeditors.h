// The forms that edit the FadeFX and CaseFX presets of the settings file.
// A form left after an edit asks "Save changes?"; YES writes its lists,
// keeping the rest of the file, and a failed write says "Error Writing File!".
#pragma once

#include <cstdint>

namespace quiltrix {

// The ten FadeFX lists.
void EditFadeFx();

// The four lists of CaseFX preset N.
void EditCaseFx(uint8_t N);

}  // namespace quiltrix
