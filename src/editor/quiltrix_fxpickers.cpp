#include "quiltrix_fxpickers.h"

#include <algorithm>

#include "quiltrix_effects.h"
#include "quiltrix_fxeditors.h"
#include "quiltrix_fxpresets.h"
#include "quiltrix_menus.h"
#include "quiltrix_settings.h"
#include "quiltrix_state.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zFieldInput_Console.h"
#include "zIniFile.h"
#include "zMenuBox.h"
#include "zStrings.h"

namespace quiltrix {

using zIniFile::TIniFile;
using zMenuBox::TMenuList;
using zStrings::LongToStr;

namespace {

constexpr char KeyEsc = 27;
constexpr uint8_t ItemAttr = 7;
constexpr uint8_t BarAttr = 0x70;

// The pickers: the list on the left, the preview box on the right, one
// preview row per preset from row PreviewTop + 1.
constexpr uint8_t ListX1 = 8, ListY1 = 7, ListX2 = 30, ListY2 = 18;
constexpr uint8_t PreviewX1 = 36, PreviewY1 = 7, PreviewX2 = 60, PreviewY2 = 18;
constexpr uint8_t PreviewTop = PreviewY1;
constexpr uint8_t PreviewTitleAttr = 11;
constexpr uint8_t PreviewAttr = 7;
// FadeFX: each list from column 40 up to the box's right edge.
constexpr uint8_t FadePreviewX = 40;
constexpr uint8_t FadePreviewWidth = PreviewX2 - FadePreviewX;  // 20 = 59 - 40 + 1
// CaseFX: "AA", "aa", "88" and "##" side by side from column 44.
constexpr uint8_t CasePreviewX = 44;
constexpr const char* CaseSamples[CaseFxListCount] = {"AA", "aa", "88", "##"};

// The list of ChooseCaseFx.
constexpr uint8_t ChooseX1 = 30, ChooseY1 = 8, ChooseX2 = 49, ChooseY2 = 19;

void StyleList(TMenuList& List, const std::string& Title) {
  zMenuBox::ApplyBoxStyle(List.Box);
  List.Box.Title = Title;
  List.ScrollBar = false;
  List.BarAttr = BarAttr;
  List.ListAttr = ItemAttr;
}

void OpenPreviewBox(uint8_t TitleX) {
  OpenDialogBox(PreviewX1, PreviewY1, PreviewX2, PreviewY2);
  zConsole::WriteXY(TitleX, PreviewTop, PreviewTitleAttr, " Preview ");
}

// The list opened and closed: the number chosen, 0 on Esc.
uint8_t RunList(TMenuList& List) {
  List.Open(ListX1, ListY1, ListX2, ListY2);
  List.Close();
  return List.ExitKey == KeyEsc ? 0 : static_cast<uint8_t>(List.Current);
}

// A list with only its colour codes rendered: a "|CL" or "|PA" shows as it
// stands, and the text stops at the preview box's edge.
void WriteFadePreview(uint8_t Y, const std::string& List) {
  const std::string Text = FadePreviewText(List);
  const std::size_t Shown = zStrings::StripColorCodes(Text).size();
  zFieldInput::WriteColorCoded(FadePreviewX, Y, PreviewAttr,
                               static_cast<int32_t>(std::min<std::size_t>(Shown, FadePreviewWidth)),
                               Text);
}

// Pick, which draws a picker and runs it, with the screen and the cursor
// put back afterwards.
uint8_t KeepingScreen(uint8_t (*Pick)()) {
  const uint8_t X = zConsole::WhereX();
  const uint8_t Y = zConsole::WhereY();
  zConsole::SaveScreen(ScratchImage);
  const uint8_t Chosen = Pick();
  zConsole::RestoreScreen(ScratchImage);
  zConsole::GotoXY(X, Y);
  return Chosen;
}

uint8_t PickFadeFx() {
  TMenuList List;
  StyleList(List, " Font FX Select ");
  OpenPreviewBox(38);
  const TIniFile Ini(SettingsFileName);
  for (uint8_t I = 1; I <= FxPresetCount; ++I) {
    const std::string Colours = ReadFxValue(Ini, FadeFxSection, LongToStr(I));
    List.Add(" " + LongToStr(I) + " " + zDialogs::ShowableName(Colours), zMenuBox::TagNone);
    WriteFadePreview(static_cast<uint8_t>(PreviewTop + I), Colours);
  }
  return RunList(List);
}

uint8_t PickCaseFx() {
  TMenuList List;
  StyleList(List, " Case FX Select ");
  OpenPreviewBox(43);
  const TIniFile Ini(SettingsFileName);
  for (uint8_t I = 1; I <= FxPresetCount; ++I) {
    List.Add(" CaseFX No " + LongToStr(I), zMenuBox::TagNone);
    const std::string Section = CaseFxSection(I);
    for (std::size_t K = 0; K < CaseFxListCount; ++K) {
      const uint8_t Attr = PipeListToAttr(ReadFxValue(Ini, Section, CaseFxKeys[K]));
      zConsole::WriteXY(static_cast<uint8_t>(CasePreviewX + 2 * K),
                        static_cast<uint8_t>(PreviewTop + I), Attr, CaseSamples[K]);
    }
  }
  return RunList(List);
}

}  // namespace

std::string FadePreviewText(const std::string& List) {
  std::string Text;
  for (char Ch : List) {
    if (Ch == '|') Text += '#';
    Text += Ch;
  }
  Text += '#';
  return zStrings::Cut255(Text.substr(1));
}

uint8_t SelectFadeFx() { return KeepingScreen(PickFadeFx); }

uint8_t SelectCaseFx() { return KeepingScreen(PickCaseFx); }

void ChooseCaseFx() {
  TMenuList List;
  StyleList(List, " Select ");
  for (uint8_t I = 1; I <= FxPresetCount; ++I)
    List.Add("Case FX No " + LongToStr(I), zMenuBox::TagNone);
  for (;;) {
    List.Open(ChooseX1, ChooseY1, ChooseX2, ChooseY2);
    List.Close();
    if (List.ExitKey == KeyEsc) return;
    EditCaseFx(static_cast<uint8_t>(List.Current));
  }
}

}  // namespace quiltrix
