// INI files of string, integer and Boolean values.
//
// A section starts with a line "[name]"; the lines after it are entries
// "key=value" up to the next section. Section and key names are matched
// ignoring ASCII case, and blanks around names and values are dropped when
// read. Lines that are comments (";" or "#"), blank lines and lines the
// reader does not understand are kept as they stand. "\r\n" line ends read
// like "\n"; the file is written with "\n". A UTF-8 byte-order mark that
// some text editors put in front of the file is no part of its first line,
// and stays in front when the file is written.
//
// Every update rewrites the whole file, so sections and keys the program does
// not know survive in their order. The file is replaced in one step: the new
// text goes to a temporary file beside it, with the old file's permission
// bits, which then takes its place, so a failed write leaves the old file as
// it was. A symbolic link is followed and the file it names replaced. Where
// the directory refuses a new file, nothing is written. Only a regular file
// that was read whole, or none yet, is ever written: one that could not be
// read would lose every key the program did not set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zIniFile {

class TIniFile {
 public:
  // Reads FileName when it is a readable regular file; otherwise starts empty.
  explicit TIniFile(const std::string& FileName);

  // The file was read whole, or there was none: what it holds is known.
  bool WasRead() const { return ReadWhole; }

  // The text after "=", or Default when the key is absent.
  std::string ReadString(const std::string& Section, const std::string& Key,
                         const std::string& Default) const;
  // A decimal integer; Default when the value is empty, absent or not a
  // whole decimal number that fits 32 bits.
  int32_t ReadInteger(const std::string& Section, const std::string& Key, int32_t Default) const;
  // True when the value begins with "1"; Default when it is empty or absent.
  bool ReadBool(const std::string& Section, const std::string& Key, bool Default) const;

  // Sets the key in memory, adding it at the end of its section, or the
  // section at the end of the file. Line breaks in Value are dropped.
  void SetString(const std::string& Section, const std::string& Key, const std::string& Value);
  void SetInteger(const std::string& Section, const std::string& Key, int32_t Value);
  // Set as "1" or "0".
  void SetBool(const std::string& Section, const std::string& Key, bool Value);

  // Writes the file with every key set so far; False when it could not be
  // written, or was there but could not be read whole (the old file is then
  // as it was).
  bool UpdateFile() const;

 private:
  std::string FileName;
  std::vector<std::string> Lines;
  // False when the file is there but could not be read whole.
  bool ReadWhole = true;
  bool ByteOrderMark = false;  // the file began with one
};

}  // namespace zIniFile
