// ANSI art as a real terminal shows it, however tall: libvterm renders the
// bytes on a screen of the given height, so an exported file and the
// picture it came from can be compared cell for cell without the program's
// own reader.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

struct TArtCell {
  char Ch = ' ';      // the code page 437 byte shown, '?' when none shows it
  uint8_t Fore = 7;   // PC colours: 0-15, and 0-7
  uint8_t Back = 0;
};

// One row per screen row, 80 cells each.
using TArt = std::vector<std::vector<TArtCell>>;

// Art (code page 437 bytes with control sequences, and nothing after an
// end-of-file byte 26) on a fresh 80-column screen of Rows rows.
TArt RenderArt(std::string_view Art, int Rows);

// The first difference between rows 1..Rows of two renderings, '' when
// none: characters and backgrounds everywhere, foregrounds where a
// character shows (a blank looks the same in every foreground).
std::string ArtDifference(const TArt& Expected, const TArt& Actual, int Rows);

// Whether rows From..To hold nothing but blanks on black.
bool ArtRowsBlank(const TArt& Art, int From, int To);

}  // namespace e2e
