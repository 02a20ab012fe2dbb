// The record that names one layer. It is stored byte for byte in front of
// each layer image of the layered file, so its layout is fixed.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zBlock {

static_assert(std::endian::native == std::endian::little,
              "stored records are read and written as little-endian bytes");

// The longest layer name.
constexpr std::size_t LayerNameMax = 12;

#pragma pack(push, 1)
struct TLayerRec {
  uint8_t Name[1 + LayerNameMax];  // Name[0] is the length, then the characters
  uint8_t Index;                   // element number the layer had when created
  uint8_t Padding[2];
  int32_t Reserved1;
  int32_t Reserved2;
  int32_t Reserved3;
  uint8_t Reserved[100];
};
#pragma pack(pop)

static_assert(sizeof(TLayerRec) == 128);  // 13 + 1 + 2 + 3 * 4 + 100
static_assert(offsetof(TLayerRec, Name) == 0);
static_assert(offsetof(TLayerRec, Index) == 13);
static_assert(offsetof(TLayerRec, Padding) == 14);
static_assert(offsetof(TLayerRec, Reserved1) == 16);
static_assert(offsetof(TLayerRec, Reserved2) == 20);
static_assert(offsetof(TLayerRec, Reserved3) == 24);
static_assert(offsetof(TLayerRec, Reserved) == 28);

// The name as its length byte gives it; a length above 12 (a damaged file)
// counts as 12.
std::string GetLayerName(const TLayerRec& Rec);

// Writes the first 12 characters of Name and their count; the bytes after
// them keep what they held.
void SetLayerName(TLayerRec& Rec, const std::string& Name);

}  // namespace zBlock
