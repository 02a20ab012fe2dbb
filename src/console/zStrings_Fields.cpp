// Padding, cutting and stripping of zStrings, for fixed-width fields.
#include "zStrings.h"

#include <algorithm>

namespace zStrings {

namespace {

// The width of a screen line.
constexpr std::size_t LineWidth = 80;

// The length Len asks for: none for 0 or less, never more than 255.
std::size_t FillLength(int32_t Len) {
  // Any Len of 0 or below asks for an empty field, so FillLeft and FillRight then return an empty
  // string whatever S holds. A larger Len is capped at MaxStrLen.
  if (Len <= 0) return 0;
  return std::min(static_cast<std::size_t>(Len), MaxStrLen);
}

}  // namespace

std::string RepeatChar(char Ch, uint8_t Count) { return std::string(Count, Ch); }

std::string PadRight(const std::string& S, uint8_t Len, char Ch) {
  // A longer S keeps its first Len characters, so a field never grows past Len.
  if (S.size() > Len) return S.substr(0, Len);
  return S + std::string(Len - S.size(), Ch);
}

std::string PadLeft(const std::string& S, uint8_t Len, char Ch) {
  if (S.size() >= Len) return S.substr(0, Len);
  return std::string(Len - S.size(), Ch) + S;
}

std::string PadCenter(const std::string& S, uint8_t Len, char Ch) {
  if (S.size() > Len) return S.substr(0, Len);
  // Front gets the smaller half of an odd gap. For "ab" in 7 columns the gap is 5, giving 2 fills
  // before and 3 after.
  const std::size_t Front = (Len - S.size()) / 2;
  return std::string(Front, Ch) + S + std::string(Len - S.size() - Front, Ch);
}

std::string FillLeft(const std::string& S, char Ch, int32_t Len) {
  const std::size_t Length = FillLength(Len);
  // A longer S is cut from the end, not the front: FillLeft("12345", '0', 3) gives "123", while
  // FillLeft("7", '0', 3) gives "007".
  if (S.size() >= Length) return S.substr(0, Length);
  return std::string(Length - S.size(), Ch) + S;
}

std::string FillRight(const std::string& S, char Ch, int32_t Len) {
  const std::size_t Length = FillLength(Len);
  if (S.size() >= Length) return S.substr(0, Length);
  return S + std::string(Length - S.size(), Ch);
}

std::string CenterLine(const std::string& S) {
  // A line of 80 or more characters comes back whole, not cut. The blanks go only in front, for
  // example 38 before a 3-character line.
  if (S.size() >= LineWidth) return S;
  return std::string((LineWidth - S.size()) / 2, ' ') + S;
}

// Unlike CenterLine, a line longer than 80 is cut to its first 80 characters.
std::string RightLine(const std::string& S) { return FillLeft(S, ' ', LineWidth); }

std::string IfStr(bool Cond, const std::string& A, const std::string& B) { return Cond ? A : B; }

std::string StripLeft(const std::string& S, char Ch) {
  const std::size_t First = S.find_first_not_of(Ch);
  // A string made only of Ch, or an empty one, gives an empty string.
  return First == std::string::npos ? std::string() : S.substr(First);
}

std::string StripRight(const std::string& S, char Ch) {
  const std::size_t Last = S.find_last_not_of(Ch);
  return Last == std::string::npos ? std::string() : S.substr(0, Last + 1);
}

std::string StripBoth(const std::string& S, char Ch) { return StripRight(StripLeft(S, Ch), Ch); }

std::string RemoveChar(const std::string& S, char Ch) {
  std::string Result = S;
  std::erase(Result, Ch);
  return Result;
}

std::string StripControls(const std::string& S) {
  std::string Result = S;
  // Tab, CR and LF go too; byte 127 and bytes from 128 up stay.
  std::erase_if(Result, [](char Ch) { return static_cast<unsigned char>(Ch) < 32; });
  return Result;
}

std::string CutAtLastSpace(const std::string& S) {
  const std::size_t Blank = S.rfind(' ');
  // The last blank is kept, so "ab cd" gives "ab ". Text with no blank gives an empty string.
  return Blank == std::string::npos ? std::string() : S.substr(0, Blank + 1);
}

std::string AddSlash(const std::string& Path) {
  // An empty Path gets a slash, so it becomes "/".
  if (!Path.empty() && Path.back() == '/') return Path;
  return Cut255(Path + '/');
}

std::string RemoveSlash(const std::string& Path) {
  // Only one trailing slash is removed, and "/" itself becomes empty.
  if (Path.empty() || Path.back() != '/') return Path;
  return Path.substr(0, Path.size() - 1);
}

}  // namespace zStrings
