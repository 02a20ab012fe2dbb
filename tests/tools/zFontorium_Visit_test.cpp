// Coming into the workshop and leaving it: the first file, the font handed
// back, the caller's font after a cancel, and the keys of the loop.
#include <unistd.h>

#include <functional>

#include "WorkshopRig.h"

using namespace WorkshopRig;
using namespace ToolKeys;

namespace {

TEST_F(WorkshopTest, ShouldLeaveAtOnceWhenNoFileIsChosen) {
  FontFile("block.tdf", {BlockFont()});
  // FontState records the loaded fonts, so a later check can show they were not changed.
  const std::string State = FontState();
  // Esc in the browser hands back the caller's file and index unchanged and clears the screen to
  // blanks in 7.
  const TVisit V = Visit(Esc, {}, false, "keep.tdf", 2);
  EXPECT_FALSE(V.Result);
  EXPECT_EQ(V.File, "keep.tdf");
  EXPECT_EQ(V.Index, 2);
  EXPECT_EQ(FontState(), State);
  for (int Y = 1; Y <= 25; ++Y) EXPECT_EQ(Rig->Attrs(Y, 1, 80, {{'.', 7}}), std::string(80, '.'));
  EXPECT_EQ(Row(1), std::string(80, ' '));
}

TEST_F(WorkshopTest, ShouldAskAgainWhenTheFileChosenHoldsNoFont) {
  // A file with the font extension that holds no font.
  Dir.Write("fonts/bad.tdf", FontFixtures::Text("not a font file at all"));
  const std::string Good = FontFile("good.tdf", {BlockFont()});

  Screen(PickFile(1));
  EXPECT_NE(Row(12).find("Font Loading Error"), std::string::npos) << Row(12);

  // The notice closes; then the browser again.
  TVisit V = Visit(PickFile(1) + Enter, {PickFile(2) + Enter});
  EXPECT_TRUE(V.Result);
  EXPECT_EQ(V.File, Good);
  EXPECT_EQ(V.Index, 1);

  const std::string State = FontState();
  // With no caller's file given, Esc in the second browser hands back an empty name and leaves the
  // fonts as they were.
  V = Visit(PickFile(1) + Enter, {PickFile(1) + Enter, Esc});
  EXPECT_FALSE(V.Result);
  EXPECT_EQ(V.File, "");
  EXPECT_EQ(FontState(), State);
}

TEST_F(WorkshopTest, ShouldHandBackTheFileAndTheFontShownOnEnter) {
  const std::string File = FontFile("three.tdf", ThreeFonts());
  // The workshop starts on font 3, and Down shows font 2. Enter hands back that index in place of
  // the caller's "old.tdf" and 9.
  const TVisit V = Visit(PickFile(1) + Down + Enter, {}, false, "old.tdf", 9);
  EXPECT_TRUE(V.Result);
  EXPECT_EQ(V.File, File);
  EXPECT_EQ(V.Index, 2) << "the workshop starts on the last font";
  EXPECT_EQ(zTDF::FontFileName, File);
  EXPECT_EQ(zTDF::CurrentFont, 2);
  // CurrentFont counts from 1 while Fonts counts from 0, so font 2 is Fonts[1].
  EXPECT_EQ(zTDF::Fonts[1].Name, "TWO");
  EXPECT_EQ(Row(1), std::string(80, ' ')) << "the screen is left cleared";
}

TEST_F(WorkshopTest, ShouldStepThroughTheFontsAndWrapAround) {
  FontFile("three.tdf", ThreeFonts());
  struct Case {
    std::string Keys;
    std::string Shown;
  };
  // Down steps back and Up steps forward, and both wrap: Up from 3 gives 1, and Down from 1 gives
  // 3.
  const Case Cases[] = {
      {"", "Font: 3/3"},
      {Up, "Font: 1/3"},
      {Up + Down, "Font: 3/3"},
      {Down + Down, "Font: 1/3"},
      {Down + Down + Down, "Font: 3/3"},
  };
  for (const Case& C : Cases) {
    Screen(PickFile(1) + C.Keys);
    EXPECT_EQ(Row(1, 26, 34), C.Shown) << "after " << C.Keys.size() << " key bytes";
  }
}

TEST_F(WorkshopTest, ShouldLoadTheCallersFontAgainWhenLeftWithEsc) {
  const std::string Mine = FontFile("mine.tdf", ThreeFonts());
  FontFile("other.tdf", {ColorFont()});
  FontFile("third.tdf", {BlockFont()});
  ASSERT_TRUE(zTDF::LoadFontFile(Mine));
  ASSERT_TRUE(zTDF::SelectFont(2));
  const std::string State = FontState();

  // Another file, and a third one loaded with "l".
  TVisit V = Visit(PickFile(2) + "l" + PickFile(3) + Esc, {}, false, Mine, 2);
  EXPECT_FALSE(V.Result);
  EXPECT_EQ(V.File, Mine);
  EXPECT_EQ(V.Index, 2);
  EXPECT_EQ(FontState(), State);

  // A change made to the caller's own file shows.
  V = Visit(PickFile(1) + Down + "n" + CtrlY + "RENAMED" + Enter + Esc, {}, false, Mine, 2);
  EXPECT_FALSE(V.Result);
  EXPECT_EQ(zTDF::FontFileName, Mine);
  EXPECT_EQ(zTDF::CurrentFont, 2);
  EXPECT_EQ(zTDF::Fonts[1].Name, "RENAMED");
  // The header's name is a fixed character array, so only its first seven bytes are compared.
  EXPECT_EQ(std::string(zTDF::CurrentHeader.Name, 7), "RENAMED");
}

TEST_F(WorkshopTest, ShouldKeepTheFontStateWhenTheCallerHasNoFont) {
  FontFile("other.tdf", {ColorFont()});
  const std::string State = FontState();
  const TVisit V = Visit(PickFile(1) + Esc);
  EXPECT_FALSE(V.Result);
  EXPECT_EQ(V.File, "");
  EXPECT_EQ(FontState(), State);
}

TEST_F(WorkshopTest, ShouldKeepTheFontStateWhenTheCallersFontFileIsGone) {
  const std::string Gone = FontFile("gone.tdf", ThreeFonts());
  ASSERT_TRUE(zTDF::LoadFontFile(Gone));
  ASSERT_TRUE(zTDF::SelectFont(1));
  // The caller's file is removed while its fonts are still loaded.
  ASSERT_EQ(unlink(Gone.c_str()), 0);
  FontFile("other.tdf", {ColorFont()});
  const std::string State = FontState();
  // Esc cannot load the missing file again, so the fonts stay as they were and the file name comes
  // back as it was given.
  const TVisit V = Visit(PickFile(1) + Esc, {}, false, Gone, 1);
  EXPECT_FALSE(V.Result);
  EXPECT_EQ(V.File, Gone);
  EXPECT_EQ(FontState(), State);
}

TEST_F(WorkshopTest, ShouldTakeNoExtendedKeyForACommand) {
  // Lower-cased, some scan codes are commands: Right 77 "m", PgUp 73 "i",
  // Ins 82 "r", Del 83 "s", F9 67 "c", Alt-X 45 "-", Alt-1 120 "x", ...
  const std::string File = FontFile("block.tdf", {BlockFont()});
  // Each extended key is pressed once and then Enter. None of them may change a setting, the font
  // file or the directory.
  const Bytes Before = FontBytes("block.tdf");
  for (const TExtendedKey& Key : EveryExtendedKey()) {
    // Up and Down step through the fonts and are tested on their own.
    if (Key.Name == "Up" || Key.Name == "Down") continue;
    const TVisit V = Visit(PickFile(1) + Key.Bytes + Enter);
    EXPECT_TRUE(V.Result) << Key.Name;
    EXPECT_EQ(V.File, File) << Key.Name;
    EXPECT_EQ(zFontorium::BlockColor, 15) << Key.Name;
    EXPECT_EQ(zFontorium::TextX, 1) << Key.Name;
    EXPECT_EQ(zFontorium::TextY, 3) << Key.Name;
    EXPECT_EQ(zFontorium::SampleText, "adf1") << Key.Name;
    EXPECT_EQ(FontBytes("block.tdf"), Before) << Key.Name;
    // The listing holds only the fonts directory, so no file was written beside it.
    EXPECT_EQ(Dir.Listing(), "fonts") << Key.Name;
  }
}

TEST_F(WorkshopTest, ShouldTakeCapitalsAsTheirLowerCaseKeys) {
  FontFile("three.tdf", ThreeFonts());
  struct Case {
    const char* Name;
    std::string Keys;
    std::function<bool()> Done;
  };
  // The workshop starts on the third font, so the rename lands in Fonts[2], and "-" takes
  // BlockColor from 15 to 14.
  const Case Cases[] = {
      {"Y", "Y7" + Enter, [] { return zFontorium::TextY == 7; }},
      {"X", "X9" + Enter, [] { return zFontorium::TextX == 9; }},
      {"T", "T" + CtrlY + "fa" + Enter, [] { return zFontorium::SampleText == "fa"; }},
      {"I", "I6" + Enter, [] { return zTDF::CurrentHeader.Spacing == 6; }},
      {"N", "N" + CtrlY + "BIG" + Enter, [] { return zTDF::Fonts[2].Name == "BIG"; }},
      {"F", "F" + Enter, [] { return zTDF::CurrentHeader.FontType == 0; }},
      {"-", "-", [] { return zFontorium::BlockColor == 14; }},
  };
  for (const Case& C : Cases) {
    // Each case starts from a fresh state, so the fonts directory and the font file are set up
    // again after Reset.
    Reset();
    zFontorium::FontoriumDir = Dir.Path("fonts/");
    FontFile("three.tdf", ThreeFonts());
    const TVisit V = Visit(PickFile(1) + C.Keys + Enter);
    EXPECT_TRUE(V.Result) << C.Name;
    EXPECT_TRUE(C.Done()) << C.Name;
  }
}

}  // namespace
