/*
 * Reads FadeFX and CaseFX presets from the settings file and, when a preset holds a colour, copies
 * it into GrChar and sets WriteFx. ReadFxPreset builds a TIniFile from SettingsFileName on each
 * call, so taking a CaseFX preset does so four times.
 */
#include "quiltrix_fxpresets.h"

#include "quiltrix_effects.h"
#include "quiltrix_settings.h"
#include "quiltrix_state.h"
#include "zIniFile.h"
#include "zStrings.h"

namespace quiltrix {

using zIniFile::TIniFile;

const char* const FadeFxSection = "FontFx";
const std::array<const char*, CaseFxListCount> CaseFxKeys = {"Capitals", "Lowers", "Numbers",
                                                             "Symbols"};

std::string CaseFxSection(uint8_t N) { return "CaseFx" + zStrings::LongToStr(N); }

std::string ReadFxValue(const TIniFile& Ini, const std::string& Section, const std::string& Key) {
  return zStrings::Cut255(Ini.ReadString(Section, Key, ""));
}

std::string ReadFxPreset(const std::string& Section, const std::string& Key) {
  const TIniFile Ini(SettingsFileName);
  return ReadFxValue(Ini, Section, Key);
}

bool TakeFadeFx(uint8_t N) {
  const std::string List = ReadFxPreset(FadeFxSection, zStrings::LongToStr(N));
  // Checked before any field is set, so a rejected preset changes nothing.
  if (!HasColour(List)) return false;
  GrChar.FadeNo = N;
  GrChar.FadeList = List;
  GrChar.FadeCount = FadeWordCount(List);
  // Fading starts again at the list's first word.
  GrChar.FadePos = 1;
  WriteFx = fxFade;
  return true;
}

bool TakeCaseFx(uint8_t N) {
  const std::string Section = CaseFxSection(N);
  std::array<std::string, CaseFxListCount> Lists;
  bool Any = false;
  // All four lists are read before any is taken: one list with a colour is enough, and the others
  // are copied even when empty.
  for (std::size_t I = 0; I < CaseFxListCount; ++I) {
    Lists[I] = ReadFxPreset(Section, CaseFxKeys[I]);
    Any = Any || HasColour(Lists[I]);
  }
  if (!Any) return false;
  GrChar.CaseNo = N;
  // The lists follow the order of CaseFxKeys: Capitals, Lowers, Numbers, Symbols.
  GrChar.CaseCaps = Lists[0];
  GrChar.CaseLowers = Lists[1];
  GrChar.CaseNumbers = Lists[2];
  GrChar.CaseSymbols = Lists[3];
  WriteFx = fxCase;
  return true;
}

}  // namespace quiltrix
