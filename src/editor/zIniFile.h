// INI files of string, integer and Boolean values.
//
// A section starts with a line "[name]"; the lines after it are entries
// "key=value" up to the next section. Section and key names are matched
// ignoring ASCII case, and blanks around names and values are dropped when
// read. Lines that are comments (";" or "#"), blank lines and lines the
// reader does not understand are kept as they stand. "\r\n" line ends read
// like "\n"; the file is written with "\n".
//
// Every write rewrites the whole file, so sections and keys the program does
// not know survive in their order. The file is replaced in one step: the new
// text goes to a temporary file beside it, with the old file's permission
// bits, which then takes its place, so a failed write leaves the old file as
// it was. A symbolic link is followed and the file it names replaced. Where
// the directory refuses a new file, the file is rewritten in place. Only a
// regular file, or none yet, is ever written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zIniFile {

class TIniFile {
 public:
  // Reads FileName when it is a readable regular file; otherwise starts empty.
  explicit TIniFile(const std::string& FileName);

  // The text after "=", or Default when the key is absent.
  std::string ReadString(const std::string& Section, const std::string& Key,
                         const std::string& Default) const;
  // A decimal integer; Default when the value is empty, absent or not a
  // whole decimal number that fits 32 bits.
  int32_t ReadInteger(const std::string& Section, const std::string& Key, int32_t Default) const;
  // True when the value begins with "1"; Default when it is empty or absent.
  bool ReadBool(const std::string& Section, const std::string& Key, bool Default) const;

  // Sets the key (adding it at the end of its section, or the section at the
  // end of the file) and writes the file; False when the file could not be
  // written. Line breaks in Value are dropped.
  bool WriteString(const std::string& Section, const std::string& Key, const std::string& Value);
  bool WriteInteger(const std::string& Section, const std::string& Key, int32_t Value);
  // Written as "1" or "0".
  bool WriteBool(const std::string& Section, const std::string& Key, bool Value);

 private:
  std::string FileName;
  std::vector<std::string> Lines;
};

}  // namespace zIniFile
