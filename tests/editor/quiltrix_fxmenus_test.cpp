// The Fonts menu's FadeFX and CaseFX items: a preset chosen becomes the
// colour effect and leaves the menus; the rest keep the pull-down.
#include <gtest/gtest.h>

#include <string>

#include "MenuScreen.h"
#include "TempDir.h"
#include "quiltrix_menus.h"
#include "quiltrix_settings.h"
#include "quiltrix_state.h"

using namespace quiltrix;
using namespace TermKeys;

namespace {

const std::string Esc = "\x1B";

// FadeFX key 2 holds three colours and CaseFx3 one coloured list. CaseFx4's lists hold no colour,
// since "Lowers=|" is a bar alone. Every other preset is absent.
const std::string Presets =
    "[FontFx]\n2=|04|12|14\n"
    "[CaseFx3]\nCapitals=|12\n"
    "[CaseFx4]\nCapitals=\nLowers=|\n";

class FxMenus : public ::testing::Test {
 protected:
  // Into has already changed directory when the body runs, so the presets are written where
  // MenuSystem reads them.
  FxMenus() : Into(Dir.Name()) { PutFile(SettingsFileName, Presets); }
  TTempDir Dir;
  TChangeDir Into;
};

// "f" opens Fonts, "x" picks Fade FX and "s" picks Case FX. The preset lists start at 1, so each
// Down moves one number on.
TEST_F(FxMenus, ShouldTakeThePresetChosenAndLeaveTheMenus) {
  struct {
    const char* Name;
    std::string Keys;
    uint8_t Fx;
  } const Cases[] = {
      {"Fade FX, preset 2", "fx" + Down + Enter, fxFade},
      {"Case FX, preset 3", "fs" + Down + Down + Enter, fxCase},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    MenuScreen Screen;
    Screen.Press(Case.Keys);
    // A taken preset leaves the menus, so MenuSystem returns and the drawing state can be checked
    // directly.
    MenuSystem();
    EXPECT_EQ(WriteFx, Case.Fx);
    if (Case.Fx == fxFade) {
      EXPECT_EQ(GrChar.FadeNo, 2);
      EXPECT_EQ(GrChar.FadeList, "|04|12|14");
      EXPECT_EQ(GrChar.FadeCount, 3);
      // Taking a fade preset starts the colour position again at 1.
      EXPECT_EQ(GrChar.FadePos, 1);
    } else {
      EXPECT_EQ(GrChar.CaseNo, 3);
      EXPECT_EQ(GrChar.CaseCaps, "|12");
    }
  }
}

// Fade preset 1 is absent, Case preset 4 holds no colour and Case preset 1 is absent. None is
// taken, so like Esc and the two editors they end back in the Fonts pull-down.
TEST_F(FxMenus, ShouldKeepThePullDownAndTheEffectOtherwise) {
  struct {
    const char* Name;
    std::string Keys;
  } const Cases[] = {
      {"Fade FX left with Esc", "fx" + Down + Esc},
      {"an empty Fade FX preset", "fx" + Enter},
      {"Case FX left with Esc", "fs" + Esc},
      {"a Case FX preset without a colour", "fs" + Down + Down + Down + Enter},
      {"an absent Case FX preset", "fs" + Enter},
      {"Edit Fade FX", "ff" + Esc},
      {"Edit Case FX", "fc" + Esc},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    MenuScreen Screen;
    // WriteFx is reset so the fxNone check measures only this case.
    WriteFx = fxNone;
    Screen.Press(Case.Keys);
    // The menus keep waiting for keys here, so MenuSystem is run only until it waits.
    RunUntilWaiting(MenuSystem);
    EXPECT_EQ(OpenMenu, mnFonts);
    EXPECT_EQ(Screen.Chars(1, 29, 35), " Fonts ") << "the Fonts pull-down again";
    EXPECT_EQ(Screen.Chars(6, 29, 37), " Fade FX ");
    EXPECT_EQ(WriteFx, fxNone);
    EXPECT_EQ(GrChar.FadeNo, 0);
    EXPECT_EQ(GrChar.CaseNo, 0);
  }
}

}  // namespace
