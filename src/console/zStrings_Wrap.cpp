// Word wrap of zStrings.
#include "zStrings.h"

namespace zStrings {

namespace {

// What JustifyLine pads with: shows as a blank but is not one, so the
// padding never takes padding itself.
constexpr char JustifyFill = '\xFF';

}  // namespace

std::string TakeLine(std::string& S, uint8_t Width, bool Justify) {
  if (S.size() <= Width) {
    std::string Line = S;
    S.clear();
    return Line;
  }
  // Nothing fits: S stays whole.
  if (Width == 0) return std::string();
  const std::size_t Blank = S.rfind(' ', Width - 1);
  const std::size_t Taken = Blank == std::string::npos ? Width : Blank + 1;
  std::string Line = S.substr(0, Taken);
  S.erase(0, Taken);
  return Justify ? JustifyLine(Line, Width) : Line;
}

std::string JustifyLine(const std::string& Line, uint8_t Width) {
  std::string Result = StripLeft(Line, ' ');
  if (!Result.empty() && Result.back() == ' ') Result.pop_back();
  if (Result.empty() || Result.find(' ') == std::string::npos) return Result;

  // Padding starts after the first full stop, unless that ends the line,
  // and goes round the line one fill per blank until it is Width long; a
  // line already Width or longer is left as it is.
  std::size_t At = Result.find('.');
  if (At == std::string::npos || At == Result.size() - 1) At = 0;
  while (Result.size() < Width) {
    if (Result[At] == ' ') Result.insert(At + 1, 1, JustifyFill);
    At = (At + 1) % Result.size();
  }
  return Result;
}

uint8_t SplitLastWord(std::string& S, std::string& Rest, uint8_t Width) {
  Rest.clear();
  if (S.size() < Width) return 0;
  // The blank must lie in a column below Width, so at an index below Width - 1.
  if (Width < 2) return 0;
  const std::size_t Blank = S.rfind(' ', Width - 2);
  if (Blank == std::string::npos) return 0;
  Rest = S.substr(Blank + 1);
  S.erase(Blank);
  return static_cast<uint8_t>(Blank + 1);
}

}  // namespace zStrings
