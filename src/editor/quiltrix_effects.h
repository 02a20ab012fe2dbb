// The colour effects of typing. Colour lists are numbers separated by "|":
// below 16 a foreground, 16..23 a background 0..7. Any other number (a
// negative one, or 24 and up) is no colour: it changes neither.
#pragma once

#include <cstdint>
#include <string>

namespace quiltrix {

// Every word of List in order, the last foreground and the last background
// winning: bg * 16 + fg. An empty word reads as 0.
uint8_t PipeListToAttr(const std::string& List);

// True when a non-empty word of List is a colour number.
bool HasColour(const std::string& List);

// The number of non-empty words of a FadeFX list: what GrChar.FadeCount
// holds for it.
uint8_t FadeWordCount(const std::string& List);

// The FadeFX attribute of the next typed character K from GrChar.FadeList,
// moving GrChar.FadePos on. Only the non-empty words count, so a list
// stored with a leading "|" fades as the same list without it. A blank
// starts the fade again at the first word; once the end is reached the last
// word serves every further character. A word that is no colour is passed
// over like a background word that sets none.
uint8_t FadeAttr(char K);

// The CaseFX attribute of K: the list of GrChar.CaseNumbers for a digit,
// CaseCaps for a capital, CaseLowers for a small letter, CaseSymbols for
// everything else.
uint8_t CaseAttr(char K);

}  // namespace quiltrix
