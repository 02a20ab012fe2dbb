// The lists that choose a FadeFX or CaseFX preset, each beside a preview
// of the ten presets, and the list that opens the CaseFX editor.
#pragma once

#include <cstdint>
#include <string>

namespace quiltrix {

// The FadeFX presets with their lists: the number chosen with Enter, 1-10,
// or 0 on Esc. The screen and the cursor are put back.
uint8_t SelectFadeFx();

// The CaseFX presets, each previewed in its four colours: 1-10, or 0 on
// Esc. The screen and the cursor are put back.
uint8_t SelectCaseFx();

// The ten CaseFX presets: Enter edits the one highlighted (EditCaseFx) and
// shows the list again with it highlighted, until Esc.
void ChooseCaseFx();

// The preview of a FadeFX list: a '#' before every '|', so that each colour
// code colours the '#' after it, then the first character dropped.
std::string FadePreviewText(const std::string& List);

}  // namespace quiltrix
