// Small readers of a screen the scenario tests share.
#pragma once

#include <string>

#include "e2e_screen.h"

namespace e2e {

constexpr char Ch(int Code) { return static_cast<char>(Code); }

// Columns X .. X + Len - 1 of row Y.
inline std::string Text(const TScreen& S, int X, int Y, int Len) { return S.Row(Y).substr(X - 1, Len); }

// The cursor as "(X, Y)".
inline std::string At(const TScreen& S) {
  return "(" + std::to_string(S.CursorX()) + ", " + std::to_string(S.CursorY()) + ")";
}

// The menu bar with File's pull-down open below it.
inline bool ShowsTheFilePullDown(const TScreen& S) {
  return S.Row(1).starts_with("  File ") && S.Row(3).starts_with(std::string(1, Ch(179)) + " New ");
}

// The ten characters of the block set, F1 .. F10.
inline const std::string BlockSet = {Ch(176), Ch(177), Ch(178), Ch(219), Ch(220),
                                     Ch(223), Ch(221), Ch(222), Ch(254), Ch(249)};

}  // namespace e2e
