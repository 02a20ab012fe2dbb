// Font files on disk: opening regular files only, reading at a position, a
// font header read from one, and a whole file replaced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "zTDF.h"

namespace zTDF {

enum class TOpenResult {
  Opened,
  Missing,  // no file of that name (a directory counts as none)
  Failed,   // it exists but cannot be opened, or is no regular file
};

enum class TReadResult { Read, TooLarge, Failed };

// One open font file, closed when the object goes.
class TFontFile {
 public:
  TFontFile() = default;
  ~TFontFile();
  TFontFile(const TFontFile&) = delete;
  TFontFile& operator=(const TFontFile&) = delete;

  // Opens Name read-only. A FIFO or a device is refused, never waited for.
  TOpenResult OpenRead(const std::string& Name);

  // Up to Count bytes from Pos on, fewer at the end of the file; false on a
  // read error.
  bool ReadAt(uint64_t Pos, std::size_t Count, std::vector<uint8_t>& Out) const;
  // Everything from the start to the end of the file. TooLarge for a file
  // of more than MaxFontFileSize bytes, found before any of it is read (or
  // when it grows past that while it is read); Failed on a read error or
  // when there is no memory for the bytes.
  TReadResult ReadAll(std::vector<uint8_t>& Out) const;
  bool Size(uint64_t& Out) const;

  // True when Name, or Other, is this same file (device and inode), by
  // whatever name or link it is reached.
  bool IsSameFile(const std::string& Name) const;
  bool IsSameFile(const TFontFile& Other) const;

 private:
  int Fd_ = -1;
};

// The unit's notice for a font file that cannot be opened: a line of text
// at the cursor.
void WriteOpenError();
// The notice for a file too large to be a font file.
void WriteNotFontFile();

// File read whole into Bytes; the notice when it cannot be, because it
// fails or is too large to be a font file.
bool ReadFontBytes(const TFontFile& File, std::vector<uint8_t>& Bytes);

// Opens Name read-only; WriteOpenError when it cannot be opened.
bool OpenOrTell(TFontFile& File, const std::string& Name);

// Bytes as the whole of the font file Name, written to a new file that then
// takes its place (zFileIO::ReplaceFile), so a failure leaves the file as it
// was; WriteOpenError when no new file can be made there.
bool ReplaceFontFile(const std::string& Name, std::span<const uint8_t> Bytes);

// The font header at Offset of File; false when it is not there whole or
// lacks a valid signature.
bool ReadValidHeader(const TFontFile& File, int32_t Offset, TFontHeader& Header);

}  // namespace zTDF
