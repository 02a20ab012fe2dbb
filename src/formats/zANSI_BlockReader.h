// A file's art read from the start in blocks of 4096 bytes, one byte at a
// time, for the ANSI player and the pipe-code viewer. The art ends where the
// file's SAUCE data begins.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "zFileIO.h"

namespace zANSI {

class TBlockReader {
 public:
  static constexpr int32_t BlockSize = 4096;

  // Opens the existing regular file FileName for reading, up to its SAUCE
  // data.
  bool Open(const std::string& FileName);
  // The next byte; False at the end of the file, and when a read fails.
  bool Take(char& Ch);
  // The byte Take would give, left there.
  bool Peek(char& Ch);
  // First, then Second, are taken again before anything else, also when
  // they came from an earlier block.
  void GiveBack(char First, char Second);
  // The bytes taken so far from the block in the buffer.
  uint16_t BlockPosition() const { return static_cast<uint16_t>(Pos); }

 private:
  bool Refill();

  zFileIO::File F;
  std::array<char, BlockSize> Buffer{};
  int32_t Fill = 0;
  int32_t Pos = 0;
  int64_t Left = 0;  // art bytes not yet read into the buffer
  bool AtEnd = false;
  std::array<char, 2> Back{};  // given back, the next one last
  uint8_t BackCount = 0;
};

}  // namespace zANSI
