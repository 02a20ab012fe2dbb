// Screen writes and key reads shared by the fields and the forms built on
// them. Every write stays on the 80 x 25 screen.
#pragma once

#include <cstdint>
#include <string>

namespace zFieldInput {

// The part of S that falls on columns 1-80 of row Y written at (X, Y) in
// Attr; nothing when Y is not a row 1-25. The cursor and the current colour
// are kept. The cursor controls 8, 10 and 13 show as blanks, so a text can
// never move the cursor off its row.
void WriteOnScreen(int32_t X, int32_t Y, uint8_t Attr, const std::string& S);

// S at (X, Y) starting in Attr, in exactly Width columns (cut there, or
// padded with blanks in the colour in force at its end). A "|" and the two
// characters after it (fewer at the end of S) are a colour code when they
// are "00" or read as a number above 0: 0-15 set the foreground (blink
// cleared), 16 and above the background. Every other character, a "|" that
// starts no colour code included, shows as it stands: no console command runs.
void WriteColorCoded(int32_t X, int32_t Y, uint8_t Attr, int32_t Width, const std::string& S);

// The cursor to (X, Y), moved onto the screen when it lies off it.
void PlaceCursor(int32_t X, int32_t Y);

// The keys the fields and forms act on: plain keys by their byte...
constexpr uint8_t KeyBackspace = 8;
constexpr uint8_t KeyEnter = 13;
constexpr uint8_t KeyCtrlY = 25;
constexpr uint8_t KeyEsc = 27;
// ...and extended keys by their scan code.
constexpr uint8_t ScanHome = 71;
constexpr uint8_t ScanUp = 72;
constexpr uint8_t ScanLeft = 75;
constexpr uint8_t ScanRight = 77;
constexpr uint8_t ScanEnd = 79;
constexpr uint8_t ScanDown = 80;
constexpr uint8_t ScanDel = 83;
constexpr uint8_t ScanCtrlLeft = 115;
constexpr uint8_t ScanCtrlRight = 116;

// One key as the key reader hands it out: a plain key's byte, or an
// extended key's scan code (read after its #0).
struct TKey {
  bool Extended;
  uint8_t Code;
};
TKey ReadKeyPair();

// Ch occurs in Keys.
bool KeyIn(const std::string& Keys, uint8_t Ch);

}  // namespace zFieldInput
