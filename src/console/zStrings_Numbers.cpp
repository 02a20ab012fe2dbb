// Number conversions of zStrings.
#include "zStrings.h"

#include <algorithm>
#include <string_view>

namespace zStrings {

namespace {

// The value of digit C in Base, or -1 when C is not one of its digits.
int DigitValue(unsigned char C, int Base) {
  int Value = -1;
  if (C >= '0' && C <= '9') {
    Value = C - '0';
  } else if (C >= 'a' && C <= 'f') {
    Value = C - 'a' + 10;
  } else if (C >= 'A' && C <= 'F') {
    Value = C - 'A' + 10;
  }
  return Value < Base ? Value : -1;
}

}  // namespace

int32_t StrToLong(const std::string& S) {
  // A #0 byte ends the text early.
  const std::string_view Text(S.data(), std::min(S.find('\0'), S.size()));
  std::size_t I = 0;
  while (I < Text.size() && (Text[I] == ' ' || Text[I] == '\t')) ++I;

  bool Negative = false;
  if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) {
    Negative = Text[I] == '-';
    ++I;
  }

  int Base = 10;
  if (I < Text.size()) {
    const char C = Text[I];
    if (C == '$' || C == 'x' || C == 'X') {
      Base = 16;
      I += 1;
    } else if (C == '0' && I + 1 < Text.size() && (Text[I + 1] == 'x' || Text[I + 1] == 'X')) {
      Base = 16;
      I += 2;
    } else if (C == '%') {
      Base = 2;
      I += 1;
    } else if (C == '&') {
      Base = 8;
      I += 1;
    }
  }
  // Nothing at all, or nothing after the sign or the prefix.
  if (I == Text.size()) return 0;

  // Decimal stays within LongInt; the other bases spell a 32-bit pattern.
  const uint64_t Limit = Base != 10 ? 0xFFFFFFFFu : (Negative ? 2147483648u : 2147483647u);
  uint64_t Value = 0;
  for (; I < Text.size(); ++I) {
    const int Digit = DigitValue(static_cast<unsigned char>(Text[I]), Base);
    if (Digit < 0) return 0;
    Value = Value * Base + Digit;
    if (Value > Limit) return 0;
  }
  uint32_t Pattern = static_cast<uint32_t>(Value);
  if (Negative) Pattern = 0u - Pattern;
  return static_cast<int32_t>(Pattern);
}

}  // namespace zStrings
