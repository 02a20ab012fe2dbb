// The FadeFX and CaseFX presets of the settings file, and how a chosen one
// becomes the drawing state.
#include "quiltrix_fxpresets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorRig.h"
#include "TempDir.h"
#include "quiltrix_effects.h"
#include "quiltrix_settings.h"
#include "quiltrix_state.h"

using namespace quiltrix;

namespace {

// Each test in a fresh current directory, where the settings file lives.
class FxPresets : public ::testing::Test {
 protected:
  FxPresets() : Into(Dir.Name()) {}
  TTempDir Dir;
  TChangeDir Into;
  EditorRig Rig;
};

TEST_F(FxPresets, ShouldReadSectionsAndKeysWhateverTheirCase) {
  EXPECT_EQ(ReadFxPreset(FadeFxSection, "1"), "") << "no settings file";
  PutFile(SettingsFileName,
          "[FONTFX]\n1=|04|12|14\n10=|09\n[casefx3]\ncapitals=|12\n[Other]\n1=|01\n");
  EXPECT_EQ(ReadFxPreset(FadeFxSection, "1"), "|04|12|14");
  EXPECT_EQ(ReadFxPreset("FontFX", "10"), "|09");
  EXPECT_EQ(ReadFxPreset(FadeFxSection, "2"), "") << "an absent key";
  EXPECT_EQ(ReadFxPreset(CaseFxSection(3), CaseFxKeys[0]), "|12");
  EXPECT_EQ(ReadFxPreset(CaseFxSection(3), CaseFxKeys[1]), "");
}

TEST_F(FxPresets, ShouldTakeAFadePresetOnlyWhenItHoldsAColourWord) {
  struct {
    const char* Name;
    const char* Line;  // key 4 of the FadeFX section
    bool Taken;
    uint8_t Count;
  } const Cases[] = {
      {"stored form", "4=|04|12|14", true, 3},
      {"without a leading bar", "4=04|12", true, 2},
      {"one colour", "4=|15", true, 1},
      {"empty value", "4=", false, 0},
      {"bars only", "4=|||", false, 0},
      {"absent key", "5=|04", false, 0},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    PutFile(SettingsFileName, std::string("[FontFx]\n") + Case.Line + "\n");
    ResetEditorState();
    GrChar.FadeNo = 9;
    GrChar.FadeList = "|02";
    GrChar.FadeCount = 1;
    GrChar.FadePos = 1;
    WriteFx = fxNone;
    EXPECT_EQ(TakeFadeFx(4), Case.Taken);
    if (Case.Taken) {
      EXPECT_EQ(GrChar.FadeNo, 4);
      EXPECT_EQ(GrChar.FadeList, std::string(Case.Line).substr(2));
      EXPECT_EQ(GrChar.FadeCount, Case.Count);
      EXPECT_EQ(GrChar.FadePos, 1);
      EXPECT_EQ(WriteFx, fxFade);
    } else {
      EXPECT_EQ(GrChar.FadeNo, 9) << "nothing changes";
      EXPECT_EQ(GrChar.FadeList, "|02");
      EXPECT_EQ(GrChar.FadeCount, 1);
      EXPECT_EQ(WriteFx, fxNone);
    }
  }
}

// The count taken over and the typing's steps agree: every colour of a
// stored preset is reached and none is invisible.
TEST_F(FxPresets, ShouldGiveEachTypedLetterTheNextColourOfATakenPreset) {
  PutFile(SettingsFileName, "[FontFx]\n2=|04|12|14\n");
  ASSERT_TRUE(TakeFadeFx(2));
  Rig.Keys("abcd e");
  // A blank starts again at the first colour, and takes it itself.
  const uint8_t Expected[] = {4, 12, 14, 14, 4, 12};
  for (int X = 1; X <= 6; ++X)
    EXPECT_EQ(EditorRig::LayerCell(X, 1).Attr, Expected[X - 1]) << "column " << X;
}

TEST_F(FxPresets, ShouldTakeACasePresetUnlessAllItsListsAreEmpty) {
  struct {
    const char* Name;
    const char* File;
    bool Taken;
  } const Cases[] = {
      {"no section", "[FontFx]\n1=|04\n", false},
      {"four empty lists", "[CaseFx6]\nCapitals=\nLowers=|\nNumbers=||\nSymbols=\n", false},
      {"capitals only", "[casefx6]\ncapitals=|12\n", true},
      {"symbols only", "[CaseFx6]\nSymbols=|20|15\n", true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    PutFile(SettingsFileName, Case.File);
    ResetEditorState();
    GrChar.CaseNo = 2;
    GrChar.CaseCaps = GrChar.CaseLowers = GrChar.CaseNumbers = GrChar.CaseSymbols = "|07";
    WriteFx = fxFade;
    EXPECT_EQ(TakeCaseFx(6), Case.Taken);
    EXPECT_EQ(WriteFx, Case.Taken ? fxCase : fxFade);
    EXPECT_EQ(GrChar.CaseNo, Case.Taken ? 6 : 2);
    EXPECT_EQ(CaseAttr('-') == 7, !Case.Taken) << "the symbols list is kept only when not taken";
  }
}

// Colour numbers outside 0..23, as the settings file may hold them, are no
// colour: a preset of nothing else is not taken, and in a list with colours
// they change neither part of the attribute.
TEST_F(FxPresets, ShouldTakeNumbersOutsideTheColoursForNoColour) {
  struct {
    const char* Name;
    const char* File;
    bool Case;  // CaseFX preset 1, else FadeFX preset 1
    bool Taken;
    std::vector<int> Attrs;  // of "Aa1-" typed after taking it
  } const Cases[] = {
      {"fade of one huge number", "[FontFx]\n1=|233333333\n", false, false, {7, 7, 7, 7}},
      {"fade passing over them", "[FontFx]\n1=|233333333|20|14|-5\n", false, true,
       {0x4E, 0, 0, 0}},
      {"case lists", "[CaseFx1]\nCapitals=|233333333|12\nLowers=|17|2147483647\n"
       "Numbers=|-1|03\nSymbols=|24|15\n", true, true, {0x0C, 0x10, 0x03, 0x0F}},
      {"case of huge numbers only", "[CaseFx1]\nCapitals=|233333333\nSymbols=|99|-7\n",
       true, false, {7, 7, 7, 7}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    PutFile(SettingsFileName, Case.File);
    ResetEditorState();
    EditorRig::GoTo(1, 1);
    EXPECT_EQ(Case.Case ? TakeCaseFx(1) : TakeFadeFx(1), Case.Taken);
    Rig.Keys("Aa1-");
    for (int X = 1; X <= 4; ++X)
      EXPECT_EQ(EditorRig::LayerCell(X, 1).Attr, Case.Attrs[X - 1]) << "column " << X;
  }
}

TEST_F(FxPresets, ShouldTakeTheFourListsOfAPartlyFilledCasePreset) {
  PutFile(SettingsFileName, "[CaseFx1]\nCapitals=|12\nNumbers=|20|14\n");
  ASSERT_TRUE(TakeCaseFx(1));
  EXPECT_EQ(GrChar.CaseCaps, "|12");
  EXPECT_EQ(GrChar.CaseLowers, "");
  EXPECT_EQ(GrChar.CaseNumbers, "|20|14");
  EXPECT_EQ(GrChar.CaseSymbols, "");
  Rig.Keys("A7a");
  EXPECT_EQ(EditorRig::LayerCell(1, 1).Attr, 12);
  EXPECT_EQ(EditorRig::LayerCell(2, 1).Attr, 0x4E);
  EXPECT_EQ(EditorRig::LayerCell(3, 1).Attr, 0) << "an empty list of a taken preset";
}

}  // namespace
