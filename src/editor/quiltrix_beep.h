// The beep of typing: a short tone from a sound player, run through the
// shell. Whether the player exists or succeeds does not matter.
#pragma once

#include <string>

namespace quiltrix {

constexpr const char* BeepCommand = "play -q -n synth 0.1 sin 880";

// Runs Command through "/bin/sh -c" with its standard input, output and
// error on /dev/null, so it can neither read the keys nor write over the
// screen, and waits for it to end. False when the shell could not be
// started; the command's own result is not looked at.
bool RunQuietly(const std::string& Command);

// RunQuietly(BeepCommand), or the call a test put in its place.
void Beep();

// Tests put a recording call in Beep's place; nullptr puts the player back.
using TBeepCall = void (*)();
void SetBeepCall(TBeepCall Call);

}  // namespace quiltrix
