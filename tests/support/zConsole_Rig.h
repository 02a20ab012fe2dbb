// The console layer on a terminal writer whose output goes into a socket and
// a key reader on a pipe: tests type bytes, then read the bytes sent and the
// writer's shadow screen. Header only, so every test program can use it.
#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "OutputSocket.h"
#include "m_Input.h"
#include "m_Output.h"
#include "zConsole.h"

class ConsoleRig {
 public:
  explicit ConsoleRig(m_Output_Linux::TEncodingMode Mode = m_Output_Linux::TEncodingMode::CodePage437) {
    if (!OpenOutputSocket(Fds)) return;
    Writer = std::make_unique<m_Output::TOutput>(true, Fds[0], Mode);
    if (pipe(Keys) != 0) ADD_FAILURE() << "pipe failed";
    Reader = std::make_unique<m_Input::TInput>(Keys[0], Mode);
    zConsole::InitConsole(Writer.get(), Reader.get());
    Reader->SetEndOfInputHandler([this] { InputEnded = true; });
    Stream();  // what creating the writer sent
  }

  ~ConsoleRig() {
    zConsole::ResetConsole();
    Reader.reset();
    Writer.reset();
    for (int Fd : {Fds[0], Fds[1], Keys[0], Keys[1]})
      if (Fd >= 0) close(Fd);
  }

  ConsoleRig(const ConsoleRig&) = delete;
  ConsoleRig& operator=(const ConsoleRig&) = delete;

  m_Output::TOutput& Out() { return *Writer; }

  // The bytes sent since the last call.
  std::string Stream() {
    std::string Bytes;
    char Chunk[65536];
    for (;;) {
      const ssize_t Len = recv(Fds[1], Chunk, sizeof Chunk, MSG_DONTWAIT);
      if (Len <= 0) break;
      Bytes.append(Chunk, static_cast<std::size_t>(Len));
    }
    return Bytes;
  }

  // Bytes as the terminal would send them.
  void Type(const std::string& Bytes) {
    ASSERT_GE(Keys[1], 0) << "the input has ended";
    ASSERT_EQ(write(Keys[1], Bytes.data(), Bytes.size()), static_cast<ssize_t>(Bytes.size()));
  }

  // No more input: a read past the typed keys ends the input, which is
  // recorded in InputEnded instead of ending the program.
  void EndInput() {
    if (Keys[1] >= 0) close(Keys[1]);
    Keys[1] = -1;
  }
  bool InputEnded = false;

  // Characters Len of row Y from column X, read through the console layer.
  static std::string RowText(uint8_t X, uint8_t Y, int Len) {
    std::string Text;
    for (int I = 0; I < Len; ++I) Text += zConsole::GetCharAt(static_cast<uint8_t>(X + I), Y);
    return Text;
  }

 private:
  int Fds[2] = {-1, -1};
  int Keys[2] = {-1, -1};
  std::unique_ptr<m_Output::TOutput> Writer;
  std::unique_ptr<m_Input::TInput> Reader;
};
