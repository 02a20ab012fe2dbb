// The workshop's commands by their keys, and the bytes of the files they
// change or write.
#include <unistd.h>

#include <functional>

#include "WorkshopRig.h"

using namespace WorkshopRig;
using namespace ToolKeys;

namespace {

// ---- Changing a font's header

TEST_F(WorkshopTest, ShouldRenameTheFontInItsFile) {
  struct Case {
    const char* Why;
    std::string Keys;
    std::string Name;
  };
  const Case Cases[] = {
      {"a new name", CtrlY + "NEWNAME", "NEWNAME"},
      {"at most 12 characters", CtrlY + "ABCDEFGHIJKLMN", "ABCDEFGHIJKL"},
      {"the field starts with the name", "2", "BLOCKY2"},
  };
  for (const Case& C : Cases) {
    FontFile("block.tdf", {BlockFont()});
    // Each round writes block.tdf afresh, because the previous round renamed the font in it. The
    // expected bytes are those of the same font under the new name. The 14 typed letters are cut
    // to 12, and "2" is typed after the name already in the field.
    const TVisit V = Visit(PickFile(1) + "n" + C.Keys + Enter + Esc);
    // The keys end with Esc after the rename, and the visit is expected to hand back no font.
    EXPECT_FALSE(V.Result) << C.Why;
    EXPECT_EQ(FontBytes("block.tdf"), FontFixtures::FileBytes({BlockFont(C.Name)})) << C.Why;
  }
  FontFile("block.tdf", {BlockFont()});
  // With the screen kept once the keys run out, row 1 from column 51 shows the new name with the
  // font's type.
  Screen(PickFile(1) + "n" + CtrlY + "NEWNAME" + Enter);
  EXPECT_EQ(Row(1, 51, 80), "         Name: NEWNAME [Block]");
}

TEST_F(WorkshopTest, ShouldWriteNothingWhenTheNameIsLeftAsShown) {
  // Bytes past the name's length, or past a zero byte, would go if the name were written.
  Font Long = BlockFont("BLOCKYxx");
  Long.NameLength = 6;
  const Font Zero = BlockFont(std::string("AB\0CD", 5));
  // Long counts only 6 of its 8 name bytes, and Zero has bytes after a zero. Rewriting either name
  // as shown would lose those bytes, so an unchanged file proves nothing was written.
  for (const Font& F : {Long, Zero}) {
    FontFile("block.tdf", {F});
    const Bytes Before = FontBytes("block.tdf");
    // Typing "x" and erasing it with a backspace leaves the field as it started, so it must count
    // as unchanged, just like Enter alone.
    for (const std::string& Keys : {Enter, std::string("x") + "\b" + Enter}) {
      const TVisit V = Visit(PickFile(1) + "n" + Keys + Esc);
      EXPECT_FALSE(V.Result);
      EXPECT_EQ(FontBytes("block.tdf"), Before) << F.Name;
    }
  }
}

TEST_F(WorkshopTest, ShouldRespaceTheFontTakingTheNumberModulo256) {
  struct Case {
    std::string Typed;
    uint8_t Spacing;
  };
  // The spacing is taken modulo 256: -1 gives 255, and 300 gives 300 - 256 = 44.
  for (const Case& C : {Case{"5", 5}, Case{"0", 0}, Case{"-1", 255}, Case{"300", 44}}) {
    FontFile("block.tdf", {BlockFont()});
    Visit(PickFile(1) + "i" + C.Typed + Enter + Esc);
    EXPECT_EQ(FontBytes("block.tdf"), FontFixtures::FileBytes({BlockFont("BLOCKY", C.Spacing)}))
        << C.Typed;
  }
}

TEST_F(WorkshopTest, ShouldRetypeTheFontFromTheList) {
  struct Case {
    std::string Keys;
    uint8_t Type;
  };
  // The entry chosen in the type list, counted from 0, becomes the type byte. No other byte of the
  // colour font changes.
  for (const Case& C : {Case{Enter, 0}, Case{Down + Enter, 1}, Case{Down + Down + Enter, 2}}) {
    FontFile("color.tdf", {ColorFont()});
    Visit(PickFile(1) + "f" + C.Keys + Esc);
    Font Expected = ColorFont();
    Expected.Type = C.Type;
    EXPECT_EQ(FontBytes("color.tdf"), FontFixtures::FileBytes({Expected})) << int{C.Type};
  }
}

TEST_F(WorkshopTest, ShouldChangeTheFontShownInAFileOfThree) {
  FontFile("three.tdf", ThreeFonts());
  // Down moves from the font shown first to the second one, and the name, spacing and type all
  // change that font. The closing Enter hands it back. The second type entry is the one the
  // expected bytes give as FontFixtures::Block.
  const TVisit V = Visit(PickFile(1) + Down + "n" + CtrlY + "SECOND" + Enter + "i" + "7" + Enter +
                         "f" + Down + Enter + Enter);
  EXPECT_TRUE(V.Result);
  // Fonts are counted from 1 here, so the second of three is 2.
  EXPECT_EQ(V.Index, 2) << "the same font stays on screen";
  Font Second = ColorFont("SECOND");
  Second.Spacing = 7;
  Second.Type = FontFixtures::Block;
  EXPECT_EQ(FontBytes("three.tdf"),
            FontFixtures::FileBytes({BlockFont("ONE"), Second, BlockFont("THREE", 3)}));
}

// ---- The sample's place and text

TEST_F(WorkshopTest, ShouldTakeThePlaceAndTheTextOfTheSample) {
  FontFile("block.tdf", {BlockFont()});
  struct Case {
    std::string Keys;
    std::function<bool()> Done;
    const char* What;
  };
  // X and Y are taken modulo 256 like the spacing, so -1 gives 255 and 300 gives 44. "td" adds to
  // the sample's starting text "adf1". An emptied text field keeps "adf1".
  const Case Cases[] = {
      {"y7" + Enter, [] { return zFontorium::TextY == 7; }, "Y 7"},
      {"y-1" + Enter, [] { return zFontorium::TextY == 255; }, "Y -1"},
      {"y300" + Enter, [] { return zFontorium::TextY == 44; }, "Y 300"},
      {"y0" + Enter, [] { return zFontorium::TextY == 0; }, "Y 0"},
      {"x12" + Enter, [] { return zFontorium::TextX == 12; }, "X 12"},
      {"x0" + Enter, [] { return zFontorium::TextX == 0; }, "X 0"},
      {"x255" + Enter, [] { return zFontorium::TextX == 255; }, "X 255"},
      {"t" + CtrlY + "fa" + Enter, [] { return zFontorium::SampleText == "fa"; }, "text"},
      {"td" + Enter, [] { return zFontorium::SampleText == "adf1d"; }, "text added to"},
      {"t" + CtrlY + Enter, [] { return zFontorium::SampleText == "adf1"; }, "empty text"},
  };
  for (const Case& C : Cases) {
    // Reset clears the workshop state, FontoriumDir among it, so the fonts directory is set again
    // before each visit.
    Reset();
    zFontorium::FontoriumDir = Dir.Path("fonts/");
    // A redraw with the new value follows before the workshop is left.
    const TVisit V = Visit(PickFile(1) + C.Keys + "q" + Enter);
    EXPECT_TRUE(V.Result) << C.What;
    EXPECT_TRUE(C.Done()) << C.What;
  }
  Reset();
  zFontorium::FontoriumDir = Dir.Path("fonts/");
  Screen(PickFile(1) + "t" + CtrlY + "fa" + Enter + "y5" + Enter);
  // At column 1 of row 5, "f" and "a" are two-cell glyphs one blank apart, and row 5 holds their
  // top halves.
  EXPECT_EQ(Row(5, 1, 5), "fF aA");
}

TEST_F(WorkshopTest, ShouldLeaveOnAnEmptyPlaceOrSpacing) {
  FontFile("block.tdf", {BlockFont()});
  const Bytes Before = FontBytes("block.tdf");
  // Upper-case "Y" and "I" are expected to act like their lower-case keys. Each key with an empty
  // field leaves the workshop. X and Y stay at 1 and 3, and the file stays unchanged.
  for (const std::string Key : {"y", "x", "i", "Y", "I"}) {
    const TVisit V = Visit(PickFile(1) + Key + Enter);
    EXPECT_FALSE(V.Result) << Key;
    EXPECT_EQ(zFontorium::TextX, 1) << Key;
    EXPECT_EQ(zFontorium::TextY, 3) << Key;
    EXPECT_EQ(FontBytes("block.tdf"), Before) << Key;
  }
}

// ---- Other files

TEST_F(WorkshopTest, ShouldExportTheFontShownUnderItsName) {
  const std::string File = FontFile("three.tdf", ThreeFonts());
  const Bytes Before = FontBytes("three.tdf");
  // The workshop opens on the last font of the file, and Down moves to the one before it. So THREE
  // is exported first, then TWO, each into the working directory and named after the font.
  Visit(PickFile(1) + "e" + SaveAs() + Down + "e" + SaveAs() + Esc);
  EXPECT_EQ(Dir.Listing(), "THREE.tdf TWO.tdf fonts");
  EXPECT_EQ(Dir.Read("THREE.tdf"), FontFixtures::FileBytes({BlockFont("THREE", 3)}));
  EXPECT_EQ(Dir.Read("TWO.tdf"), FontFixtures::FileBytes({ColorFont("TWO")}));
  EXPECT_EQ(FontBytes("three.tdf"), Before);
}

// The box names the cause, and no file changes.
TEST_F(WorkshopTest, ShouldSayWhyAFontIsNotExported) {
  Font PastEnd = BlockFont("CUT");
  // With a glyph block of 5000 bytes, the block runs past the end of the file.
  PastEnd.BlockSize = 5000;
  FontFile("cut.tdf", {PastEnd});
  const std::string File = FontFile("three.tdf", ThreeFonts());
  const struct {
    const char* What;
    std::string Keys;
    const char* Box;
  } Cases[] = {
      {"a glyph block past the end", PickFile(1) + "e" + SaveAs(),
       "Damaged Font File! Nothing Exported"},
      {"the open file itself", PickFile(2) + "e" + SaveAs(File) + "y",
       "That Is The Open Font File! Nothing Exported"},
  };
  const Bytes Cut = FontBytes("cut.tdf"), Three = FontBytes("three.tdf");
  for (const auto& C : Cases) {
    Screen(C.Keys);
    EXPECT_NE(Row(12).find(C.Box), std::string::npos) << C.What << ": " << Row(12);
    EXPECT_EQ(FontBytes("cut.tdf"), Cut) << C.What;
    EXPECT_EQ(FontBytes("three.tdf"), Three) << C.What;
    // Only the fonts directory is listed, so no file was made in the working directory.
    EXPECT_EQ(Dir.Listing(), "fonts") << C.What;
  }
}

TEST_F(WorkshopTest, ShouldOfferAFileNameMadeOfAnyFontName) {
  // The slash and the control byte both become "_", and the trailing blanks are dropped. The saved
  // screen is named the same way, with ".ans".
  FontFile("odd.tdf", {BlockFont(std::string("x/y\x01  ", 6))});
  Visit(PickFile(1) + "e" + SaveAs() + "s" + SaveAs() + Esc);
  EXPECT_EQ(Dir.Listing(), "fonts x_y_.ans x_y_.tdf");
}

TEST_F(WorkshopTest, ShouldMergeTheFontsOfAnotherFileAfterAsking) {
  FontFile("base.tdf", ThreeFonts());
  FontFile("extra.tdf", {ColorFont("FOUR"), BlockFont("FIVE")});
  const Bytes Extra = FontBytes("extra.tdf");
  // In the merge browser, PickFile(2) is extra.tdf, "y" confirms the merge and Enter hands back
  // the font.
  const TVisit V = Visit(PickFile(1) + "m" + PickFile(2) + "y" + Enter);
  EXPECT_TRUE(V.Result);
  // Three fonts plus two merged make five, and the last of them is shown.
  EXPECT_EQ(V.Index, 5) << "the last font, one of those merged";
  std::vector<Font> All = ThreeFonts();
  All.push_back(ColorFont("FOUR"));
  All.push_back(BlockFont("FIVE"));
  EXPECT_EQ(FontBytes("base.tdf"), FontFixtures::FileBytes(All));
  EXPECT_EQ(FontBytes("extra.tdf"), Extra);
}

TEST_F(WorkshopTest, ShouldSaySoWhenNoFontCanBeMerged) {
  FontFile("base.tdf", ThreeFonts());
  FontFile("extra.tdf", {ColorFont("FOUR")});
  // The sorted list is base.tdf, extra.tdf and zzz.tdf, so pick 3 is the file with no font and
  // pick 1 is the open file itself.
  Dir.Write("fonts/zzz.tdf", FontFixtures::Text("no fonts here"));
  const Bytes Before = FontBytes("base.tdf");
  const struct {
    int Pick;
    const char* Box;
  } Cases[] = {
      {3, "No Whole Font In That File! Nothing Merged"},
      {1, "That Is The Open Font File! Nothing Merged"},
  };
  for (const auto& C : Cases) {
    // Screen stops while the box is up so its text can be read. The Visit after it goes on past
    // the box to hand back the font.
    Screen(PickFile(1) + "m" + PickFile(C.Pick) + "y");
    EXPECT_NE(Row(12).find(C.Box), std::string::npos) << Row(12);
    const TVisit V = Visit(PickFile(1) + "m" + PickFile(C.Pick) + "y" + Enter, {Enter});
    EXPECT_TRUE(V.Result) << C.Box;
    // Nothing was merged, so the third font of base.tdf is still the one shown.
    EXPECT_EQ(V.Index, 3) << C.Box;
    EXPECT_EQ(FontBytes("base.tdf"), Before) << C.Box;
  }
}

// The merge box says why fonts were left out, and the list shows what the
// file holds afterwards.
TEST_F(WorkshopTest, ShouldSayWhatAMergeLeftOut) {
  Font PastEnd = BlockFont("CUT");
  PastEnd.BlockSize = 5000;
  // Cut to 200 bytes, the font keeps only part of its header.
  Bytes ShortHeader = FontFixtures::FontBytes(BlockFont("HALF"));
  ShortHeader.resize(200);
  const auto Fonts = [](int Count) {
    return FontFixtures::FileBytes(FontFixtures::NumberedFonts(Count));
  };
  const auto With = [](Bytes File, const Bytes& More) {
    FontFixtures::Append(File, More);
    return File;
  };
  struct Case {
    const char* Why;
    Bytes Base;
    int Extra;  // fonts in the file merged
    std::string Box;
    uint8_t Index;  // the font shown afterwards
    int Added;
  };
  const Case Cases[] = {
      {"a glyph block past the end", With(Fonts(1), FontFixtures::FontBytes(PastEnd)), 1,
       "Damaged Font File! Nothing Merged", 2, 0},
      {"a partial header at the end", With(Fonts(3), ShortHeader), 1,
       "Damaged Font File! Nothing Merged", 3, 0},
      {"five of twelve fit", Fonts(250), 12, "7 Fonts Not Added: A File Holds 255 At Most", 255, 5},
      {"one of two fits", Fonts(254), 2, "1 Font Not Added: A File Holds 255 At Most", 255, 1},
      {"none fits", Fonts(255), 1, "1 Font Not Added: A File Holds 255 At Most", 255, 0},
  };
  for (const Case& C : Cases) {
    const std::vector<Font> Extra = FontFixtures::NumberedFonts(C.Extra);
    // Merged is what base.tdf should hold afterwards: the base bytes with the first Added extra
    // fonts appended. A damaged base gets nothing added.
    Bytes Merged = C.Base;
    for (int I = 0; I < C.Added; ++I)
      FontFixtures::Append(Merged, FontFixtures::FontBytes(Extra[I]));
    // Each visit merges, so each starts from the files as they were.
    Dir.Write("fonts/base.tdf", C.Base);
    FontFile("extra.tdf", Extra);
    Screen(PickFile(1) + "m" + PickFile(2) + "y");
    EXPECT_NE(Row(12).find(C.Box), std::string::npos) << C.Why << ": " << Row(12);
    EXPECT_EQ(FontBytes("base.tdf"), Merged) << C.Why;

    Dir.Write("fonts/base.tdf", C.Base);
    // The Enter in the keys and the later stage take the visit past the box, so the font index and
    // the file can be checked once the workshop has handed back.
    const TVisit V = Visit(PickFile(1) + "m" + PickFile(2) + "y" + Enter, {Enter});
    EXPECT_TRUE(V.Result) << C.Why;
    EXPECT_EQ(V.Index, C.Index) << C.Why;
    EXPECT_EQ(FontBytes("base.tdf"), Merged) << C.Why;
  }
}

// The base file is one font and then 213-byte stretches of zeros, without
// a signature, up to Room bytes short of the largest file the font reader
// takes; every font merged is 60,000 bytes. The box names the size as the
// cause, and the file still loads.
TEST_F(WorkshopTest, ShouldSayWhenAMergeWouldPassTheLargestFontFile) {
  constexpr std::size_t Big = 60000;
  struct Case {
    std::size_t Room;
    int Extra;  // fonts in the file merged
    std::string Box;
    int Added;
  };
  const Case Cases[] = {
      {Big + 1, 3, "2 Fonts Not Added: A File Holds 16 MiB At Most", 1},
      {Big - 1, 1, "1 Font Not Added: A File Holds 16 MiB At Most", 0},
  };
  for (const Case& C : Cases) {
    // Size leaves Room bytes free under the largest font file. With Room = Big + 1, one
    // 60,000-byte font fits with a byte to spare and two are left out. With Big - 1, not even one
    // fits.
    const std::size_t Size = zTDF::MaxFontFileSize - C.Room;
    Font Own = BlockFont("OWN");
    const std::size_t Plain = FontFixtures::FileBytes({Own}).size();
    // The 't' tail makes Size - Plain - tail a whole number of headers. The zeros that resize_file
    // adds below then fill whole header-sized stretches.
    Own.Tail = Bytes((Size - Plain) % zTDF::FontHeaderSize, 't');
    const std::string Base = Dir.Write("fonts/base.tdf", FontFixtures::FileBytes({Own}));
    std::filesystem::resize_file(Base, Size);
    std::vector<Font> Extra;
    for (int I = 0; I < C.Extra; ++I) {
      Font F = ColorFont("BIG" + std::to_string(I + 1));
      // Each merged font is padded with 'x' bytes to exactly Big bytes in all.
      F.Tail = Bytes(Big - FontFixtures::FontBytes(F).size(), 'x');
      Extra.push_back(F);
    }
    FontFile("extra.tdf", Extra);

    Screen(PickFile(1) + "m" + PickFile(2) + "y");
    EXPECT_NE(Row(12).find(C.Box), std::string::npos) << C.Box << ": " << Row(12);
    // The file grows by one Big for each font added.
    EXPECT_EQ(std::filesystem::file_size(Base), Size + C.Added * Big) << C.Box;
    ASSERT_TRUE(zTDF::LoadFontFile(Base)) << C.Box;
    // The zero stretches do not count as fonts, so the count is the file's own font plus those
    // added.
    EXPECT_EQ(zTDF::FontCount, 1 + C.Added) << C.Box;
  }
}

TEST_F(WorkshopTest, ShouldLoadAnotherFileOrKeepThePreviousOne) {
  const std::string First = FontFile("a.tdf", {BlockFont()});
  const std::string Second = FontFile("b.tdf", ThreeFonts());
  Dir.Write("fonts/c.tdf", FontFixtures::Text("no fonts here"));

  // PickFile(2) in the load browser is b.tdf. It opens on its last font, the third.
  TVisit V = Visit(PickFile(1) + "l" + PickFile(2) + Enter);
  EXPECT_TRUE(V.Result);
  EXPECT_EQ(V.File, Second);
  EXPECT_EQ(V.Index, 3);

  Screen(PickFile(1) + "l" + PickFile(3));
  EXPECT_NE(Row(12).find("Font Loading Error"), std::string::npos) << Row(12);
  // c.tdf holds no font. Once the error box is passed, a.tdf is still the file, with its single
  // font.
  V = Visit(PickFile(1) + "l" + PickFile(3) + Enter, {Enter});
  EXPECT_TRUE(V.Result);
  EXPECT_EQ(V.File, First);
  EXPECT_EQ(V.Index, 1);
  // An empty later stage keeps the screen after the box closes, and row 1 begins with the name of
  // the file still open.
  Screen(PickFile(1) + "l" + PickFile(3) + Enter, {""});
  EXPECT_EQ(Row(1, 1, 9), "a.tdf    ");
}

// ---- The preview saved

// Rows 2-21 of the workshop of the block font as saved: the lettering on
// rows 3 and 4, the rest of row 4 in the hint colour, blanks in 7.
std::string SavedWorkshop() {
  // Grey starts the stream, and its extra background code matches the first cell's colours in the
  // save tests.
  const std::string Grey = "\x1B[0;37m\x1B[40m", White = "\x1B[1;37m", Dark = "\x1B[1;30m";
  std::string Text = Grey + "\x1B[40m" + std::string(79, ' ') + "\r\n";
  for (const std::string& Row : {std::string("aA dD fF 11"), std::string("AA DD FF 11")}) {
    for (std::size_t I = 0; I < Row.size(); I += 3) {
      Text += White + Row.substr(I, 2);
      if (I + 2 < Row.size()) Text += Grey + " ";
    }
    Text += (Row[0] == 'a' ? Grey : Dark) + std::string(68, ' ') + "\r\n";
  }
  Text += Grey;
  // Rows 5 to 21 keep the grey set above, and no line end follows row 21.
  for (int Y = 5; Y <= 21; ++Y) Text += std::string(79, ' ') + (Y < 21 ? "\r\n" : "");
  return Text;
}

TEST_F(WorkshopTest, ShouldSaveThePreviewRowsAsAnsi) {
  FontFile("block.tdf", {BlockFont()});
  Visit(PickFile(1) + "s" + SaveAs() + Esc);
  const Bytes Saved = Dir.Read("BLOCKY.ans");
  EXPECT_EQ(std::string(Saved.begin(), Saved.end()), SavedWorkshop());
}

TEST_F(WorkshopTest, ShouldSaveTheRecolouredPreviewRightAfterRecolouring) {
  FontFile("block.tdf", {BlockFont()});
  // "r31" recolours, and the save follows at once. The file is named in full, so it lands in the
  // working directory.
  Visit(PickFile(1) + "r" + "31" + Enter + "s" + SaveAs("after.ans") + Esc);
  // Row 2 was cleared in the hint colour by the redraw; rows 3-21 are white on blue.
  std::string Expected = "\x1B[1;30m\x1B[40m" + std::string(79, ' ') + "\r\n" +
                         "\x1B[1;37m\x1B[44m" + "aA dD fF 11" + std::string(68, ' ') + "\r\n" +
                         "AA DD FF 11" + std::string(68, ' ');
  // Rows 5 to 21 keep the colours of row 4, so they carry no codes, and each follows a line end.
  for (int Y = 5; Y <= 21; ++Y) Expected += "\r\n" + std::string(79, ' ');
  const Bytes Saved = Dir.Read("after.ans");
  EXPECT_EQ(std::string(Saved.begin(), Saved.end()), Expected);
}

TEST_F(WorkshopTest, ShouldSaySoWhenThePreviewCannotBeSaved) {
  FontFile("block.tdf", {BlockFont()});
  Dir.Write("plain", {1});
  // A device, by a link with the extension: no extension is added.
  ASSERT_EQ(symlink("/dev/full", Dir.Path("full.ans").c_str()), 0);
  // full.ans already exists, so the overwrite question is answered "y". A path through the plain
  // file needs no question.
  for (const std::string& Target : {Dir.Path("full.ans"), Dir.Path("plain") + "/x.ans"}) {
    const bool Exists = Target == Dir.Path("full.ans");
    Screen(PickFile(1) + "s" + SaveAs(Target) + (Exists ? "y" : ""));
    EXPECT_NE(Row(12).find("Error Writing File!"), std::string::npos) << Target << ": " << Row(12);
    // A failed save leaves the listing as it was, so no file appears.
    EXPECT_EQ(Dir.Listing(), "fonts full.ans plain") << Target;
  }
}

// ---- Cancelling

TEST_F(WorkshopTest, ShouldChangeNothingWhenAPromptIsCancelled) {
  FontFile("block.tdf", {BlockFont()});
  FontFile("other.tdf", {ColorFont()});
  // BLOCKY.tdf, with the font's own name, makes the export and save browsers default to an
  // existing file. The "export over a file" case answers "n" there and then leaves the browser
  // with Esc.
  Dir.Write("BLOCKY.tdf", {7, 7, 7});
  const Bytes Block = FontBytes("block.tdf"), Other = FontBytes("other.tdf");
  struct Case {
    const char* Name;
    std::string Keys;
  };
  const Case Cases[] = {
      {"Y", "y" + Esc},
      {"Y typed", "y5" + Esc},
      {"X typed", "x5" + Esc},
      {"text", "tzz" + Esc},
      {"name", "n" + CtrlY + "ZZ" + Esc},
      {"spacing", "i4" + Esc},
      {"recolour", "r31" + Esc},
      {"substitute X", "c1" + Esc},
      {"substitute Y", "c1" + Enter + "3" + Esc},
      {"substitute attribute", "c1" + Enter + "3" + Enter + "9" + Esc},
      {"font type", "f" + Esc},
      {"load", "l" + Esc},
      {"merge browser", "m" + Esc},
      {"merge question", "m" + PickFile(2) + "n"},
      {"export browser", "e" + Esc},
      {"export over a file", "e" + SaveAs() + "n" + Esc},
      {"save screen", "s" + Esc},
  };
  for (const Case& C : Cases) {
    Reset();
    zFontorium::FontoriumDir = Dir.Path("fonts/");
    // Still in the workshop after it: Enter hands back the font.
    const TVisit V = Visit(PickFile(1) + C.Keys + Enter);
    EXPECT_TRUE(V.Result) << C.Name;
    EXPECT_EQ(V.File, Dir.Path("fonts/block.tdf")) << C.Name;
    EXPECT_EQ(FontBytes("block.tdf"), Block) << C.Name;
    EXPECT_EQ(FontBytes("other.tdf"), Other) << C.Name;
    EXPECT_EQ(Dir.Listing(), "BLOCKY.tdf fonts") << C.Name;
    EXPECT_EQ(Dir.Read("BLOCKY.tdf"), (Bytes{7, 7, 7})) << C.Name;
    EXPECT_EQ(zFontorium::TextX, 1) << C.Name;
    EXPECT_EQ(zFontorium::TextY, 3) << C.Name;
    EXPECT_EQ(zFontorium::SampleText, "adf1") << C.Name;
  }
}

TEST_F(WorkshopTest, ShouldRecolourNothingWhenTheColourPromptsAreCancelled) {
  FontFile("block.tdf", {BlockFont()});
  // The colour and the substitute prompts are each left with Esc after values are typed.
  for (const std::string& Keys : {"r31" + Esc, "c1" + Enter + "3" + Enter + "12" + Esc}) {
    Screen(PickFile(1) + Keys);
    // The first lettering cell keeps attribute 15, and the blank between glyphs and the rows below
    // keep 7.
    EXPECT_EQ(AttrAt(1, 3), 15);
    EXPECT_EQ(AttrAt(3, 3), 7);
    EXPECT_EQ(AttrAt(1, 10), 7);
  }
}

}  // namespace
