/*
 * Keeps an INI file in memory as its lines. The constructor reads the file whole, strips a UTF-8
 * byte-order mark and splits the text into lines. Reads scan those lines for the first section of
 * the name and its first matching key. Sets edit the lines in place, and UpdateFile joins them
 * with "\n" and replaces the file. ReadWhole is set once by the constructor and gates UpdateFile.
 * Names are compared by their upper-cased forms.
 */
#include "zIniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string_view>

#include "zFileIO.h"
#include "zStrings.h"

namespace zIniFile {

namespace {

// Means "no index found" in SetString; it is the largest size_t, so no line index reaches it.
constexpr std::size_t NoLine = static_cast<std::size_t>(-1);
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char Ch) { return Ch == ' ' || Ch == '\t'; }

std::string Trim(const std::string& S) {
  std::size_t First = 0;
  std::size_t Last = S.size();
  while (First < Last && IsBlank(S[First])) ++First;
  while (Last > First && IsBlank(S[Last - 1])) --Last;
  // An all-blank S makes First meet Last, giving "". Only spaces and tabs are trimmed, since
  // SplitLines already removed a trailing '\r'.
  return S.substr(First, Last - First);
}

bool SameName(const std::string& A, const std::string& B) {
  return zStrings::UpperStr(A) == zStrings::UpperStr(B);
}

bool IsComment(const std::string& Trimmed) {
  return !Trimmed.empty() && (Trimmed[0] == ';' || Trimmed[0] == '#');
}

// True when Line is a section header; Name gets its name.
bool ParseSection(const std::string& Line, std::string& Name) {
  std::string T = Trim(Line);
  if (T.empty() || T[0] != '[') return false;
  std::size_t Close = T.find(']');
  if (Close == std::string::npos) return false;
  // For "[ Main ] x", Close is 7 and substr(1, 6) gives " Main ", which trims to "Main"; text
  // after ']' is ignored.
  Name = Trim(T.substr(1, Close - 1));
  return true;
}

// True when Line is an entry with a key; Key and Value get their trimmed texts.
bool ParseEntry(const std::string& Line, std::string& Key, std::string& Value) {
  std::string T = Trim(Line);
  // A line starting with '[' but lacking ']' is neither a section nor an entry, so it survives
  // untouched.
  if (IsComment(T) || (!T.empty() && T[0] == '[')) return false;
  std::size_t Equals = T.find('=');
  if (Equals == std::string::npos) return false;
  Key = Trim(T.substr(0, Equals));
  Value = Trim(T.substr(Equals + 1));
  // "=x" has an empty key and is not taken as an entry.
  return !Key.empty();
}

std::string DropLineBreaks(const std::string& S) {
  std::string Result;
  for (char Ch : S) {
    if (Ch != '\r' && Ch != '\n') Result += Ch;
  }
  return Result;
}

bool ParseDecimal(const std::string& S, int32_t& Value) {
  std::size_t I = 0;
  bool Negative = false;
  if (I < S.size() && (S[I] == '+' || S[I] == '-')) {
    Negative = S[I] == '-';
    ++I;
  }
  if (I == S.size()) return false;
  int64_t Magnitude = 0;
  for (; I < S.size(); ++I) {
    if (S[I] < '0' || S[I] > '9') return false;
    Magnitude = Magnitude * 10 + (S[I] - '0');
    // Checking after each digit keeps Magnitude from overflowing on long digit strings. The bound
    // INT32_MAX + 1 lets "-2147483648" through.
    if (Magnitude > int64_t{INT32_MAX} + 1) return false;
  }
  int64_t Signed = Negative ? -Magnitude : Magnitude;
  // "+2147483648" reaches 2147483648 and is refused here.
  if (Signed > INT32_MAX) return false;
  Value = static_cast<int32_t>(Signed);
  return true;
}

std::vector<std::string> SplitLines(const std::string& Text) {
  std::vector<std::string> Lines;
  std::size_t Start = 0;
  while (Start < Text.size()) {
    std::size_t End = Text.find('\n', Start);
    if (End == std::string::npos) End = Text.size();
    std::string Line = Text.substr(Start, End - Start);
    // "a\r\nb" gives "a" and "b". A final "\n" adds no empty line, because the loop ends when
    // Start reaches the size; "a\n\n" gives "a" and "".
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    Lines.push_back(Line);
    Start = End + 1;
  }
  return Lines;
}

// Reads the whole file into Text. True when it was read whole, or when there
// is no file of that name (Text is then empty); false when it is there but
// is no regular file, may not be read, or a read fails. O_NONBLOCK keeps a
// FIFO of that name from blocking the open.
bool ReadWholeFile(const std::string& FileName, std::string& Text) {
  Text.clear();
  int Fd = open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // A missing file counts as read, with empty Text, so UpdateFile may create it.
  if (Fd < 0) return errno == ENOENT;
  struct stat St;
  bool Whole = fstat(Fd, &St) == 0 && S_ISREG(St.st_mode);
  char Buf[4096];
  while (Whole) {
    ssize_t N = read(Fd, Buf, sizeof(Buf));
    // A read interrupted by a signal is retried rather than taken as a failure.
    if (N < 0 && errno == EINTR) continue;
    if (N == 0) break;
    if (N < 0) {
      Whole = false;
    } else {
      Text.append(Buf, static_cast<std::size_t>(N));
    }
  }
  close(Fd);
  if (!Whole) Text.clear();
  return Whole;
}

}  // namespace

TIniFile::TIniFile(const std::string& FileName) : FileName(FileName) {
  std::string Text;
  ReadWhole = ReadWholeFile(FileName, Text);
  ByteOrderMark = Text.starts_with(Utf8ByteOrderMark);
  if (ByteOrderMark) Text.erase(0, Utf8ByteOrderMark.size());
  Lines = SplitLines(Text);
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Key,
                                 const std::string& Default) const {
  bool InSection = false;
  std::string Name, EntryKey, Value;
  for (const std::string& Line : Lines) {
    if (ParseSection(Line, Name)) {
      // Only the first section of a name counts.
      if (InSection) break;
      InSection = SameName(Name, Section);
    } else if (InSection && ParseEntry(Line, EntryKey, Value) && SameName(EntryKey, Key)) {
      return Value;
    }
  }
  return Default;
}

int32_t TIniFile::ReadInteger(const std::string& Section, const std::string& Key,
                              int32_t Default) const {
  int32_t Value;
  return ParseDecimal(ReadString(Section, Key, ""), Value) ? Value : Default;
}

bool TIniFile::ReadBool(const std::string& Section, const std::string& Key, bool Default) const {
  std::string Value = ReadString(Section, Key, "");
  // Only the first character counts: "10" reads true, "yes" reads false.
  return Value.empty() ? Default : Value[0] == '1';
}

void TIniFile::SetString(const std::string& Section, const std::string& Key,
                          const std::string& Value) {
  const std::string Text = DropLineBreaks(Value);
  std::size_t Header = NoLine;
  std::size_t LastEntry = NoLine;
  std::size_t Found = NoLine;
  std::string Name, EntryKey, EntryValue;
  for (std::size_t I = 0; I < Lines.size() && Found == NoLine; ++I) {
    if (ParseSection(Lines[I], Name)) {
      // The search ends at the header after the matching section, so a later section of the same
      // name is never edited, just as ReadString never reads it.
      if (Header != NoLine) break;
      // LastEntry starts at the header, so a key added to an empty section lands right after it.
      if (SameName(Name, Section)) Header = LastEntry = I;
    } else if (Header != NoLine && ParseEntry(Lines[I], EntryKey, EntryValue)) {
      LastEntry = I;
      if (SameName(EntryKey, Key)) Found = I;
    }
  }

  if (Found != NoLine) {
    // The line is rebuilt from the trimmed key, so its indentation and the blanks around "=" are
    // lost, but the key's letter case stays.
    Lines[Found] = EntryKey + "=" + Text;
  } else if (Header != NoLine) {
    // The key is inserted after the section's last entry, so blank or comment lines after that
    // entry stay below it.
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(LastEntry) + 1, Key + "=" + Text);
  } else {
    // A blank line separates the new section from earlier non-blank text.
    if (!Lines.empty() && !Trim(Lines.back()).empty()) Lines.push_back("");
    Lines.push_back("[" + Section + "]");
    Lines.push_back(Key + "=" + Text);
  }
}

void TIniFile::SetInteger(const std::string& Section, const std::string& Key, int32_t Value) {
  SetString(Section, Key, std::to_string(Value));
}

void TIniFile::SetBool(const std::string& Section, const std::string& Key, bool Value) {
  SetString(Section, Key, Value ? "1" : "0");
}

bool TIniFile::UpdateFile() const {
  // Written from what was read, the file would lose every key it holds.
  if (!ReadWhole) return false;
  std::string Whole(ByteOrderMark ? Utf8ByteOrderMark : "");
  // Every line gets "\n", so a file read with "\r\n" is written with "\n".
  for (const std::string& Line : Lines) Whole += Line + "\n";
  return zFileIO::WriteFileReplacing(FileName, Whole);
}

}  // namespace zIniFile
