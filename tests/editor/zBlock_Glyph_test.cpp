#include "zBlock_Glyph.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ScreenKeys.h"
#include "TempDir.h"
#include "zBlock_Mode.h"
#include "zBlock_TestRig.h"

using namespace zBlock;
using namespace BlockRig;

namespace {

std::vector<uint8_t> Bytes(const std::string& S) { return {S.begin(), S.end()}; }
std::string Text(const std::vector<uint8_t>& B) { return {B.begin(), B.end()}; }

// The names in Dir, separated by blanks.
std::string Files(const std::string& Dir) {
  std::string Names;
  for (const auto& Entry : std::filesystem::directory_iterator(Dir))
    Names += (Names.empty() ? "" : " ") + Entry.path().filename().string();
  return Names;
}

// "abc" over "def" at (10, 5): cyan, then yellow.
TConsoleImageRec Letters() {
  TConsoleImageRec Image = FilledImage(' ', Grey);
  PutRows(Image, 10, 5, {"abc"}, Cyan);
  PutRows(Image, 10, 6, {"def"}, Yellow);
  return Image;
}
const TBlock LettersBlock = {10, 5, 12, 6};

TEST(BlockGlyph, ShouldRecordTheCellsRowByRow) {
  TConsoleImageRec Image = Letters();
  m_Types::CellAt(Image.Data, 20, 5) = {Cyan, 0};
  m_Types::CellAt(Image.Data, 21, 5) = {Cyan, 13};
  struct RecordCase {
    const char* Name;
    TBlock Sel;
    bool Color;
    std::string Record;
  };
  const RecordCase Cases[] = {
      // 2 + 2 x (3 + 1) bytes.
      {"block font, 3 x 2", LettersBlock, false, std::string("\x03\x02" "abc\r" "def", 9) + '\0'},
      {"drawn backwards", {12, 6, 10, 5}, false, std::string("\x03\x02" "abc\r" "def", 9) + '\0'},
      // 2 + 2 x (6 + 1) bytes.
      {"colour font, 3 x 2", LettersBlock, true,
       std::string("\x03\x02" "a\x03" "b\x03" "c\x03\r" "d\x9E" "e\x9E" "f\x9E", 15) + '\0'},
      {"one cell", {11, 6, 11, 6}, false, std::string("\x01\x01" "e", 3) + '\0'},
      // #0 and 13 would end the glyph or its row early.
      {"characters 0 and 13 as blanks", {20, 5, 21, 5}, false, std::string("\x02\x01  ", 4) + '\0'},
  };
  for (const RecordCase& C : Cases)
    EXPECT_EQ(GlyphRecord(Image, C.Sel, C.Color), C.Record) << C.Name;
}

// One font file with a font of Type and its glyphs, then Tail.
std::vector<uint8_t> OneFont(uint8_t Type, const std::vector<TTestGlyph>& Glyphs = {},
                             const std::string& Tail = "") {
  return Bytes(FontFile({FontBytes(Type, Glyphs)}) + Tail);
}

TEST(BlockGlyph, ShouldTakeGlyphsOnlyIntoAFileOfOneBlockOrColourFont) {
  std::string BadSignature = FontFile({FontBytes(BlockFont, {})});
  BadSignature[20] = 0x54;
  std::string BadHeader = FontFile({FontBytes(BlockFont, {})});
  BadHeader.replace(1, 7, "NoDraw ");
  // A 3 x 2 block glyph is 10 bytes: the glyph block may hold 65525 more.
  const std::string Fills(65525, '\0');
  const std::string Overfills(65526, '\0');
  struct CheckCase {
    const char* Name;
    std::vector<uint8_t> File;
    TGlyphFontCheck Check;
  };
  const CheckCase Cases[] = {
      {"a block font", OneFont(BlockFont), TGlyphFontCheck::Fits},
      {"a colour font", OneFont(ColorFont), TGlyphFontCheck::Fits},
      {"an outline font", OneFont(OutlineFont), TGlyphFontCheck::NoGlyphFont},
      {"a font of no known type", OneFont(3), TGlyphFontCheck::NoGlyphFont},
      {"two fonts",
       Bytes(FontFile({FontBytes(BlockFont, {}), FontBytes(BlockFont, {})})),
       TGlyphFontCheck::NotOneFont},
      {"three fonts",
       Bytes(FontFile(
           {FontBytes(BlockFont, {}), FontBytes(ColorFont, {}), FontBytes(BlockFont, {})})),
       TGlyphFontCheck::NotOneFont},
      {"a damaged signature", Bytes(BadSignature), TGlyphFontCheck::NotFontFile},
      {"no TheDraw file header", Bytes(BadHeader), TGlyphFontCheck::NotFontFile},
      {"a file header alone", Bytes(FontFileHeader()), TGlyphFontCheck::NotFontFile},
      {"nothing", {}, TGlyphFontCheck::NotFontFile},
      {"a glyph block filled to 65535", OneFont(BlockFont, {}, Fills), TGlyphFontCheck::Fits},
      {"a glyph block past 65535", OneFont(BlockFont, {}, Overfills), TGlyphFontCheck::TooLarge},
      // The colour glyph is 16 bytes.
      {"a colour glyph past 65535", OneFont(ColorFont, {}, Fills), TGlyphFontCheck::TooLarge},
  };
  for (const CheckCase& C : Cases) {
    zTDF::TFontHeader Header{};
    EXPECT_EQ(CheckGlyphFont(C.File, LettersBlock, Header), C.Check) << C.Name;
  }
}

uint16_t WordAt(const std::vector<uint8_t>& B, std::size_t Pos) {
  return static_cast<uint16_t>(B[Pos] | B[Pos + 1] << 8);
}

constexpr std::size_t BlockSizePos = 43;
std::size_t SlotPos(char Ch) { return 45 + 2 * static_cast<std::size_t>(Ch - 33); }

TEST(BlockGlyph, ShouldAppendTheGlyphAndPointTheHeaderAtIt) {
  const std::string Record = GlyphRecord(Letters(), LettersBlock, false);
  std::vector<uint8_t> File = OneFont(BlockFont);
  ASSERT_EQ(File.size(), 233u);
  AppendGlyph(File, 'A', Record);
  ASSERT_EQ(File.size(), 243u);
  EXPECT_EQ(Text(File).substr(233), Record);
  EXPECT_EQ(WordAt(File, SlotPos('A')), 0);
  EXPECT_EQ(WordAt(File, BlockSizePos), 10);
  EXPECT_EQ(WordAt(File, SlotPos('B')), 0xFFFF);

  // A character the font has already: its offset now points past the old
  // glyph, whose bytes stay.
  AppendGlyph(File, 'A', Record);
  EXPECT_EQ(File.size(), 253u);
  EXPECT_EQ(WordAt(File, SlotPos('A')), 10);
  EXPECT_EQ(WordAt(File, BlockSizePos), 20);
  EXPECT_EQ(Text(File).substr(233, 10), Record);

  // No glyph for a character outside "!" .. "~".
  const std::vector<uint8_t> Before = File;
  AppendGlyph(File, ' ', Record);
  EXPECT_EQ(File, Before);
}

TEST(BlockGlyph, ShouldListTheGlyphsTheHeaderHas) {
  const std::vector<uint8_t> File =
      OneFont(BlockFont, {{'!', "\x01\x01x"}, {'A', "\x01\x01y"}, {'~', "\x01\x01z"}});
  zTDF::TFontHeader Header{};
  ASSERT_EQ(CheckGlyphFont(File, LettersBlock, Header), TGlyphFontCheck::Fits);
  std::string Expected(94, zTDF::NoGlyphMark);
  Expected[0] = '!';
  Expected['A' - 33] = 'A';
  Expected[93] = '~';
  EXPECT_EQ(HeaderGlyphList(Header), Expected);
}

// "F" in the copy submode, on a font file in a fresh directory.
class BlockToGlyphTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.Ok());
    zTDF::ResetFontState();
  }
  void TearDown() override { zTDF::ResetFontState(); }

  std::string MakeFont(const std::string& Bytes, const std::string& Name = "test.tdf") {
    const std::string Path = Dir.Path(Name);
    PutFile(Path, Bytes);
    return Path;
  }

  // Block mode from (10, 5) with the 3 x 2 letters selected, adding glyphs
  // to FontFile; the keys of After follow once Keys are used up.
  bool Run(const std::string& FontFileName, const std::string& Keys,
           const std::string& After = "") {
    ScreenKeys Rig;
    ResetBlockState();
    Rig.Press(Right + Right + Down + Keys);
    std::unique_ptr<TMoreKeys> More;
    if (!After.empty()) More = std::make_unique<TMoreKeys>(After);
    BlockFontFile = FontFileName;
    zConsole::GotoXY(10, 5);
    Image = Letters();
    const bool Result = BlockMode(Image, 0x4C, 1);
    EXPECT_FALSE(Rig.RanOutOfKeys());
    if (More) {
      EXPECT_TRUE(More->Reached());
      BoxRow = More->KeptChars(12, 1, 80);
      ListRows = {More->KeptChars(20, 16, 62), More->KeptChars(21, 16, 62)};
    }
    return Result;
  }

  // The letters, and a copy of them one column right: what the keys after
  // "F" leave when the glyph command took exactly its keys.
  static TConsoleImageRec StampedRight() {
    TConsoleImageRec Image = Letters();
    PutRows(Image, 11, 5, {"abc"}, Cyan);
    PutRows(Image, 11, 6, {"def"}, Yellow);
    return Image;
  }

  TTempDir Dir;
  TConsoleImageRec Image{};
  std::string BoxRow;
  std::vector<std::string> ListRows;
};

// "A" is 32 places right of "!" in the font character picker.
const std::string PickA = Times(32, Right) + Enter;
// After the glyph command: one column right and Paste.
const std::string StampRight = Right + "P";

TEST_F(BlockToGlyphTest, ShouldAddTheBlockAsAGlyphTheRendererLetters) {
  const std::string Font = MakeFont(FontFile({FontBytes(BlockFont, {})}));
  // Down is the key the command waits for unseen: its scan code (80, "P")
  // must not paste, nor may it move the block.
  EXPECT_TRUE(Run(Font, "C" + std::string("F") + PickA + Down + StampRight));
  EXPECT_EQ(Differences(Image, StampedRight()), "");
  const std::string After = FileText(Font);
  ASSERT_EQ(After.size(), 243u);
  EXPECT_EQ(After.substr(233), std::string("\x03\x02" "abc\r" "def", 9) + '\0');

  ASSERT_TRUE(zTDF::LoadFontFile(Font));
  TConsoleImageRec Lettered = FilledImage('.', Grey);
  EXPECT_EQ(zTDF::DrawBlockGlyphToImage(Lettered, 2, 2, 0x4C, 'A'), 3);
  ExpectPicture({".....", ".abc.", ".def.", "....."}, CharPicture(Lettered, 1, 1, 5, 4), "glyph");
}

TEST_F(BlockToGlyphTest, ShouldAddTheColoursToAColourFont) {
  const std::string Font = MakeFont(FontFile({FontBytes(ColorFont, {})}));
  EXPECT_TRUE(Run(Font, "C" + std::string("f") + PickA + "z" + StampRight));
  EXPECT_EQ(FileText(Font).size(), 233u + 16u);
  ASSERT_TRUE(zTDF::LoadFontFile(Font));
  TConsoleImageRec Lettered = FilledImage('.', Grey);
  EXPECT_EQ(zTDF::DrawColorGlyphToImage(Lettered, 2, 2, 'A'), 3);
  ExpectPicture({".....", ".abc.", ".def.", "....."}, CharPicture(Lettered, 1, 1, 5, 4), "glyph");
  ExpectPicture({".....", ".ccc.", ".yyy.", "....."}, AttrPicture(Lettered, 1, 1, 5, 4, Colours),
                "colours");
}

TEST_F(BlockToGlyphTest, ShouldShowTheFontsGlyphsWhileTheCharacterIsPicked) {
  const std::string Font = MakeFont(FontFile({FontBytes(BlockFont, {{'A', "\x01\x01y"}})}));
  EXPECT_TRUE(Run(Font, "C" + std::string("F"), Esc + Esc));
  // "!" .. "O" on the first row: only "A" has a glyph.
  std::string First;
  for (int I = 0; I < 47; ++I) First += I == 'A' - 33 ? "A" : "∙";
  ASSERT_EQ(ListRows.size(), 2u);
  EXPECT_EQ(ListRows[0], First);
  EXPECT_EQ(FileText(Font), FontFile({FontBytes(BlockFont, {{'A', "\x01\x01y"}})}));
}

TEST_F(BlockToGlyphTest, ShouldAskBeforeReplacingAGlyph) {
  const std::string OldGlyph = std::string("\x01\x01y", 3) + '\0';
  const std::string Original = FontFile({FontBytes(BlockFont, {{'A', OldGlyph}})});
  const std::string Declined = MakeFont(Original, "declined.tdf");
  // NO: nothing is written and no key is waited for.
  EXPECT_TRUE(Run(Declined, "C" + std::string("F") + PickA + "n" + StampRight));
  EXPECT_EQ(Differences(Image, StampedRight()), "");
  EXPECT_EQ(FileText(Declined), Original);

  const std::string Replaced = MakeFont(Original, "replaced.tdf");
  EXPECT_TRUE(Run(Replaced, "C" + std::string("F") + PickA + "y" + "z" + StampRight));
  EXPECT_EQ(Differences(Image, StampedRight()), "");
  const std::vector<uint8_t> After = Bytes(FileText(Replaced));
  ASSERT_EQ(After.size(), Original.size() + 10);
  EXPECT_EQ(WordAt(After, SlotPos('A')), 4);  // past the old glyph, which stays
  EXPECT_EQ(Text(After).substr(233, 4), OldGlyph);
}

TEST_F(BlockToGlyphTest, ShouldWriteNothingWhenThePickerIsLeftWithEsc) {
  const std::string Original = FontFile({FontBytes(BlockFont, {})});
  const std::string Font = MakeFont(Original);
  EXPECT_TRUE(Run(Font, "C" + std::string("F") + Esc + StampRight));
  EXPECT_EQ(Differences(Image, StampedRight()), "");
  EXPECT_EQ(FileText(Font), Original);
}

TEST_F(BlockToGlyphTest, ShouldDoNothingForAFileThatCannotBeOpened) {
  EXPECT_TRUE(Run(Dir.Path("missing.tdf"), "C" + std::string("F") + StampRight));
  EXPECT_EQ(Differences(Image, StampedRight()), "");
  EXPECT_EQ(FileText(Dir.Path("missing.tdf")), "<missing>");
}

struct RefusalCase {
  const char* Name;
  std::string File;  // '' for no font file at all
  const char* Message;
};

TEST_F(BlockToGlyphTest, ShouldRefuseInTheInfoBoxAndLeaveTheFileAsItWas) {
  const RefusalCase Cases[] = {
      {"no font selected", "", "No Font Selected!"},
      {"three fonts",
       FontFile({FontBytes(BlockFont, {}), FontBytes(ColorFont, {}), FontBytes(BlockFont, {})}),
       "Font File Holds More Than One Font!"},
      {"an outline font", FontFile({FontBytes(OutlineFont, {})}),
       "Only Block And Color Fonts Take Glyphs!"},
      {"no font file",
       "Just some text, long enough to be read as a header." + std::string(300, '.'),
       "Not A TheDraw Font File!"},
      {"a full glyph block", FontFile({FontBytes(BlockFont, {})}) + std::string(65530, '\0'),
       "No Room In The Font For This Glyph!"},
  };
  for (const RefusalCase& C : Cases) {
    const std::string Font = C.File.empty() ? "" : MakeFont(C.File);
    // The notice drops the keys typed ahead of it: the rest come after.
    EXPECT_TRUE(Run(Font, "C" + std::string("F") + Enter, StampRight)) << C.Name;
    EXPECT_NE(BoxRow.find(C.Message), std::string::npos) << C.Name << ": " << BoxRow;
    EXPECT_EQ(Differences(Image, StampedRight()), "") << C.Name;
    if (!Font.empty()) {
      EXPECT_EQ(FileText(Font), C.File) << C.Name;
    }
  }
}

// A font file and then two terabytes of a sparse run of zeros: refused
// before it is read.
TEST_F(BlockToGlyphTest, ShouldRefuseAFileTooLargeToBeAFontFile) {
  const std::string Font = MakeFont(FontFile({FontBytes(BlockFont, {})}));
  const std::uintmax_t Size = std::uintmax_t{1} << 41;
  std::filesystem::resize_file(Font, Size);
  EXPECT_TRUE(Run(Font, "C" + std::string("F") + Enter, StampRight));
  EXPECT_NE(BoxRow.find("Not A TheDraw Font File!"), std::string::npos) << BoxRow;
  EXPECT_EQ(Differences(Image, StampedRight()), "");
  EXPECT_EQ(std::filesystem::file_size(Font), Size);
}

TEST_F(BlockToGlyphTest, ShouldKeepTheSelectedFontAfterTheCommand) {
  const std::string File =
      FontFile({FontBytes(BlockFont, {}), FontBytes(ColorFont, {}), FontBytes(BlockFont, {})});
  const std::string Font = MakeFont(File);
  ASSERT_TRUE(zTDF::LoadFontFile(Font));
  ASSERT_TRUE(zTDF::SelectFont(2));
  EXPECT_TRUE(Run(Font, "C" + std::string("F") + Enter, StampRight));
  EXPECT_EQ(zTDF::CurrentFont, 2);
  EXPECT_EQ(zTDF::CurrentHeader.FontType, ColorFont);
  EXPECT_EQ(zTDF::FontCount, 3);
}

// Files of this process may not grow past Bytes while it lives: a write
// beyond fails with EFBIG (SIGXFSZ ignored), also for root.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t Bytes) {
    getrlimit(RLIMIT_FSIZE, &Old);
    OldHandler = signal(SIGXFSZ, SIG_IGN);
    const rlimit Small = {Bytes, Old.rlim_max};
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &Old);
    signal(SIGXFSZ, OldHandler);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit Old{};
  sighandler_t OldHandler = SIG_DFL;
};

TEST_F(BlockToGlyphTest, ShouldTellOfAFailedWriteAndLeaveTheFileAsItWas) {
  const std::string Original = FontFile({FontBytes(BlockFont, {})});
  const std::string Font = MakeFont(Original);
  {
    // The font's 233 bytes cannot all be written again.
    const TFileSizeLimit Limit(100);
    EXPECT_TRUE(Run(Font, "C" + std::string("F") + PickA + "z" + Enter, StampRight));
  }
  EXPECT_NE(BoxRow.find("Error Writing File!"), std::string::npos) << BoxRow;
  EXPECT_EQ(Differences(Image, StampedRight()), "");
  EXPECT_EQ(FileText(Font), Original);
  EXPECT_EQ(Files(Dir.Name()), "test.tdf") << "no new file is left beside the font";
}

}  // namespace
