/*
 * Checks the byte layout of the layer record and its length-prefixed name helpers. SetLayerName
 * writes a count byte and at most twelve characters. GetLayerName clamps the count to twelve and
 * returns that many characters.
 */
#include "zBlock_LayerRec.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

using namespace zBlock;

namespace {

// Copies the record's raw bytes so offsets can be checked without going through the fields.
std::array<uint8_t, sizeof(TLayerRec)> BytesOf(const TLayerRec& Rec) {
  std::array<uint8_t, sizeof(TLayerRec)> Bytes;
  std::memcpy(Bytes.data(), &Rec, sizeof(Rec));
  return Bytes;
}

TEST(LayerRec, ShouldStoreEachFieldAtItsByteOffset) {
  TLayerRec Rec{};
  SetLayerName(Rec, "Sky");
  Rec.Index = 7;
  Rec.Reserved1 = 0x04030201;
  Rec.Reserved2 = -2;
  Rec.Reserved3 = 0x7F000000;
  Rec.Reserved[0] = 0xA1;
  Rec.Reserved[99] = 0xB2;

  const auto Bytes = BytesOf(Rec);
  // Byte 0 is the name's length and bytes 1-12 its characters. Index sits at byte 13, and the
  // 32-bit fields from byte 16 are little-endian, so -2 reads FE FF FF FF.
  const std::array<uint8_t, 28> Head = {
      3,    'S',  'k',  'y',  0,    0,    0,    0,    0,    0,    0,    0,    0,    7,
      0,    0,    0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x7F};
  for (std::size_t I = 0; I < Head.size(); ++I) {
    EXPECT_EQ(Bytes[I], Head[I]) << "byte " << I;
  }
  EXPECT_EQ(Bytes[28], 0xA1);
  EXPECT_EQ(Bytes[127], 0xB2);
}

TEST(LayerRec, ShouldCutANameToTwelveCharacters) {
  TLayerRec Rec{};
  SetLayerName(Rec, "A name far too long");
  EXPECT_EQ(Rec.Name[0], 12);
  EXPECT_EQ(GetLayerName(Rec), "A name far t");
}

TEST(LayerRec, ShouldOverwriteOnlyLengthAndNewCharactersOnRename) {
  TLayerRec Rec{};
  SetLayerName(Rec, "Background");
  SetLayerName(Rec, "Top");
  EXPECT_EQ(GetLayerName(Rec), "Top");
  // The old name's tail stays in the bytes after the new name.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(Rec.Name + 4), 7), "kground");
}

// A length of 200 runs past the twelve-byte name, so the reader clamps it and returns all twelve
// 'x'.
TEST(LayerRec, ShouldReadADamagedLengthAsTwelve) {
  TLayerRec Rec{};
  std::memset(Rec.Name, 'x', sizeof(Rec.Name));
  Rec.Name[0] = 200;
  Rec.Index = 1;
  EXPECT_EQ(GetLayerName(Rec), std::string(12, 'x'));
}

TEST(LayerRec, ShouldGiveAnEmptyName) {
  TLayerRec Rec{};
  EXPECT_EQ(GetLayerName(Rec), "");
  SetLayerName(Rec, "");
  EXPECT_EQ(Rec.Name[0], 0);
}

}  // namespace
