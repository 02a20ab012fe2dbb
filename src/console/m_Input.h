// The program's key reader.
#pragma once

#include "m_Input_Linux.h"

namespace m_Input {

class TInput : public m_Input_Linux::TInputLinux {
 public:
  using TInputLinux::TInputLinux;
};

}  // namespace m_Input
