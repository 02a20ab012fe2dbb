/*
 * Tests ScanFontFile over files built from FontFixtures. For each file it checks the return value,
 * the fonts listed with name, offset and type, the count of whole fonts, and whether a font
 * appended at the end would be found. Listing turns a scan into one comparable line. ScanCases
 * builds a table of files that each break one thing, using With* helpers that change a single
 * header field of a copied Font. A last test checks that ReadFontHeader reads a header only when
 * all of it lies inside the bytes.
 */
#include <gtest/gtest.h>

#include "FontFixtures.h"
#include "zTDF.h"

using namespace zTDF;
using namespace FontFixtures;

namespace {

// The names and offsets of the fonts a scan found, as one line.
std::string Listing(const TFontScan& Scan) {
  // Each font is shown as 'Name'@Offset/FontType, separated by spaces. A scan that found no fonts
  // gives the empty string.
  std::string S;
  for (const TFontRecord& F : Scan.Fonts) {
    if (!S.empty()) S += " ";
    S += "'" + F.Name + "'@" + std::to_string(F.Offset) + "/" + std::to_string(F.FontType);
  }
  return S;
}

TEST(FontScan, ShouldListThreeFontsInFileOrder) {
  Font A;
  A.Name = "ALPHA";
  A.Type = Outline;
  A.Glyphs['!'] = Bytes{3, 1, 'x', 'y', 'z', 0};
  Font B;
  B.Name = "BETA";
  B.Type = Block;
  B.Glyphs['A'] = BlockGlyph(2, 2, "AB\rCD");
  Font C;
  C.Name = "GAMMA";
  C.Type = Color;
  C.Glyphs['~'] = ColorGlyph(1, 1, {{'#', 0x1E}});
  Bytes File = FileBytes({A, B, C});

  TFontScan Scan;
  ASSERT_TRUE(ScanFontFile(File, Scan));
  // ALPHA starts after the 20-byte file header, and its 213-byte header and 6-byte block (3, 1, x,
  // y, z, 0) put BETA at 239. BETA's 8-byte block then puts GAMMA at 239 + 213 + 8 = 460.
  std::size_t SecondAt = 20 + 213 + 6;
  std::size_t ThirdAt = SecondAt + 213 + 8;
  EXPECT_EQ(Listing(Scan), "'ALPHA'@20/0 'BETA'@" + std::to_string(SecondAt) + "/1 'GAMMA'@" +
                               std::to_string(ThirdAt) + "/2");
  // The scan keeps the file header it read as well as the fonts.
  EXPECT_EQ(Scan.FileHeader.Sign, 19);
  EXPECT_EQ(std::string(Scan.FileHeader.Text, 18), "TheDraw FONTS file");
}

// One file with every result the scan should give for it.
struct ScanCase {
  const char* What;
  Bytes File;
  bool Ok;
  std::string Expected;  // Listing() of the scan
  // The count of fonts whose header and block both fit in the file. A block running past the end
  // gives 0.
  std::size_t WholeFonts;
  bool EndsWhole;        // a font appended to File would be found
};

// Joins the parts in order into one file image.
Bytes Concat(std::initializer_list<Bytes> Parts) {
  Bytes All;
  for (const Bytes& P : Parts) Append(All, P);
  return All;
}

Font Named(const char* Name) {
  Font F;
  F.Name = Name;
  return F;
}

// Font is taken by value, so each With* helper changes one field of a copy and leaves the other
// fields to FileBytes.
Font WithSignature(Font F, std::array<uint8_t, 4> Sig) {
  F.Signature = Sig;
  return F;
}

Font WithBlockSize(Font F, uint16_t Size) {
  F.BlockSize = Size;
  return F;
}

Font WithNameLength(Font F, uint8_t Length) {
  F.NameLength = Length;
  return F;
}

std::vector<ScanCase> ScanCases() {
  // 213 bytes of 0x41, one font header's length, with no valid signature anywhere in it.
  Bytes Junk(213, 0x41);
  Bytes Empty = FontBytes(Named("E"));  // a header and no glyph block
  Bytes CutFileHead = FileHead();
  // One byte short of the 20-byte file header.
  CutFileHead.pop_back();
  Bytes CutHeader = FontBytes(Named("X"));
  // 212 bytes, one short of a whole font header.
  CutHeader.resize(212);
  // Offsets in the table: after one 213-byte Junk stretch, 'E' lies at 20 + 213 = 233. With A's
  // 213 bytes and one Junk stretch before it, 'B' lies at 20 + 213 + 213 = 446.
  return {
      {"letter case of the text does not count", Concat({FileHead("THEDRAW fonts FILE"), Empty}),
       true, "'E'@20/1", 1, true},
      {"sign and stop bytes are not looked at",
       Concat({FileHead("TheDraw FONTS file", 0, 0), Empty}), true, "'E'@20/1", 1, true},
      {"signature byte 1 is not looked at",
       FileBytes({WithSignature(Named("E"), {0x55, 0x00, 0x00, 0xFF})}), true, "'E'@20/1", 1,
       true},
      {"another text is no font file", Concat({FileHead("TheDraw FONTS fila"), Empty}), false, "",
       0, false},
      {"empty file", Bytes{}, false, "", 0, false},
      {"cut inside the file header", CutFileHead, false, "", 0, false},
      {"file header only", FileHead(), false, "", 0, false},
      {"no header with a valid signature", Concat({FileHead(), Junk, Junk}), false, "", 0, false},
      {"a stretch without signature is skipped whole",
       Concat({FileHead(), Junk, FontBytes(Named("E"))}), true, "'E'@233/1", 1, true},
      {"a stretch without signature at the end is read whole",
       Concat({FileBytes({Named("E")}), Junk}), true, "'E'@20/1", 1, true},
      {"the next 213 bytes are tried inside glyph data",
       // The block says 0 bytes, so the scan lands on the glyph bytes, skips
       // 213 of them and finds the next font after them.
       Concat({FileHead(), FontBytes(WithBlockSize(Named("A"), 0)), Junk,
               FontBytes(Named("B"))}),
       true, "'A'@20/1 'B'@446/1", 2, true},
      {"a short stretch at the end is no header",
       Concat({FileBytes({Named("E")}), CutHeader}), true, "'E'@20/1", 1, false},
      {"a block past the end is listed and ends the scan",
       Concat({FileHead(), FontBytes(WithBlockSize(Named("A"), 1000)), FontBytes(Named("B"))}),
       true, "'A'@20/1", 0, false},
      // Nothing is left to read, yet the font's block is missing.
      {"a last header whose block is not there at all",
       FileBytes({Named("E"), WithBlockSize(Named("A"), 5)}), true, "'E'@20/1 'A'@233/1", 1,
       false},
      {"a block that ends at the end of the file",
       FileBytes({WithBlockSize(Named("A"), 0), Named("B")}), true, "'A'@20/1 'B'@233/1", 2, true},
      {"name cut to its length", FileBytes({WithNameLength(Named("ABCDEFG"), 5)}), true,
       "'ABCDE'@20/1", 1, true},
      {"zero name length", FileBytes({WithNameLength(Named("ABC"), 0)}), true, "''@20/1", 1, true},
  };
}

TEST(FontScan, ShouldCheckEveryHeaderAgainstTheBytesThere) {
  // Each case gets a fresh TFontScan, so no result carries over from the case before.
  for (const ScanCase& C : ScanCases()) {
    TFontScan Scan;
    EXPECT_EQ(ScanFontFile(C.File, Scan), C.Ok) << C.What;
    EXPECT_EQ(Listing(Scan), C.Expected) << C.What;
    EXPECT_EQ(Scan.WholeFonts, C.WholeFonts) << C.What;
    EXPECT_EQ(Scan.EndsWhole, C.EndsWhole) << C.What;
  }
}

TEST(FontScan, ShouldListTheStoredNameBytesUpToTwelve) {
  // The name length 200 is larger than the 12 stored name bytes, so the listed name stops at 12,
  // zero bytes included.
  Font F = WithNameLength(Named("ABCDE"), 200);  // five letters, seven zero bytes
  TFontScan Scan;
  ASSERT_TRUE(ScanFontFile(FileBytes({F}), Scan));
  ASSERT_EQ(Scan.Fonts.size(), 1u);
  EXPECT_EQ(Scan.Fonts[0].Name, std::string("ABCDE\0\0\0\0\0\0\0", 12));

  // The same Scan is filled again, and Fonts[0] then holds the new file's name.
  F = WithNameLength(Named("ABCDE"), 5);
  ASSERT_TRUE(ScanFontFile(FileBytes({F}), Scan));
  EXPECT_EQ(Scan.Fonts[0].Name, "ABCDE");
}

TEST(FontScan, ShouldListTheFirst255FontsAndCountAllOfThem) {
  TFontScan Scan;
  // The list stops at 255 fonts, but WholeFonts counts all 256.
  ASSERT_TRUE(ScanFontFile(FileBytes(NumberedFonts(256)), Scan));
  ASSERT_EQ(Scan.Fonts.size(), 255u);
  EXPECT_EQ(Scan.Fonts.front().Name, "F1");
  EXPECT_EQ(Scan.Fonts.back().Name, "F255");
  EXPECT_EQ(Scan.WholeFonts, 256u);
  EXPECT_TRUE(Scan.EndsWhole);

  // The unlisted fonts are read to the end as well.
  Bytes Cut = FileBytes(NumberedFonts(257));
  // Dropping the last byte cuts the 257th font. WholeFonts stays 256 and EndsWhole turns false,
  // which shows the fonts past the list are still read to the end.
  Cut.pop_back();
  ASSERT_TRUE(ScanFontFile(Cut, Scan));
  EXPECT_EQ(Scan.Fonts.size(), 255u);
  EXPECT_EQ(Scan.WholeFonts, 256u);
  EXPECT_FALSE(Scan.EndsWhole);
}

TEST(FontScan, ShouldReadAFontHeaderOnlyWhenItIsThereWhole) {
  Bytes File = FileBytes({Named("E")});
  TFontHeader H{};
  // The file is 20 + 213 = 233 bytes, and its only header starts at 20.
  EXPECT_TRUE(ReadFontHeader(File, 20, H));
  EXPECT_EQ(H.NameLength, 1);
  // From 21, the 213 header bytes would run to 234, one past the end, so nothing is read.
  EXPECT_FALSE(ReadFontHeader(File, 21, H));
  EXPECT_FALSE(ReadFontHeader(File, File.size() + 5, H));
}

}  // namespace
