// Whole keys for the side tools: a plain key, or an extended key whose scan
// code is never taken for a letter. The dialogs read keys the same way.
#pragma once

#include "zDialogs_Screen.h"

namespace zToolKeys {

using zDialogs::KeyEnter;
using zDialogs::KeyEsc;
using zDialogs::ScanDown;
using zDialogs::ScanUp;

constexpr char ScanAltX = 45;

using zDialogs::ReadWholeKey;
using zDialogs::TWholeKey;

}  // namespace zToolKeys
