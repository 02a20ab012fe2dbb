// What the workshop's files share among themselves.
#pragma once

#include <cstdint>
#include <string>

#include "zToolKeys.h"

namespace zFontorium {

// The rows the preview commands work on.
constexpr uint8_t WorkTop = 2;
constexpr uint8_t WorkBottom = 21;

constexpr uint8_t PromptRow = 25;

// Draws the status line, the lettering (unless KeepScreen), the character
// summary and the help button, then clears the rest of the cursor's row.
void DrawWorkshop();

// Acts on one key of the loop. Enter sets Chosen.
void RunWorkshopKey(const zToolKeys::TWholeKey& Key, bool& Chosen);

// The name of font Index of the list as stored, and as the screen shows
// it; '' for an Index outside the list.
std::string StoredName(int16_t Index);
std::string ListedName(int16_t Index);

// A notice in the workshop's " Error " box.
void ShowError(const std::string& Text);

}  // namespace zFontorium
