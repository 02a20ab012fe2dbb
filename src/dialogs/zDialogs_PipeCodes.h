// The reference of Mystic BBS pipe codes: a list of categories, then the
// codes of the one chosen with their descriptions. The picker only offers
// the text of a code; nothing here interprets one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zDialogs {

// One line of a code list: the text shown and the text the picker returns.
struct TPipeCodeItem {
  std::string Shown;
  std::string Code;
};

// The categories, in list order; category N (1-based) is element N - 1.
constexpr uint8_t PipeCodeCategoryCount = 5;
constexpr uint8_t pcColors = 1;
constexpr uint8_t pcBoxes = 2;
constexpr uint8_t pcUser = 3;
constexpr uint8_t pcBBS = 4;
constexpr uint8_t pcVarious = 5;

const std::vector<std::string>& PipeCodeCategories();

// The codes of Category (1-5), in list order; an empty list for any other.
const std::vector<TPipeCodeItem>& PipeCodeItems(uint8_t Category);

// Runs the two lists and returns the chosen code's text, or '' when the
// user leaves either list with Esc. The screen is put back as it was.
std::string SelectPipeCode();

}  // namespace zDialogs
