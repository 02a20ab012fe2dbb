// The console layer on a terminal writer whose output goes into a socket:
// tests read the bytes sent and the writer's shadow screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "m_Output.h"

class FontConsoleRig {
 public:
  explicit FontConsoleRig(
      m_Output_Linux::TEncodingMode Mode = m_Output_Linux::TEncodingMode::CodePage437);
  ~FontConsoleRig();

  // The bytes sent since the last call, what was drawn flushed first.
  std::string Stream();

  // The characters of Stream, without its sequences and cursor controls:
  // the text the terminal was given to show.
  static std::string TextOf(const std::string& Stream);

  // Every cell of rows 1-25 that is not a blank in attribute 7, as
  // "x,y:Ch/attr" in row order.
  static std::string ShadowCells();

 private:
  int Fds[2] = {-1, -1};
  std::unique_ptr<m_Output::TOutput> Writer;
};
