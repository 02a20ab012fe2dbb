/*
 * Builds a test console whose writer sends into one end of a Unix socket pair and whose key reader
 * reads from a pipe. Stream drains the other socket end without blocking, Type fills the pipe, and
 * EndInput closes the pipe's write end. The constructor passes both to zConsole::InitConsole. The
 * destructor resets the console before releasing the reader and writer, then closes every
 * descriptor still open.
 */
#include "zConsole_Rig.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "zConsole.h"

ConsoleRig::ConsoleRig(m_Output_Linux::TEncodingMode Mode) {
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, Fds) != 0) {
    ADD_FAILURE() << "socketpair failed";
    return;
  }
  // Room for a whole test's output; a send that still blocks times out and
  // fails the test instead of hanging it.
  const int Room = 8 << 20;
  // SO_SNDBUFFORCE may go past the system limit but needs privilege; when it is refused, the plain
  // SO_SNDBUF request is made, which the kernel may cap.
  if (setsockopt(Fds[0], SOL_SOCKET, SO_SNDBUFFORCE, &Room, sizeof Room) != 0)
    setsockopt(Fds[0], SOL_SOCKET, SO_SNDBUF, &Room, sizeof Room);
  const timeval Limit{2, 0};
  setsockopt(Fds[0], SOL_SOCKET, SO_SNDTIMEO, &Limit, sizeof Limit);
  Writer = std::make_unique<m_Output::TOutput>(true, Fds[0], Mode);
  if (pipe(Keys) != 0) ADD_FAILURE() << "pipe failed";
  Reader = std::make_unique<m_Input::TInput>(Keys[0], Mode);
  zConsole::InitConsole(Writer.get(), Reader.get());
  Reader->SetEndOfInputHandler([this] { InputEnded = true; });
  Stream();  // what creating the writer sent
}

ConsoleRig::~ConsoleRig() {
  // The console is reset first, while the writer and reader it was given still exist.
  zConsole::ResetConsole();
  Reader.reset();
  Writer.reset();
  for (int Fd : {Fds[0], Fds[1], Keys[0], Keys[1]})
    if (Fd >= 0) close(Fd);
}

std::string ConsoleRig::Stream() {
  std::string Bytes;
  char Chunk[65536];
  for (;;) {
    const ssize_t Len = recv(Fds[1], Chunk, sizeof Chunk, MSG_DONTWAIT);
    // Zero or an error ends the drain, and with MSG_DONTWAIT an empty socket gives an error at
    // once instead of waiting.
    if (Len <= 0) break;
    Bytes.append(Chunk, static_cast<std::size_t>(Len));
  }
  return Bytes;
}

void ConsoleRig::Type(const std::string& Bytes) {
  ASSERT_GE(Keys[1], 0) << "the input has ended";
  ASSERT_EQ(write(Keys[1], Bytes.data(), Bytes.size()), static_cast<ssize_t>(Bytes.size()));
}

void ConsoleRig::EndInput() {
  if (Keys[1] >= 0) close(Keys[1]);
  Keys[1] = -1;
}

std::string ConsoleRig::RowText(uint8_t X, uint8_t Y, int Len) {
  std::string Text;
  for (int I = 0; I < Len; ++I) Text += zConsole::GetCharAt(static_cast<uint8_t>(X + I), Y);
  return Text;
}
