// The editor's key loop: one key at a time, dispatched by the table of
// plain keys or, after #0, by the table of extended keys (PC scan codes).
#pragma once

#include <cstdint>

namespace quiltrix {

// Scan codes of the extended keys the editor binds.
constexpr uint8_t scAltQ = 16;
constexpr uint8_t scAltW = 17;
constexpr uint8_t scAltE = 18;
constexpr uint8_t scAltR = 19;
constexpr uint8_t scAltT = 20;
constexpr uint8_t scAltU = 22;
constexpr uint8_t scAltI = 23;
constexpr uint8_t scAltO = 24;
constexpr uint8_t scAltP = 25;
constexpr uint8_t scLeftBracket = 26;
constexpr uint8_t scAltA = 30;
constexpr uint8_t scAltS = 31;
constexpr uint8_t scAltD = 32;
constexpr uint8_t scAltF = 33;
constexpr uint8_t scAltG = 34;
constexpr uint8_t scAltH = 35;
constexpr uint8_t scAltJ = 36;
constexpr uint8_t scAltK = 37;
constexpr uint8_t scAltL = 38;
constexpr uint8_t scAltZ = 44;
constexpr uint8_t scAltX = 45;
constexpr uint8_t scAltC = 46;
constexpr uint8_t scAltB = 48;
constexpr uint8_t scAltN = 49;
constexpr uint8_t scAltM = 50;
constexpr uint8_t scF1 = 59;
constexpr uint8_t scF10 = 68;
constexpr uint8_t scHome = 71;
constexpr uint8_t scUp = 72;
constexpr uint8_t scPgUp = 73;
constexpr uint8_t scLeft = 75;
constexpr uint8_t scRight = 77;
constexpr uint8_t scEnd = 79;
constexpr uint8_t scDown = 80;
constexpr uint8_t scPgDn = 81;
constexpr uint8_t scIns = 82;

// The attribute steps of Alt-Q (the foreground one on, 15 wrapping to 0),
// Alt-W (the background one on, past 7 back to 0, which also clears blink)
// and Alt-I (the two halves swapped).
uint8_t NextForeground(uint8_t Attr);
uint8_t NextBackground(uint8_t Attr);
uint8_t SwapAttrHalves(uint8_t Attr);

// Runs a plain key, or the extended key with scan code Scan.
void DispatchPlainKey(char Key);
void DispatchExtendedKey(uint8_t Scan);

// One pass of the loop: the cursor taken into GrChar.LoopX and LoopY, a
// wait in select(2) until a key comes, then the key read into LastKey and
// run. The end of input is the key reader's end-of-input handler's to deal
// with.
void KeyLoopPass();

// Passes for ever.
[[noreturn]] void KeyLoop();

}  // namespace quiltrix
