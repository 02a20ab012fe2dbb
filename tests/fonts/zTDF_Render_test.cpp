// The renderers read a glyph only through the header the font file holds
// at the selected font's place, and only while that is the header selected.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "FontConsoleRig.h"
#include "FontFixtures.h"
#include "FontTestFiles.h"
#include "m_Types.h"
#include "zConsole.h"
#include "zScreenImage.h"
#include "zTDF.h"

namespace zTDF {
void PrintTo(TGlyphState State, std::ostream* Out) {
  static const char* const Names[] = {"Readable", "NoGlyph", "FontGone"};
  *Out << Names[static_cast<int>(State)];
}
}  // namespace zTDF

using namespace zTDF;
using namespace FontFixtures;
using FontTestFiles::FontFileTest;

namespace {

// "A" three by one, then "a" two by two at offset 6 of the block.
Font Lettered() {
  Font F;
  F.Glyphs['A'] = BlockGlyph(3, 1, "ABC");
  F.Glyphs['a'] = BlockGlyph(2, 2, "ab\rcd");
  F.Slots['Y'] = {0x00, 0x10};  // offset 4096, past the end of the block
  return F;
}

// Another font: the old place of "a" lies among the cells of its "A", where
// a width of 122 ("z") would be read.
Font Other() {
  Font F;
  F.Name = "OTHER";
  F.Glyphs['A'] = BlockGlyph(12, 1, "zzzzzzzzzzzz");
  F.Glyphs['a'] = BlockGlyph(1, 1, "o");
  return F;
}

// The glyph of Ch by each renderer, as what each returned and drew.
std::string DrawnByEachRenderer(char Ch) {
  m_Types::TConsoleImageRec Image;
  zScreenImage::ZeroImage(Image);
  std::string S;
  S += std::to_string(DrawBlockGlyphToImage(Image, 1, 1, 7, Ch)) + " ";
  S += std::to_string(DrawColorGlyphToImage(Image, 1, 1, Ch)) + " ";
  zConsole::SetTextAttr(7);
  S += std::to_string(DrawBlockGlyph(1, 1, Ch)) + " ";
  S += std::to_string(DrawColorGlyph(1, 1, Ch));
  const m_Types::TCharInfo Corner = m_Types::CellAt(Image.Data, 1, 1);
  S += Corner.Ch == 0 ? " image empty" : " image drawn";
  S += FontConsoleRig::ShadowCells().empty() ? ", screen empty" : ", screen drawn";
  return S;
}

class GlyphFromDisk : public FontFileTest {
 protected:
  void SetUp() override {
    FontFileTest::SetUp();
    Name = Write("font.tdf", FileBytes({Lettered()}));
    ASSERT_TRUE(LoadFontFile(Name));
    zConsole::SetTextAttr(7);
    zConsole::ClearScreen();
  }

  std::string Name;
};

TEST_F(GlyphFromDisk, ShouldDrawNothingOnceTheFileNoLongerHoldsTheFont) {
  const Bytes Original = FileBytes({Lettered()});
  const struct {
    const char* What;
    std::function<void()> Change;
    TGlyphState State;
    std::string Drawn;
  } Cases[] = {
      {"the same bytes written anew", [&] { Write("font.tdf", Original); },
       TGlyphState::Readable, "2 2 2 2 image drawn, screen drawn"},
      {"another font under its name",
       [&] { Write("font.tdf", FileBytes({Other()})); }, TGlyphState::FontGone,
       "1 1 1 1 image empty, screen empty"},
      {"its header renamed on disk",
       [&] {
         Font Renamed = Lettered();
         Renamed.Name = "FONU";
         Write("font.tdf", FileBytes({Renamed}));
       },
       TGlyphState::FontGone, "1 1 1 1 image empty, screen empty"},
      {"cut inside its header",
       [&] { Write("font.tdf", Bytes(Original.begin(), Original.begin() + 100)); },
       TGlyphState::FontGone, "1 1 1 1 image empty, screen empty"},
      {"deleted", [&] { std::filesystem::remove(Name); }, TGlyphState::FontGone,
       "1 1 1 1 image empty, screen empty"},
      {"a directory in its place",
       [&] {
         std::filesystem::remove(Name);
         std::filesystem::create_directory(Name);
       },
       TGlyphState::FontGone, "1 1 1 1 image empty, screen empty"},
      // The header is the file's own, but the glyph of "a" starts where the
      // file ends: a damaged font, not another one.
      {"cut where the glyph starts",
       [&] {
         Write("font.tdf", Bytes(Original.begin(), Original.begin() + FileHeaderSize +
                                                          FontHeaderSize + 6));
       },
       TGlyphState::NoGlyph, "1 1 1 1 image empty, screen empty"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    std::filesystem::remove_all(Name);
    Write("font.tdf", Original);
    ASSERT_TRUE(LoadFontFile(Name));
    zConsole::SetTextAttr(7);
    zConsole::ClearScreen();
    m_Types::TConsoleImageRec Scratch;
    ASSERT_EQ(DrawBlockGlyphToImage(Scratch, 1, 1, 7, 'A'), 3);
    C.Change();
    EXPECT_EQ(SelectedGlyphState('a'), C.State);
    EXPECT_EQ(DrawnByEachRenderer('a'), C.Drawn);
    const bool Read = C.State == TGlyphState::Readable;
    EXPECT_EQ(LastGlyphSize.Width, Read ? 2 : 3) << "the last glyph read stays";
    EXPECT_EQ(LastGlyphSize.Height, Read ? 2 : 1) << "the last glyph read stays";
  }
}

TEST_F(GlyphFromDisk, ShouldTellWhatTheRenderersWouldFindAndDrawNothing) {
  const std::pair<char, TGlyphState> Cases[] = {
      {'A', TGlyphState::Readable}, {'a', TGlyphState::Readable}, {' ', TGlyphState::NoGlyph},
      {'Q', TGlyphState::NoGlyph},  {'Y', TGlyphState::NoGlyph},
  };
  Sent();
  for (const auto& [Ch, State] : Cases) EXPECT_EQ(SelectedGlyphState(Ch), State) << Ch;
  EXPECT_EQ(LastGlyphSize.Width, 0);
  EXPECT_EQ(FontConsoleRig::ShadowCells(), "");
  EXPECT_EQ(Sent(), "");
}

}  // namespace
