// The FadeFX and CaseFX presets of the settings file, and how a chosen one
// becomes the drawing state. Section "FontFx" holds the ten FadeFX colour
// lists under the keys "1" .. "10"; sections "CaseFx1" .. "CaseFx10" hold
// one CaseFX preset each, a list under each of the keys of CaseFxKeys.
// Section and key names match whatever their case. An absent key reads as
// the empty list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zIniFile {
class TIniFile;
}

namespace quiltrix {

constexpr uint8_t FxPresetCount = 10;

extern const char* const FadeFxSection;
// "CaseFx" and N in decimal.
std::string CaseFxSection(uint8_t N);
// The lists of a CaseFX preset: capitals, small letters, digits, the rest.
constexpr std::size_t CaseFxListCount = 4;
extern const std::array<const char*, CaseFxListCount> CaseFxKeys;

// The value of Key in Section of the settings file, '' when absent; at
// most 255 characters.
std::string ReadFxPreset(const std::string& Section, const std::string& Key);
// The same from a file already read.
std::string ReadFxValue(const zIniFile::TIniFile& Ini, const std::string& Section,
                        const std::string& Key);

// FadeFX preset N taken into GrChar (FadeNo, FadeList, FadeCount its
// non-empty words, FadePos 1) with WriteFx fxFade, when it holds at least
// one colour number. False, and nothing changed, for a preset that holds
// none (an empty one, or one of numbers outside 0..23 only).
bool TakeFadeFx(uint8_t N);

// CaseFX preset N taken into GrChar (CaseNo and the four lists) with
// WriteFx fxCase, when one of its lists holds a colour number. False, and
// nothing changed, when none does.
bool TakeCaseFx(uint8_t N);

}  // namespace quiltrix
