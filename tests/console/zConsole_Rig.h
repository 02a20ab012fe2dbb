// The console layer on a terminal writer whose output goes into a socket:
// tests read the bytes sent and the writer's shadow screen.
#pragma once

#include <memory>
#include <string>

#include "m_Output.h"

class ConsoleRig {
 public:
  explicit ConsoleRig(m_Output_Linux::TEncodingMode Mode = m_Output_Linux::TEncodingMode::CodePage437);
  ~ConsoleRig();

  m_Output::TOutput& Out() { return *Writer; }
  // The bytes sent since the last call.
  std::string Stream();

  // Characters Len of row Y from column X, read through the console layer.
  static std::string RowText(uint8_t X, uint8_t Y, int Len);

 private:
  int Fds[2] = {-1, -1};
  std::unique_ptr<m_Output::TOutput> Writer;
};
