// The console layer over the terminal writer and the key reader.
#pragma once

#include "m_Types.h"

namespace zConsole {

// Rows 1-25 blank in attribute 7, cursor at (1, 1), window 1-80 by 1-25.
// Rows 26-50 are left as they were.
void BlankImage(m_Types::TConsoleImageRec& Image);

}  // namespace zConsole
