// Number conversions of zStrings.
#include "zStrings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

namespace zStrings {

namespace {

constexpr char HexDigits[] = "0123456789abcdef";

// SizeText's first unit boundary, and the step from one unit to the next.
constexpr int32_t SizeUnit = 1000;
constexpr int32_t SizeStep = 1000;
// SizeText's columns for the number, before the unit letter.
constexpr uint8_t SizeColumns = 5;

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

// Value to hand to printf for Decimals places. printf rounds an exact half
// to even; moved one step away from zero, a half rounds away from zero
// instead (2.5 gives 3). Value is exactly halfway between two texts when
// Value times 2 to the power Decimals + 1 is an odd integer.
double HalvesAwayFromZero(double Value, uint8_t Decimals) {
  const double Scaled = std::ldexp(Value, Decimals + 1);
  if (!std::isfinite(Scaled) || std::fabs(std::fmod(Scaled, 2.0)) != 1.0) return Value;
  const double Infinity = std::numeric_limits<double>::infinity();
  return std::nextafter(Value, Value < 0 ? -Infinity : Infinity);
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

int32_t StrToLongDef(const std::string& S, [[maybe_unused]] int32_t Default) { return StrToLong(S); }

std::string LongToStr(int32_t N) { return std::to_string(N); }

std::string TwoDigits(int32_t N) {
  const std::string Text = LongToStr(N);
  return Text.size() == 1 ? "0" + Text : Text.substr(0, 2);
}

std::string FormatThousands(int32_t N) {
  const int64_t Magnitude = N < 0 ? -static_cast<int64_t>(N) : N;
  const std::string Digits = std::to_string(Magnitude);
  std::string Result = N < 0 ? "-" : "";
  for (std::size_t I = 0; I < Digits.size(); ++I) {
    if (I > 0 && (Digits.size() - I) % 3 == 0) Result += ',';
    Result += Digits[I];
  }
  return Result;
}

std::string ByteToHex(uint8_t B) { return {HexDigits[B / 16], HexDigits[B % 16]}; }

std::string LongToHex(uint32_t Value, uint8_t Digits) {
  std::string Result(Digits, '0');
  uint32_t Rest = Value;
  for (std::size_t I = Digits; I > 0; --I) {
    Result[I - 1] = HexDigits[Rest % 16];
    Rest /= 16;
  }
  return Result;
}

std::string RealToStr(double Value, uint8_t Decimals) {
  const double Nudged = HalvesAwayFromZero(Value, Decimals);
  const int Length = std::snprintf(nullptr, 0, "%10.*f", Decimals, Nudged);
  if (Length <= 0) return std::string();
  std::string Result(static_cast<std::size_t>(Length) + 1, '\0');
  std::snprintf(Result.data(), Result.size(), "%10.*f", Decimals, Nudged);
  Result.resize(static_cast<std::size_t>(Length));
  return Cut255(Result);
}

std::string SizeText(int32_t Size) {
  if (Size <= SizeUnit) return PadLeft(LongToStr(Size), SizeColumns, ' ') + 'b';
  int64_t Divisor = SizeUnit;
  char Unit = 'K';
  for (const char Larger : {'M', 'G'}) {
    if (Size <= Divisor * SizeStep) break;
    Divisor *= SizeStep;
    Unit = Larger;
  }
  const std::string Number = StripLeft(RealToStr(static_cast<double>(Size) / Divisor, 0), ' ');
  return PadLeft(Number, SizeColumns, ' ') + Unit;
}

std::string YesNo(bool B) { return B ? "Yes" : "No "; }

std::string CharsToStr(const void* Buf, uint8_t Len) {
  const char* Bytes = static_cast<const char*>(Buf);
  std::string Result;
  for (std::size_t I = 0; I < Len && Bytes[I] != '\0'; ++I) Result += Bytes[I];
  return Result;
}

}  // namespace zStrings
