// Separator lists and marked text of zStrings.
#include "zStrings.h"

#include <algorithm>

namespace zStrings {

namespace {

// Index of the first non-blank at or after From; S.size() when none.
std::size_t SkipBlanks(const std::string& S, std::size_t From) {
  const std::size_t Index = S.find_first_not_of(' ', From);
  return Index == std::string::npos ? S.size() : Index;
}

// Counts and positions above 255 are reported as 255.
uint8_t CappedByte(std::size_t N) { return static_cast<uint8_t>(std::min<std::size_t>(N, UINT8_MAX)); }

}  // namespace

uint8_t WordCount(const std::string& S, char Sep) {
  std::size_t Count = 0;
  if (Sep == ' ') {
    // Every run of non-blanks is a word; blanks at the end add none.
    for (std::size_t I = 0; I < S.size(); ++I) {
      // Runs of blanks count as one separator, so "  a  b " holds 2 words.
      if (S[I] != ' ' && (I == 0 || S[I - 1] == ' ')) ++Count;
    }
  } else if (!S.empty()) {
    // With any other separator, empty fields count too: "a,,b" holds 3 and an empty S holds 0.
    Count = 1 + std::count(S.begin(), S.end(), Sep);
  }
  return CappedByte(Count);
}

std::string GetWord(uint8_t N, const std::string& S, char Sep) {
  // N of 0 or 1 gives the first word. With blanks, GetWord(2, "  a   b", ' ') skips every run and
  // gives "b". With other separators empty fields are kept, so GetWord(2, "a,,b", ',') gives "".
  std::size_t Start = Sep == ' ' ? SkipBlanks(S, 0) : 0;
  for (int Word = 1; Word < N; ++Word) {
    const std::size_t End = S.find(Sep, Start);
    if (End == std::string::npos) return std::string();
    Start = Sep == ' ' ? SkipBlanks(S, End + 1) : End + 1;
  }
  const std::size_t End = S.find(Sep, Start);
  return S.substr(Start, End == std::string::npos ? std::string::npos : End - Start);
}

uint8_t WordPosition(uint8_t N, const std::string& S, char Sep) {
  std::size_t Start = 0;
  for (int Word = 1; Word < N; ++Word) {
    const std::size_t End = S.find(Sep, Start);
    if (End == std::string::npos) break;
    // Every run of Sep is skipped here, whatever the separator, so "a,,b" puts word 2 at position
    // 4. When fewer than N words exist, the loop stops at the last one found.
    const std::size_t Next = S.find_first_not_of(Sep, End);
    Start = Next == std::string::npos ? S.size() : Next;
  }
  return CappedByte(Start + 1);
}

std::string TextBetween(const std::string& S, const std::string& StartMark, const std::string& EndMark) {
  const std::string NotFound = "not found";
  if (StartMark.empty() || EndMark.empty()) return NotFound;
  // Both marks are searched from the start of S independently. An EndMark found before the text
  // after StartMark gives an empty string; "[x]" with "[" and "]" gives "x".
  const std::size_t Start = S.find(StartMark);
  const std::size_t End = S.find(EndMark);
  if (Start == std::string::npos || End == std::string::npos) return NotFound;
  const std::size_t After = Start + StartMark.size();
  if (End < After) return std::string();
  return S.substr(After, End - After);
}

}  // namespace zStrings
