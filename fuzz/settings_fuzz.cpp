// Arbitrary text as quiltrix.ini: the settings read, written back and read
// again to the same values; the font directory of the file beside the
// program; and the ten FadeFX and ten CaseFX presets, each taken over and
// typed with, and both pickers drawn with their previews.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_console.h"
#include "fuzz_file.h"
#include "quiltrix_charsets.h"
#include "quiltrix_effects.h"
#include "quiltrix_fxpickers.h"
#include "quiltrix_fxpresets.h"
#include "quiltrix_settings.h"
#include "quiltrix_state.h"

namespace {

using namespace quiltrix;

void WriteSettingsFile(const uint8_t* Data, std::size_t Size) {
  fuzz_file::TInWorkDir::Put(SettingsFileName, Data, Size);
}

// What the file keeps of a text value: its line breaks are dropped when it
// is written, and blanks around it when it is read.
std::string Kept(const std::string& Value) {
  std::string Text;
  for (char Ch : Value)
    if (Ch != '\r' && Ch != '\n') Text += Ch;
  const std::size_t First = Text.find_first_not_of(" \t");
  if (First == std::string::npos) return "";
  return Text.substr(First, Text.find_last_not_of(" \t") - First + 1);
}

// B was read from the file that A was written to.
bool SameSettings(const TSettings& A, const TGrChar& GA, const TSettings& B, const TGrChar& GB) {
  return Kept(A.Title) == B.Title && Kept(A.Artist) == B.Artist && Kept(A.Group) == B.Group &&
         A.UseSauce == B.UseSauce && A.PgKeys == B.PgKeys && A.CharSet == B.CharSet &&
         A.TransChar == B.TransChar && A.TransAttr == B.TransAttr &&
         Kept(A.TabRuler) == B.TabRuler && GA.Tabs == GB.Tabs && GA.CharSet == GB.CharSet;
}

void CheckSettings() {
  if (GrChar.CharSet < 1 || GrChar.CharSet > CharSetCount) std::abort();
  if (Settings.Title.size() > 40 || Settings.Artist.size() > 30 || Settings.Group.size() > 30 ||
      Settings.TabRuler.size() > TabRulerLength)
    std::abort();
}

void TypeWithEveryPreset() {
  for (uint8_t N = 1; N <= FxPresetCount; ++N) {
    if (TakeFadeFx(N)) {
      for (char K : std::string("ab cdefgh")) FadeAttr(K);
      if (GrChar.FadePos < 1 || GrChar.FadePos > GrChar.FadeCount) std::abort();
    }
    if (TakeCaseFx(N))
      for (char K : std::string("Az9-")) CaseAttr(K);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  const fuzz_file::TInWorkDir Here;
  fuzz_console::Console();
  fuzz_console::Start();
  ResetEditorState();
  WriteSettingsFile(Data, Size);

  LoadSettings();
  CheckSettings();
  const TSettings Loaded = Settings;
  const TGrChar LoadedChar = GrChar;
  if (!SaveSettings()) std::abort();
  ResetEditorState();
  LoadSettings();
  if (!SameSettings(Loaded, LoadedChar, Settings, GrChar)) std::abort();

  WriteSettingsFile(Data, Size);
  if (ReadFontDir(".", "start").empty()) std::abort();
  TypeWithEveryPreset();
  fuzz_console::Keys("\r\r");
  if (SelectFadeFx() != 1 || SelectCaseFx() != 1) std::abort();
  return 0;
}
