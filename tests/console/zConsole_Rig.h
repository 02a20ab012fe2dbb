// The console layer on a terminal writer whose output goes into a socket and
// a key reader on a pipe: tests type bytes, then read the bytes sent and the
// writer's shadow screen.
#pragma once

#include <memory>
#include <string>

#include "m_Input.h"
#include "m_Output.h"

class ConsoleRig {
 public:
  explicit ConsoleRig(m_Output_Linux::TEncodingMode Mode = m_Output_Linux::TEncodingMode::CodePage437);
  ~ConsoleRig();

  m_Output::TOutput& Out() { return *Writer; }
  // The bytes sent since the last call.
  std::string Stream();

  // Bytes as the terminal would send them.
  void Type(const std::string& Bytes);
  // No more input: a read past the typed keys ends the input, which is
  // recorded in InputEnded instead of ending the program.
  void EndInput();
  bool InputEnded = false;

  // Characters Len of row Y from column X, read through the console layer.
  static std::string RowText(uint8_t X, uint8_t Y, int Len);

 private:
  int Fds[2] = {-1, -1};
  int Keys[2] = {-1, -1};
  std::unique_ptr<m_Output::TOutput> Writer;
  std::unique_ptr<m_Input::TInput> Reader;
};
