// The workshop's state, its entry and its loop.
#include "zFontorium.h"

#include <utility>
#include <vector>

#include "zConsole.h"
#include "zFileIO.h"
#include "zFontorium_Internal.h"
#include "zTDF.h"

namespace zFontorium {

uint8_t TextX = 1;
uint8_t TextY = 3;
int16_t BlockColor = 15;
uint8_t PromptAttr = 0x70;
uint8_t HintAttr = 8;
uint8_t HelpLeft = 3;
std::string FontoriumDir;

std::string WorkFile;
int16_t WorkIndex = 1;
std::string SampleText;
bool KeepScreen = false;
bool LeaveWorkshop = false;
std::string SaveDir;
m_Types::TConsoleImageRec WorkImage{};
bool UsedColors[16] = {};

namespace {

const std::string FirstSample = "adf1";

// The font state of the caller, taken at entry.
struct TFontState {
  uint8_t FontCount = 0;
  uint8_t CurrentFont = 1;
  zTDF::TFontHeader CurrentHeader{};
  zTDF::TTDFont FileHeader{};
  std::string FontFileName;
  std::vector<zTDF::TFontRecord> Fonts;
  zTDF::TFontChar LastGlyphSize{};
  std::string GlyphList;
};

TFontState TakeFontState() {
  return {zTDF::FontCount,    zTDF::CurrentFont, zTDF::CurrentHeader, zTDF::FileHeader,
          zTDF::FontFileName, zTDF::Fonts,       zTDF::LastGlyphSize, zTDF::GlyphList};
}

void PutFontState(TFontState State) {
  zTDF::FontCount = State.FontCount;
  zTDF::CurrentFont = State.CurrentFont;
  zTDF::CurrentHeader = State.CurrentHeader;
  zTDF::FileHeader = State.FileHeader;
  zTDF::FontFileName = std::move(State.FontFileName);
  zTDF::Fonts = std::move(State.Fonts);
  zTDF::LastGlyphSize = State.LastGlyphSize;
  zTDF::GlyphList = std::move(State.GlyphList);
}

// The caller's font read again, so that changes made here show; the state
// from the entry when there is none or it cannot be read.
void RestoreCallersFont(TFontState Before, const std::string& FontFile, uint8_t FontIndex) {
  if (!FontFile.empty() && zTDF::LoadFontFile(FontFile) && zTDF::SelectFont(FontIndex)) return;
  PutFontState(std::move(Before));
}

// Asks for files until one loads; False when the user leaves the browser.
bool LoadFirstFile() {
  for (;;) {
    const std::string File = FontoriumOpenFile(" Load Font ", FontoriumDir, "*.tdf");
    if (File.empty()) return false;
    if (zTDF::LoadFontFile(File)) {
      WorkFile = File;
      return true;
    }
    ShowError("Font Loading Error");
  }
}

void KeepInRange() {
  if (WorkIndex > zTDF::FontCount) WorkIndex = 1;
  if (WorkIndex < 1) WorkIndex = zTDF::FontCount;
  if (BlockColor > 15) BlockColor = 1;
  if (BlockColor < 1) BlockColor = 15;
}

bool RunLoop() {
  bool Chosen = false;
  while (!LeaveWorkshop) {
    DrawWorkshop();
    const zToolKeys::TWholeKey Key = zToolKeys::ReadWholeKey();
    KeepScreen = false;
    RunWorkshopKey(Key, Chosen);
    KeepInRange();
  }
  return Chosen;
}

}  // namespace

void ResetFontoriumState() {
  TextX = 1;
  TextY = 3;
  BlockColor = 15;
  PromptAttr = 0x70;
  HintAttr = 8;
  HelpLeft = 3;
  FontoriumDir.clear();
  WorkFile.clear();
  WorkIndex = 1;
  SampleText.clear();
  KeepScreen = false;
  LeaveWorkshop = false;
  SaveDir.clear();
  WorkImage = {};
  ClearUsedColors();
}

bool FontoriumMain(std::string& FontFile, uint8_t& FontIndex) {
  TFontState Before = TakeFontState();
  // The sample lettering is not the caller's last glyph, which its
  // Backspace rubs out.
  const zTDF::TFontChar CallersLastGlyph = zTDF::LastGlyphSize;
  LeaveWorkshop = false;
  SaveDir = zFileIO::CurrentDir();

  bool Chosen = false;
  if (LoadFirstFile()) {
    WorkIndex = zTDF::CurrentFont;
    SampleText = FirstSample;
    KeepScreen = false;
    Chosen = RunLoop();
  }

  if (Chosen) {
    FontFile = WorkFile;
    FontIndex = zTDF::CurrentFont;
  } else {
    RestoreCallersFont(std::move(Before), FontFile, FontIndex);
  }
  zTDF::LastGlyphSize = CallersLastGlyph;
  zConsole::SetTextAttr(7);
  zConsole::ClearScreen();
  return Chosen;
}

}  // namespace zFontorium
