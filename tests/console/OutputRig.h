// A terminal writer on one end of a packet socket pair: every write(2) the
// writer makes arrives as one packet, so tests see where the flushes were.
#pragma once

#include <string>
#include <vector>
#include <memory>

#include "m_Output_Linux.h"

class OutputRig {
 public:
  explicit OutputRig(m_Output_Linux::TEncodingMode Mode = m_Output_Linux::TEncodingMode::CodePage437,
                     bool Active = true);
  ~OutputRig();

  m_Output_Linux::TOutputLinux& Out() { return *Writer; }
  // Ends the writer (its destructor flushes) and returns what it wrote.
  std::vector<std::string> Destroy();

  // Each write(2) since the last call, in order.
  std::vector<std::string> Writes();
  // The same, joined.
  std::string Stream();

  // What creating the writer wrote.
  std::vector<std::string> CreationWrites;

 private:
  int Fds[2] = {-1, -1};
  std::unique_ptr<m_Output_Linux::TOutputLinux> Writer;
};
