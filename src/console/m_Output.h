// The terminal writer the program creates.
#pragma once

#include "m_Output_Linux.h"

namespace m_Output {

class TOutput : public m_Output_Linux::TOutputLinux {
 public:
  using TOutputLinux::TOutputLinux;
};

}  // namespace m_Output
