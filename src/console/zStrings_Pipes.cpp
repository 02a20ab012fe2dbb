// Text with pipe codes, for zStrings.
#include "zStrings.h"

#include <algorithm>

namespace zStrings {

namespace {

constexpr char PipeChar = '|';
// The half blocks around a button's hot letter.
constexpr char LeftHalfBlock = '\xDD';
constexpr char RightHalfBlock = '\xDE';

// True when a code starts at I: a "|" with two characters after it.
bool StartsCode(const std::string& S, std::size_t I) { return S[I] == PipeChar && I + 2 < S.size(); }

// The codes the terminal writer takes as colours: "00" and 1 to 23.
bool IsColorCode(const std::string& Code) {
  const int32_t N = StrToLong(Code);
  return Code == "00" || (N >= 1 && N <= 23);
}

}  // namespace

uint8_t VisibleLength(const std::string& S) {
  std::size_t Length = 0;
  for (std::size_t I = 0; I < S.size(); ++I) {
    if (StartsCode(S, I)) {
      I += 2;
    } else {
      ++Length;
    }
  }
  return static_cast<uint8_t>(std::min<std::size_t>(Length, UINT8_MAX));
}

uint8_t CodedWidth(const std::string& S, uint8_t Width) {
  return static_cast<uint8_t>(Width + S.size() - VisibleLength(S));
}

std::string RemovePipeCodes(const std::string& S) {
  std::string Result;
  for (std::size_t I = 0; I < S.size(); ++I) {
    if (S[I] == PipeChar) {
      I += 2;
    } else {
      Result += S[I];
    }
  }
  return Result;
}

std::string StripColorCodes(const std::string& S) {
  std::string Result;
  for (std::size_t I = 0; I < S.size(); ++I) {
    if (StartsCode(S, I)) {
      const std::string Code = S.substr(I + 1, 2);
      if (!IsColorCode(Code)) Result += PipeChar + Code;
      I += 2;
    } else {
      Result += S[I];
    }
  }
  return Result;
}

std::string ColorToPipe(uint8_t Color) {
  if (Color > 15) return "|07";
  return PipeChar + TwoDigits(Color);
}

std::string MakeButton(const std::string& S) {
  const std::string HotLetter = S.substr(0, 1);
  const std::string Rest = S.empty() ? std::string() : S.substr(1);
  return Cut255("|00|23" + (LeftHalfBlock + HotLetter) + RightHalfBlock + "|07|16" + Rest);
}

}  // namespace zStrings
