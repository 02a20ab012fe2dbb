// Shared by the zConsole source files only.
#pragma once

namespace zConsole {

// Reads one key and drops it; an extended key is read whole, scan code and all.
void SkipKey();

}  // namespace zConsole
