/*
 * Hands out a file's art one byte at a time from a buffer refilled BlockSize bytes at a time, each
 * read bounded by Left. Bytes given back come before the buffer's, First before Second.
 */
#include "zANSI_BlockReader.h"

#include <algorithm>

#include "zANSI_Sauce.h"

namespace zANSI {

bool TBlockReader::Open(const std::string& FileName) {
  Fill = 0;
  Pos = 0;
  BackCount = 0;
  AtEnd = !OpenArt(F, FileName, Left);
  return !AtEnd;
}

// A failed read ends the file like its end does: what was shown stays.
bool TBlockReader::Refill() {
  if (AtEnd) return false;
  int32_t Count = 0;
  // Wanted 0 means the art is all read.
  const auto Wanted = static_cast<int32_t>(std::min<int64_t>(Left, BlockSize));
  if (Wanted <= 0 || !zFileIO::BlockReadFile(F, Buffer.data(), Wanted, Count) || Count <= 0) {
    AtEnd = true;
    return false;
  }
  Left -= Count;
  Fill = Count;
  Pos = 0;
  return true;
}

bool TBlockReader::Peek(char& Ch) {
  if (BackCount > 0) {
    Ch = Back[BackCount - 1];
    return true;
  }
  if (Pos == Fill && !Refill()) return false;
  Ch = Buffer[Pos];
  return true;
}

bool TBlockReader::Take(char& Ch) {
  if (BackCount > 0) {
    Ch = Back[--BackCount];
    return true;
  }
  if (!Peek(Ch)) return false;
  // Given-back bytes leave Pos, and so BlockPosition, unchanged.
  ++Pos;
  return true;
}

void TBlockReader::GiveBack(char First, char Second) {
  Back = {Second, First};
  BackCount = 2;
}

}  // namespace zANSI
