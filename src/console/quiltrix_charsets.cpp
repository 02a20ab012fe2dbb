#include "quiltrix_charsets.h"

#include <cstdint>

namespace quiltrix {

namespace {

using TCodes = std::array<std::array<uint8_t, CharSetSize>, CharSetCount>;

// Code page 437 codes.
constexpr TCodes CharSetCodes = {{
    {218, 191, 192, 217, 196, 179, 195, 180, 193, 194},
    {201, 187, 200, 188, 205, 186, 199, 185, 202, 203},
    {213, 184, 212, 190, 205, 179, 198, 189, 207, 209},
    {197, 206, 216, 215, 159, 233, 155, 156, 153, 239},
    {176, 177, 178, 219, 220, 223, 221, 222, 254, 249},
    {214, 183, 211, 189, 196, 186, 199, 182, 208, 210},
    {174, 175, 242, 243, 244, 245, 246, 247, 240, 251},
    {166, 167, 168, 169, 170, 171, 172, 248, 252, 253},
    {224, 225, 226, 235, 238, 237, 234, 228, 229, 230},
    {232, 233, 234, 155, 156, 157, 159, 145, 146, 247},
}};

constexpr TCharSetTable ToChars(const TCodes& Codes) {
  TCharSetTable Table{};
  for (int Set = 0; Set < CharSetCount; ++Set) {
    for (int I = 0; I < CharSetSize; ++I) Table[Set][I] = static_cast<char>(Codes[Set][I]);
  }
  return Table;
}

}  // namespace

const TCharSetTable DefaultCharSets = ToChars(CharSetCodes);

char CharSetChar(int Set, int Index) {
  if (Set < 1 || Set > CharSetCount || Index < 1 || Index > CharSetSize) return ' ';
  return DefaultCharSets[Set - 1][Index - 1];
}

}  // namespace quiltrix
