// The font workshop run on font files made by the test: fonts in a "fonts"
// directory under a fresh working directory, keys typed in stages, and the
// screen and the font state read back.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../fonts/FontFixtures.h"
#include "ScreenKeys.h"
#include "ToolRig.h"
#include "zConsole.h"
#include "zFieldInput.h"
#include "zFontorium.h"
#include "zTDF.h"

namespace WorkshopRig {

using FontFixtures::Bytes;
using FontFixtures::Font;

// A block font lettering "adf1" in 2 x 2 cells: "a" is "aA" over "AA".
inline Font BlockFont(const std::string& Name = "BLOCKY", uint8_t Spacing = 1) {
  Font F;
  F.Name = Name;
  F.Type = FontFixtures::Block;
  F.Spacing = Spacing;
  for (char Ch : std::string("adf1")) {
    const std::string Up(1, static_cast<char>(Ch >= 'a' ? Ch - 32 : Ch));
    F.Glyphs[Ch] = FontFixtures::BlockGlyph(2, 2, std::string(1, Ch) + Up + "\r" + Up + Up);
  }
  return F;
}

// A colour font: every glyph one cell, the character in attribute Attr.
inline Font ColorFont(const std::string& Name = "COLORS", uint8_t Attr = 0x1C) {
  Font F;
  F.Name = Name;
  F.Type = FontFixtures::Color;
  for (char Ch : std::string("adf1")) F.Glyphs[Ch] = FontFixtures::ColorGlyph(1, 1, {{Ch, Attr}});
  return F;
}

inline std::vector<Font> ThreeFonts() {
  return {BlockFont("ONE"), ColorFont("TWO"), BlockFont("THREE", 3)};
}

// The whole font state as text, to compare before and after.
inline std::string FontState() {
  using namespace zTDF;
  std::string S = "file=" + FontFileName + " count=" + std::to_string(FontCount) +
                  " current=" + std::to_string(CurrentFont) + " fonts=";
  for (const TFontRecord& F : Fonts) S += "'" + F.Name + "'@" + std::to_string(F.Offset) + " ";
  S += "glyphs=" + GlyphList + " head=";
  const auto* Head = reinterpret_cast<const uint8_t*>(&CurrentHeader);
  for (std::size_t I = 0; I < sizeof CurrentHeader; ++I) S += FontHexByte(Head[I]);
  return S;
}

class WorkshopTest : public ::testing::Test {
 protected:
  WorkshopTest() {
    Reset();
    EXPECT_EQ(mkdir(Dir.Path("fonts").c_str(), 0755), 0);
    zFontorium::FontoriumDir = Dir.Path("fonts/");
  }
  ~WorkshopTest() override {
    Rig.reset();
    Reset();
  }

  static void Reset() {
    zTDF::ResetFontState();
    zFontorium::ResetFontoriumState();
    zFieldInput::ResetFieldInput();
  }

  // A font file in the fonts directory; its full path.
  std::string FontFile(const std::string& Name, const std::vector<Font>& Fonts) {
    return Dir.Write("fonts/" + Name, FontFixtures::FileBytes(Fonts));
  }
  Bytes FontBytes(const std::string& Name) const { return Dir.Read("fonts/" + Name); }

  struct TVisit {
    bool Result = false;
    std::string File;
    uint8_t Index = 0;
  };

  // One visit: Keys from the first browser on, then the later stages (each
  // read once a notice box closed by the last key before it). The
  // caller's font is File and Index. When the keys run out the test fails,
  // or with Keep the screen is kept for Shown.
  TVisit Visit(const std::string& Keys, const std::vector<std::string>& Later = {},
               bool Keep = false, const std::string& File = "", uint8_t Index = 0) {
    Rig.reset();  // the console layer goes with it
    Rig = std::make_unique<ScreenKeys>();
    Rig->Press(Keys);
    TVisit Visit{false, File, Index};
    {
      TKeyStages Stages(Later, Keep ? TKeyStages::TAtEnd::KeepScreen : TKeyStages::TAtEnd::Fail);
      Visit.Result = zFontorium::FontoriumMain(Visit.File, Visit.Index);
      if (Keep) {
        EXPECT_TRUE(Stages.Ended()) << "the workshop left before its keys ran out";
        Stages.Show();
      }
    }
    return Visit;
  }
  // The workshop as it stood when Keys ran out.
  TVisit Screen(const std::string& Keys, const std::vector<std::string>& Later = {}) {
    return Visit(Keys, Later, true);
  }

  std::string Row(int Y, int X1 = 1, int X2 = 80) const { return Rig->Chars(Y, X1, X2); }
  static uint8_t AttrAt(int X, int Y) {
    return zConsole::GetAttrAt(static_cast<uint8_t>(X), static_cast<uint8_t>(Y));
  }

  TWorkDir Dir;
  std::unique_ptr<ScreenKeys> Rig;
};

}  // namespace WorkshopRig
