#include "quiltrix_fxeditors.h"

#include <array>
#include <span>
#include <string>

#include "quiltrix_fxpresets.h"
#include "quiltrix_settings.h"
#include "zDialogs.h"
#include "zIniFile.h"
#include "zMenuBox.h"
#include "zMenuForm.h"
#include "zStrings.h"

namespace quiltrix {

using zIniFile::TIniFile;

namespace {

// Both forms: a label from column 13, its list from column 24 in 42 columns.
constexpr uint8_t BoxX1 = 12, BoxY1 = 7, BoxX2 = 69;
constexpr uint8_t FadeBoxY2 = 18;
constexpr uint8_t CaseBoxY2 = 12;
constexpr uint8_t LabelX = 13;
constexpr uint8_t LabelWidth = 11;
constexpr uint8_t FieldX = 24;
constexpr uint8_t FieldWidth = 42;
constexpr uint8_t ListMaxLen = 60;
constexpr uint8_t FadeTitleAttr = 15;

// One list of the form on row Y; its help line shows the list as it was read.
void AddList(zMenuForm::TMenuForm& Form, char HotKey, const std::string& Label, uint8_t Y,
             std::string& List) {
  Form.AddString(HotKey, Label, LabelX, Y, FieldX, Y, LabelWidth, FieldWidth, ListMaxLen, List,
                 List);
}

// Runs Form in Box and, after an edit and YES to "Save changes?", writes
// the lists under Keys of Section in one go; a failure is reported.
void RunAndSave(zMenuBox::TMenuBox& Box, zMenuForm::TMenuForm& Form, TIniFile& Ini,
                const std::string& Section, std::span<const std::string> Keys,
                std::span<const std::string> Lists) {
  Form.Execute();
  Box.Close();
  if (!Form.Changed || !zDialogs::InfoBox(zDialogs::ibQuestion, "Save changes?")) return;
  for (std::size_t I = 0; I < Keys.size(); ++I) Ini.SetString(Section, Keys[I], Lists[I]);
  if (!Ini.UpdateFile()) zDialogs::InfoBox(zDialogs::ibNotice, "Error Writing File!");
}

}  // namespace

void EditFadeFx() {
  TIniFile Ini(SettingsFileName);
  std::array<std::string, FxPresetCount> Keys;
  std::array<std::string, FxPresetCount> Lists;
  for (uint8_t I = 1; I <= FxPresetCount; ++I) {
    Keys[I - 1] = zStrings::LongToStr(I);
    Lists[I - 1] = ReadFxValue(Ini, FadeFxSection, Keys[I - 1]);
  }
  zMenuBox::TMenuBox Box;
  zMenuBox::ApplyBoxStyle(Box);
  Box.TitleAttr = FadeTitleAttr;
  Box.Title = " Font FX Edit ";
  zMenuForm::TMenuForm Form;
  zMenuForm::ApplyFormStyle(Form);
  Box.Open(BoxX1, BoxY1, BoxX2, FadeBoxY2);
  for (uint8_t I = 1; I <= FxPresetCount; ++I) {
    const char Digit = static_cast<char>('0' + I % 10);  // preset 10 on '0'
    AddList(Form, Digit, std::string(" FX") + Digit + " ", static_cast<uint8_t>(BoxY1 + I),
            Lists[I - 1]);
  }
  RunAndSave(Box, Form, Ini, FadeFxSection, Keys, Lists);
}

void EditCaseFx(uint8_t N) {
  TIniFile Ini(SettingsFileName);
  const std::string Section = CaseFxSection(N);
  std::array<std::string, CaseFxListCount> Keys;
  std::array<std::string, CaseFxListCount> Lists;
  for (std::size_t I = 0; I < CaseFxListCount; ++I) {
    Keys[I] = CaseFxKeys[I];
    Lists[I] = ReadFxValue(Ini, Section, Keys[I]);
  }
  zMenuBox::TMenuBox Box;
  zMenuBox::ApplyBoxStyle(Box);
  Box.Title = " Case FX Edit ";
  zMenuForm::TMenuForm Form;
  zMenuForm::ApplyFormStyle(Form);
  Box.Open(BoxX1, BoxY1, BoxX2, CaseBoxY2);
  for (std::size_t I = 0; I < CaseFxListCount; ++I)
    AddList(Form, static_cast<char>('1' + I), " " + Keys[I] + " ",
            static_cast<uint8_t>(BoxY1 + 1 + I), Lists[I]);
  RunAndSave(Box, Form, Ini, Section, Keys, Lists);
}

}  // namespace quiltrix
