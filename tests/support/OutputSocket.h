// A socket pair that takes what a terminal writer sends: the writer gets
// Fds[0], the test reads Fds[1].
#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>

// Type SOCK_STREAM reads the bytes as one stream, SOCK_SEQPACKET write by
// write. False, with the test failed, when there is no socket.
inline bool OpenOutputSocket(int (&Fds)[2], int Type = SOCK_STREAM) {
  if (socketpair(AF_UNIX, Type, 0, Fds) != 0) {
    ADD_FAILURE() << "socketpair failed";
    return false;
  }
  // Room for a whole test's output; a send that still blocks times out and
  // fails the test instead of hanging it.
  const int Room = 8 << 20;
  if (setsockopt(Fds[0], SOL_SOCKET, SO_SNDBUFFORCE, &Room, sizeof Room) != 0)
    setsockopt(Fds[0], SOL_SOCKET, SO_SNDBUF, &Room, sizeof Room);
  const timeval Limit{2, 0};
  setsockopt(Fds[0], SOL_SOCKET, SO_SNDTIMEO, &Limit, sizeof Limit);
  return true;
}
