#include "quiltrix_effects.h"

#include <optional>

#include "quiltrix_state.h"
#include "zStrings.h"

namespace quiltrix {

using namespace zStrings;

namespace {

constexpr char ListSep = '|';
constexpr int32_t FirstBackground = 16;
constexpr int32_t LastColour = 23;  // background 7

using TColour = std::optional<int32_t>;

// Word as a colour number, 0..23; any other number is no colour.
TColour ColourOf(const std::string& Word) {
  const int32_t V = StrToLong(Word);
  if (V < 0 || V > LastColour) return std::nullopt;
  return V;
}

// Pre: Background 0..7, Foreground 0..15.
uint8_t MakeAttr(int32_t Background, int32_t Foreground) {
  return static_cast<uint8_t>(Background * 16 + Foreground);
}

// Word N (1-based; 0 counts as 1) among the non-empty words of List, as a
// colour; 0 beyond the last.
TColour FadeWord(uint8_t N, const std::string& List) {
  if (N == 0) N = 1;
  const uint8_t Words = WordCount(List, ListSep);
  uint8_t Seen = 0;
  for (int I = 1; I <= Words; ++I) {
    const std::string Word = GetWord(static_cast<uint8_t>(I), List, ListSep);
    if (Word.empty()) continue;
    if (++Seen == N) return ColourOf(Word);
  }
  return 0;
}

}  // namespace

uint8_t PipeListToAttr(const std::string& List) {
  int32_t Foreground = 0;
  int32_t Background = 0;
  const uint8_t Words = WordCount(List, ListSep);
  for (int I = 1; I <= Words; ++I) {
    const TColour V = ColourOf(GetWord(static_cast<uint8_t>(I), List, ListSep));
    if (!V) continue;
    if (*V >= FirstBackground)
      Background = *V - FirstBackground;
    else
      Foreground = *V;
  }
  return MakeAttr(Background, Foreground);
}

bool HasColour(const std::string& List) {
  const uint8_t Words = WordCount(List, ListSep);
  for (int I = 1; I <= Words; ++I) {
    const std::string Word = GetWord(static_cast<uint8_t>(I), List, ListSep);
    if (!Word.empty() && ColourOf(Word)) return true;
  }
  return false;
}

uint8_t FadeWordCount(const std::string& List) {
  const uint8_t Words = WordCount(List, ListSep);
  uint8_t Count = 0;
  for (int I = 1; I <= Words; ++I)
    if (!GetWord(static_cast<uint8_t>(I), List, ListSep).empty()) ++Count;
  return Count;
}

uint8_t FadeAttr(char K) {
  int32_t Foreground = 0;
  int32_t Background = 0;
  if (K == ' ') GrChar.FadePos = 1;
  // Each pass takes one word; a background word, or one that is no colour,
  // goes on to the next word unless the list has ended.
  for (;;) {
    const TColour V = FadeWord(GrChar.FadePos, GrChar.FadeList);
    ++GrChar.FadePos;
    const bool AtEnd = GrChar.FadePos >= GrChar.FadeCount;
    if (AtEnd) GrChar.FadePos = GrChar.FadeCount;
    if (V && *V < FirstBackground) {
      Foreground = *V;
      break;
    }
    if (V) Background = *V - FirstBackground;
    if (AtEnd) break;
  }
  return MakeAttr(Background, Foreground);
}

uint8_t CaseAttr(char K) {
  if (K >= '0' && K <= '9') return PipeListToAttr(GrChar.CaseNumbers);
  if (K >= 'A' && K <= 'Z') return PipeListToAttr(GrChar.CaseCaps);
  if (K >= 'a' && K <= 'z') return PipeListToAttr(GrChar.CaseLowers);
  return PipeListToAttr(GrChar.CaseSymbols);
}

}  // namespace quiltrix
