// The SAUCE record: 128 bytes of metadata (title, author, group, date, size
// and kind of the art) at the very end of an ANSI art file.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#include "zFileIO.h"

namespace zANSI {

static_assert(std::endian::native == std::endian::little,
              "stored records are read and written as little-endian bytes");

constexpr std::size_t SauceRecordSize = 128;

#pragma pack(push, 1)
// The text fields are fixed-width, without a length byte, filled with #0.
struct RecSauceInfo {
  char ID[5];        // "SAUCE"
  char Version[2];   // "00"
  char Title[35];
  char Author[20];
  char Group[20];
  char Date[8];      // CCYYMMDD
  int32_t FileSize;  // size of the file before its SAUCE data
  uint8_t DataType;  // 1: character-based art
  uint8_t FileType;  // for character art 0 ASCII, 1 ANSI, 2 ANSIMATION, 3 RIP, 4 PCBOARD, 5 Avatar
  uint16_t TInfo1;   // for character art: width in columns
  uint16_t TInfo2;   // for character art: number of lines
  uint16_t TInfo3;
  uint16_t TInfo4;
  uint8_t Comments;  // 64-byte lines of the comment block before the record
  uint8_t Flags;
  char Filler[22];
};
#pragma pack(pop)

// 5 + 2 + 35 + 20 + 20 + 8 + 4 + 1 + 1 + 4 * 2 + 1 + 1 + 22
static_assert(sizeof(RecSauceInfo) == SauceRecordSize);
static_assert(offsetof(RecSauceInfo, ID) == 0);
static_assert(offsetof(RecSauceInfo, Version) == 5);
static_assert(offsetof(RecSauceInfo, Title) == 7);
static_assert(offsetof(RecSauceInfo, Author) == 42);
static_assert(offsetof(RecSauceInfo, Group) == 62);
static_assert(offsetof(RecSauceInfo, Date) == 82);
static_assert(offsetof(RecSauceInfo, FileSize) == 90);
static_assert(offsetof(RecSauceInfo, DataType) == 94);
static_assert(offsetof(RecSauceInfo, FileType) == 95);
static_assert(offsetof(RecSauceInfo, TInfo1) == 96);
static_assert(offsetof(RecSauceInfo, TInfo2) == 98);
static_assert(offsetof(RecSauceInfo, TInfo3) == 100);
static_assert(offsetof(RecSauceInfo, TInfo4) == 102);
static_assert(offsetof(RecSauceInfo, Comments) == 104);
static_assert(offsetof(RecSauceInfo, Flags) == 105);
static_assert(offsetof(RecSauceInfo, Filler) == 106);

// True when the last 128 bytes of the file are a SAUCE record (they begin
// with "SAUCE"; the version is not looked at); Rec then holds them. A
// missing file leaves Rec as it was. After False Rec holds the file's last
// 128 bytes, or zeros when the file is shorter or cannot be read.
bool ReadSauce(const std::string& FileName, RecSauceInfo& Rec);

// The comment block before a record: "COMNT", then Rec.Comments lines.
constexpr int32_t CommentIDSize = 5;  // "COMNT"
constexpr int32_t CommentLineSize = 64;

// Where the comment block of Rec, the record at the end of the open file F
// of Size bytes (records of one byte), begins; -1 when Rec counts no lines or "COMNT" does not
// stand where the count puts it. F's position is left anywhere.
int64_t FindCommentBlock(zFileIO::File& F, int64_t Size, const RecSauceInfo& Rec);

// How many bytes of the open file F, Size bytes long (records of one
// byte), are art: those before its comment block and record, or before the
// record alone when no block stands where the record says, and before the
// byte 26 that may stand just before either; or all of them when the file
// does not end with a record. Readers of the art stop there whether or not
// a byte 26 comes first. F's position is left anywhere.
int64_t ArtSize(zFileIO::File& F, int64_t Size);

// Opens the existing regular file FileName read-only, with records of one
// byte, at its start; Art := how many of its bytes are art (ArtSize). False
// when it cannot be opened.
bool OpenArt(zFileIO::File& F, const std::string& FileName, int64_t& Art);

// Appends Rec to the text of an ANSI file: byte 26 first, the end of file at
// which readers of the art stop, so the record never shows as text.
void AppendSauceRecord(std::string& Out, const RecSauceInfo& Rec);

// R := the characters of S that can be shown in a text field: every byte
// but those below 32 (the zero fill among them) and 127.
void FilterPrintable(const std::string& S, std::string& R);

// True when Rec's ID reads "SAUCE".
bool IsSauceRecord(const RecSauceInfo& Rec);

}  // namespace zANSI
