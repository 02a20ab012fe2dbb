/*
 * Connects the console layer to a terminal writer that sends into one end of a socket pair, so
 * tests can drain the other end. Stream flushes the console and then reads without blocking until
 * the queue is empty. TextOf strips that stream down to the shown text, and ShadowCells reads the
 * console's own cell copy. The constructor has to open the sockets, build the writer, attach the
 * console and drain, in that order, so that later Stream calls see only what a test caused.
 */
#include "FontConsoleRig.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "OutputSocket.h"
#include "m_Types.h"
#include "zConsole.h"

FontConsoleRig::FontConsoleRig(m_Output_Linux::TEncodingMode Mode) {
  // If the pair cannot be opened, the rig keeps no writer and both descriptors stay -1.
  if (!OpenOutputSocket(Fds)) return;
  Writer = std::make_unique<m_Output::TOutput>(true, Fds[0], Mode);
  zConsole::InitConsole(Writer.get(), nullptr);
  Stream();  // what creating the writer sent
}

FontConsoleRig::~FontConsoleRig() {
  zConsole::ResetConsole();
  // The console is reset first so it no longer points at the writer when the writer is freed.
  Writer.reset();
  for (int Fd : Fds)
    if (Fd >= 0) close(Fd);
}

std::string FontConsoleRig::Stream() {
  zConsole::FlushOutput();
  std::string Bytes;
  char Chunk[65536];
  for (;;) {
    // With MSG_DONTWAIT an empty queue gives -1 instead of blocking, which ends the loop, as does
    // 0.
    const ssize_t Len = recv(Fds[1], Chunk, sizeof Chunk, MSG_DONTWAIT);
    if (Len <= 0) break;
    Bytes.append(Chunk, static_cast<std::size_t>(Len));
  }
  return Bytes;
}

std::string FontConsoleRig::TextOf(const std::string& Stream) {
  std::string Text;
  for (std::size_t I = 0; I < Stream.size(); ++I) {
    const unsigned char B = static_cast<unsigned char>(Stream[I]);
    if (B == 0x1B && I + 1 < Stream.size() && Stream[I + 1] == '[') {
      I += 2;  // CSI: parameters up to the final byte
      while (I < Stream.size() && (Stream[I] < 0x40 || Stream[I] > 0x7E)) ++I;
    } else if (B >= 32) {
      Text += Stream[I];
    }
  }
  return Text;
}

std::string FontConsoleRig::ShadowCells() {
  std::string S;
  for (uint8_t Y = 1; Y <= m_Types::ShownLines; ++Y) {
    for (uint8_t X = 1; X <= m_Types::ScreenColumns; ++X) {
      const char Ch = zConsole::GetCharAt(X, Y);
      const uint8_t Attr = zConsole::GetAttrAt(X, Y);
      // A blank in attribute 7 is what a cleared screen holds, so it is left out.
      if (Ch == ' ' && Attr == 7) continue;
      const unsigned char Code = static_cast<unsigned char>(Ch);
      if (!S.empty()) S += " ";
      S += std::to_string(X) + "," + std::to_string(Y) + ":";
      // Only 33..126 print as themselves: code 8 gives "#8", and a space in another attribute
      // gives "#32".
      S += (Code > 32 && Code < 127) ? std::string(1, Ch) : "#" + std::to_string(Code);
      S += "/" + std::to_string(Attr);
    }
  }
  return S;
}
