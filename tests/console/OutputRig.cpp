/*
 * Owns a socket pair whose first end feeds the writer. Writes drains the other end without
 * blocking, one string per packet. Destroy drops the writer first, so what its destructor writes
 * is collected.
 */
#include "OutputRig.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "OutputSocket.h"

using namespace m_Output_Linux;

OutputRig::OutputRig(TEncodingMode Mode, bool Active) {
  if (!OpenOutputSocket(Fds, SOCK_SEQPACKET)) return;
  Writer = std::make_unique<TOutputLinux>(Active, Fds[0], Mode);
  CreationWrites = Writes();
}

OutputRig::~OutputRig() {
  Writer.reset();
  for (int Fd : Fds)
    if (Fd >= 0) close(Fd);
}

std::vector<std::string> OutputRig::Destroy() {
  Writer.reset();
  return Writes();
}

std::vector<std::string> OutputRig::Writes() {
  std::vector<std::string> Result;
  char Packet[65536];
  for (;;) {
    // MSG_DONTWAIT makes recv return at once when no packet is waiting, which ends the loop
    // instead of blocking.
    const ssize_t Len = recv(Fds[1], Packet, sizeof Packet, MSG_DONTWAIT);
    if (Len <= 0) break;
    Result.emplace_back(Packet, static_cast<std::size_t>(Len));
  }
  return Result;
}

std::string OutputRig::Stream() {
  std::string Joined;
  for (const std::string& W : Writes()) Joined += W;
  return Joined;
}
