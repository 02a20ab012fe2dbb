// The key help screen, the start-up splash with the program's logo, and the
// wait for one whole key that closes the help and about screens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quiltrix {

// The logo: four rows of code page 437 block characters, drawn from
// column 3 in dark grey.
constexpr uint8_t LogoRows = 4;
constexpr uint8_t LogoColumn = 3;
constexpr uint8_t LogoAttr = 8;
const std::vector<std::string>& LogoLines();
// The logo's four rows from row Y.
void DrawLogo(uint8_t Y);

// Waits for a key and reads all of it, both halves of an extended key, so
// that nothing of it is left for the key loop.
void WaitForWholeKey();

// Clears the screen and shows the logo and the key shortcuts until a key
// is pressed. The caller repaints the layer and puts the cursor back.
void ShowHelp();
// The help screen alone, without the wait.
void DrawHelpScreen();

// The start-up splash: the logo between two rules, shown for a second, then
// wiped from both sides towards the middle.
void DrawDesktop();
// The splash picture alone, drawn over the screen as it is (start-up has
// just cleared it), and the wipe alone.
void DrawSplash();
void WipeScreen();

}  // namespace quiltrix
