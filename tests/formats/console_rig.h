// The console layer on a terminal writer whose output goes into a socket, for
// the routines that set the console's attribute or write to the terminal.
#pragma once

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "m_Output.h"
#include "zConsole.h"

class ConsoleRig {
 public:
  explicit ConsoleRig(m_Output_Linux::TEncodingMode Mode = m_Output_Linux::TEncodingMode::CodePage437) {
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, Fds) != 0) {
      ADD_FAILURE() << "socketpair failed";
      return;
    }
    // A send that blocks times out and fails the test instead of hanging it.
    const timeval Limit{2, 0};
    setsockopt(Fds[0], SOL_SOCKET, SO_SNDTIMEO, &Limit, sizeof Limit);
    Writer = std::make_unique<m_Output::TOutput>(true, Fds[0], Mode);
    zConsole::InitConsole(Writer.get(), nullptr);
    Stream();  // what creating the writer sent
  }
  ~ConsoleRig() {
    zConsole::ResetConsole();
    Writer.reset();
    for (int Fd : Fds)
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

 private:
  int Fds[2] = {-1, -1};
  std::unique_ptr<m_Output::TOutput> Writer;
};
