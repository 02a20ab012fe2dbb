#include "OutputRig.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

using namespace m_Output_Linux;

OutputRig::OutputRig(TEncodingMode Mode, bool Active) {
  if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, Fds) != 0) {
    ADD_FAILURE() << "socketpair failed";
    return;
  }
  // Room for many packets; a send that still blocks times out and fails the
  // test instead of hanging it.
  const int Room = 8 << 20;
  if (setsockopt(Fds[0], SOL_SOCKET, SO_SNDBUFFORCE, &Room, sizeof Room) != 0)
    setsockopt(Fds[0], SOL_SOCKET, SO_SNDBUF, &Room, sizeof Room);
  const timeval Limit{2, 0};
  setsockopt(Fds[0], SOL_SOCKET, SO_SNDTIMEO, &Limit, sizeof Limit);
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
