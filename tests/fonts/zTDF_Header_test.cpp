/*
 * Tests the calls that change the selected font's header and write it back to its file:
 * SetFontName, SetFontSpacing, SetFontType, SetFontTypeByName and SaveFontHeader. The test class
 * writes two fonts, selects the second and keeps its file offset, which InFile uses to read the
 * header as it is stored now. Each write is expected to keep header fields another program changed
 * on disk, to refuse when the header has moved or the file is gone, and to leave the file
 * unchanged when writing fails.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>

#include "FontFixtures.h"
#include "FontTestFiles.h"
#include "zTDF.h"

using namespace zTDF;
using namespace FontFixtures;
using FontTestFiles::FontFileTest;
using FontTestFiles::Hex;
using FontTestFiles::StateText;

namespace {

// Each way of writing the selected font's header to its file.
const std::pair<const char*, std::function<bool()>> HeaderWriters[] = {
    {"name", [] { return SetFontName("NEW"); }},
    {"spacing", [] { return SetFontSpacing(5); }},
    {"type", [] { return SetFontType(0); }},
    {"header", [] { return SaveFontHeader(); }},
};

// A file of two fonts with the second one selected.
class FontHeaderChange : public FontFileTest {
 protected:
  void SetUp() override {
    FontFileTest::SetUp();
    Font A;
    A.Name = "FIRST";
    A.Glyphs['A'] = BlockGlyph(1, 1, "A");
    Font B;
    B.Name = "SECOND";
    B.Spacing = 2;
    B.Glyphs['B'] = BlockGlyph(1, 1, "B");
    File_ = Write("two.tdf", FileBytes({A, B}));
    ASSERT_TRUE(LoadFontFile(File_));
    // Fonts[1].Offset is where the second font's header starts in the file.
    Second_ = static_cast<std::size_t>(Fonts[1].Offset);
  }

  // The second font's header as it is in the file now.
  TFontHeader InFile() const {
    TFontHeader H{};
    Bytes File = Read("two.tdf");
    // The file must hold a whole header at that offset before it is copied out byte for byte.
    EXPECT_GE(File.size(), Second_ + sizeof H);
    std::memcpy(&H, File.data() + Second_, sizeof H);
    return H;
  }

  std::string File_;
  std::size_t Second_ = 0;
};

TEST_F(FontHeaderChange, ShouldStoreTheFirstTwelveCharactersOfAName) {
  struct Case {
    std::string Name;
    uint8_t Length;
    std::string Stored;  // all 12 bytes
  };
  // A name longer than 12 characters is cut to 12; a shorter name is padded with zero bytes, and
  // NameLength gives its real length.
  const Case Cases[] = {
      {"ABCDEFGHIJKLMNO", 12, "ABCDEFGHIJKL"},
      {"abc", 3, std::string("abc\0\0\0\0\0\0\0\0\0", 12)},
      {"", 0, std::string(12, '\0')},
  };
  for (const Case& C : Cases) {
    ASSERT_TRUE(SetFontName(C.Name)) << C.Name;
    TFontHeader H = InFile();
    EXPECT_EQ(H.NameLength, C.Length) << C.Name;
    EXPECT_EQ(std::string(H.Name, 12), C.Stored) << C.Name;
    // CurrentHeader must match the stored header byte for byte.
    EXPECT_EQ(Hex(&CurrentHeader, sizeof H), Hex(&H, sizeof H)) << C.Name;
    // The list shows the new name only after the next load.
    EXPECT_EQ(Fonts[1].Name, "SECOND");
  }
}

TEST_F(FontHeaderChange, ShouldChangeSpacingAndType) {
  ASSERT_TRUE(SetFontSpacing(7));
  EXPECT_EQ(InFile().Spacing, 7);
  EXPECT_EQ(CurrentHeader.Spacing, 7);
  ASSERT_TRUE(SetFontType(2));
  EXPECT_EQ(InFile().FontType, 2);
  // Type 2 has the name "Color".
  EXPECT_EQ(FontTypeName(), "Color");
  // Only the selected font changes.
  ASSERT_TRUE(LoadFontFile(File_));
  EXPECT_EQ(Fonts[0].FontType, Block);
  EXPECT_EQ(Fonts[1].FontType, Color);
}

TEST_F(FontHeaderChange, ShouldChangeNothingForATypeAbove2) {
  const Bytes Before = Read("two.tdf");
  const std::string State = StateText();
  // A type above 2 is refused, and both the file and the state stay as they were.
  EXPECT_FALSE(SetFontType(3));
  EXPECT_FALSE(SetFontType(255));
  EXPECT_EQ(Read("two.tdf"), Before);
  EXPECT_EQ(StateText(), State);
}

TEST_F(FontHeaderChange, ShouldSetTheTypeByNameInAnyLetterCase) {
  // A name matches whatever its letter case; -1 marks a name that must be refused without changing
  // the stored type.
  const std::pair<const char*, int> Cases[] = {
      {"color", 2}, {"Outline", 0}, {"BLOCK", 1}, {"colour", -1}, {"", -1}, {"blocks", -1}};
  for (const auto& [Name, Type] : Cases) {
    uint8_t Before = InFile().FontType;
    EXPECT_EQ(SetFontTypeByName(Name), Type >= 0) << Name;
    EXPECT_EQ(InFile().FontType, Type >= 0 ? Type : Before) << Name;
  }
}

TEST_F(FontHeaderChange, ShouldKeepWhatAnotherProgramChangedInTheHeader) {
  // Since the font was selected, another program gave it a glyph for "Z"
  // at the end of its block.
  Bytes File = Read("two.tdf");
  // The glyph block begins 213 bytes after the header, so OldSize is the block's length, and the
  // 4-byte "Z" glyph is appended at that offset.
  std::size_t Block = Second_ + 213;
  uint16_t OldSize = static_cast<uint16_t>(File.size() - Block);
  Append(File, BlockGlyph(1, 1, "Z"));
  // Byte 23 of the header is the low byte of BlockSize. The offset table starts at byte 25 with
  // two bytes for each code from 33, so the slot for 'Z' (90) is at 25 + 114 = 139.
  File[Second_ + 23] = static_cast<uint8_t>(OldSize + 4);
  File[Second_ + 25 + 2 * ('Z' - 33)] = static_cast<uint8_t>(OldSize);
  File[Second_ + 25 + 2 * ('Z' - 33) + 1] = 0;
  Write("two.tdf", File);

  const std::pair<const char*, std::function<bool()>> Setters[] = {
      {"name", [] { return SetFontName("NEW"); }},
      {"spacing", [] { return SetFontSpacing(5); }},
      {"type", [] { return SetFontType(0); }},
  };
  // Each setter must keep the larger block size and the slot for 'Z', and afterwards GlyphList
  // must show 'Z'.
  for (const auto& [What, Set] : Setters) {
    ASSERT_TRUE(Set()) << What;
    TFontHeader H = InFile();
    EXPECT_EQ(H.BlockSize[0], OldSize + 4) << What;
    EXPECT_EQ(H.Offsets[2 * ('Z' - 33)], OldSize) << What;
    EXPECT_EQ(Hex(&CurrentHeader, sizeof H), Hex(&H, sizeof H)) << What;
    EXPECT_EQ(GlyphList[0x5A - 33], 'Z') << What;
  }
  // After all three setters, the stored header holds the change made by each one.
  TFontHeader H = InFile();
  EXPECT_EQ(std::string(H.Name, H.NameLength), "NEW");
  EXPECT_EQ(H.Spacing, 5);
  EXPECT_EQ(H.FontType, Outline);
}

TEST_F(FontHeaderChange, ShouldRefuseAHeaderThatIsNoLongerThere) {
  // Another program has rewritten the file: the second font now starts later.
  Bytes File = Read("two.tdf");
  // Five zero bytes before the second font move its header, so no signature is found at the kept
  // offset.
  File.insert(File.begin() + static_cast<std::ptrdiff_t>(Second_), 5, 0);
  Write("two.tdf", File);
  const std::string State = StateText();
  for (const auto& [What, Set] : HeaderWriters) {
    EXPECT_FALSE(Set()) << What;
    EXPECT_EQ(Read("two.tdf"), File) << What;
    EXPECT_EQ(StateText(), State) << What;
  }
}

// A full disk: the file is written anew, never in its place, so a write
// that fails leaves it whole.
TEST_F(FontHeaderChange, ShouldLeaveTheFileAsItWasWhenAWriteFails) {
  const Bytes Before = Read("two.tdf");
  // A size limit one byte below the file's size makes writing the new file fail.
  const auto Limit = static_cast<rlim_t>(Before.size() - 1);
  for (const auto& [What, Set] : HeaderWriters) {
    EXPECT_FALSE(WithFileSizeLimit(Limit, Set)) << What;
    EXPECT_EQ(Read("two.tdf"), Before) << What;
    // Listing shows only two.tdf, so no temporary file is left behind.
    EXPECT_EQ(Listing(), "two.tdf") << What << ": no temporary file is left";
  }
}

TEST_F(FontHeaderChange, ShouldFailWhenTheFileHasGone) {
  std::filesystem::remove(File_);
  // A directory in the file's place makes opening fail, so each of the three calls writes one
  // notice.
  std::filesystem::create_directory(File_);  // a directory in its place
  Sent();
  EXPECT_FALSE(SetFontName("NEW"));
  EXPECT_FALSE(SetFontSpacing(3));
  EXPECT_FALSE(SaveFontHeader());
  EXPECT_EQ(Sent(), "Error Opening File!Error Opening File!Error Opening File!");
}

TEST_F(FontHeaderChange, ShouldSaveTheCachedHeaderOverTheSelectedFont) {
  // SaveFontHeader writes CurrentHeader with its change made in memory, and font 1 keeps its own
  // spacing of 1.
  CurrentHeader.Spacing = 9;
  ASSERT_TRUE(SaveFontHeader());
  TFontHeader H = InFile();
  EXPECT_EQ(Hex(&H, sizeof H), Hex(&CurrentHeader, sizeof H));
  ASSERT_TRUE(SelectFont(1));
  EXPECT_EQ(CurrentHeader.Spacing, 1);
}

TEST_F(FontHeaderChange, ShouldNotSaveAHeaderWithoutSignature) {
  const Bytes Before = Read("two.tdf");
  // Zeroing one signature byte in memory makes the save refuse.
  CurrentHeader.Signature[0] = 0;
  EXPECT_FALSE(SaveFontHeader());
  EXPECT_EQ(Read("two.tdf"), Before);
}

TEST_F(FontHeaderChange, ShouldRefuseToWriteWithoutALoadedFile) {
  // With no file loaded, the writes fail and the export gives NotRead without creating a file.
  ResetFontState();
  EXPECT_FALSE(SetFontName("X"));
  EXPECT_FALSE(SaveFontHeader());
  EXPECT_EQ(ExportCurrentFont(Path("out.tdf")), TExportResult::NotRead);
  EXPECT_FALSE(Exists("out.tdf"));
}

}  // namespace
