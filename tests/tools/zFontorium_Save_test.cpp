// Font names made safe, and the preview saved as ANSI text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolRig.h"
#include "m_Types.h"
#include "zFontorium.h"

using namespace zFontorium;

namespace {

TEST(FontNames, ShouldShowControlBytesAsStandInsUpToTheFirstZero) {
  struct Case {
    std::string Name;
    std::string Shown;
  };
  const Case Cases[] = {
      {"PLAIN", "PLAIN"},
      {std::string("AB\0CD", 5), "AB"},
      {std::string("\0AB", 3), ""},
      {"A\rB\nC\x1B"
       "D",
       "A?B?C?D"},
      {"a/b \xB0", "a/b \xB0"},
  };
  // A name is cut at its first zero. CR, LF and Esc each become "?", while the slash and the byte
  // 0xB0 stay.
  for (const Case& C : Cases) EXPECT_EQ(ShownName(C.Name), C.Shown) << C.Shown;
}

TEST(FontNames, ShouldMakeAFileNameOfAnyFontName) {
  struct Case {
    const char* Why;
    std::string Name;
    std::string File;
  };
  const Case Cases[] = {
      {"as it is", "Blocky", "Blocky"},
      {"inner blanks stay", "Big Font", "Big Font"},
      {"trailing blanks go", "PADDED      ", "PADDED"},
      {"cut at the first zero", std::string("AB\0\0CD", 6), "AB"},
      {"blanks before the zero go", std::string("AB  \0X", 6), "AB"},
      {"a slash would name a directory", "../up/x", ".._up_x"},
      {"control bytes",
       "A\tB\x1B"
       "C\x7F",
       "A_B_C\x7F"},
      {"nothing left", "    ", "font"},
      {"empty", "", "font"},
      {"only a zero", std::string("\0", 1), "font"},
  };
  // A slash and control bytes become "_" while 0x7F stays. Blanks are cut from the end, before or
  // after a zero, and a name with nothing left becomes "font".
  for (const Case& C : Cases) EXPECT_EQ(NameForFile(C.Name), C.File) << C.Why;
}

// An image of blanks in attribute 7.
m_Types::TConsoleImageRec BlankRows() {
  m_Types::TConsoleImageRec Image{};
  for (int Y = 1; Y <= m_Types::ScreenLines; ++Y)
    for (int X = 1; X <= m_Types::ScreenColumns; ++X) m_Types::CellAt(Image.Data, X, Y) = {7, ' '};
  return Image;
}

std::string FileText(const TWorkDir& Dir, const std::string& Name) {
  const std::vector<uint8_t> Bytes = Dir.Read(Name);
  return {Bytes.begin(), Bytes.end()};
}

// Light grey on black, as the first cell of a stream writes it: the
// foreground's code with the background it resets to, then the background.
const std::string FirstColours = "\x1B[0;37m\x1B[40m\x1B[40m";

// 79 cells of Row, each row of 2..21 but the last followed by a line end.
std::string Rows(const std::vector<std::string>& Row) {
  // Row[0] is screen row 2 and Row[19] is row 21, so Row needs 20 entries.
  std::string Text;
  for (int Y = 2; Y <= 21; ++Y) {
    Text += Row[static_cast<std::size_t>(Y - 2)];
    if (Y < 21) Text += "\r\n";
  }
  return Text;
}

TEST(SaveWorkArea, ShouldWriteRowsTwoToTwentyOneWithOneColourChangeForBlankRows) {
  TWorkDir Dir;
  m_Types::TConsoleImageRec Image = BlankRows();
  // Never saved: rows 1 and 22, and column 80.
  m_Types::CellAt(Image.Data, 5, 1) = {0x1F, 'x'};
  m_Types::CellAt(Image.Data, 5, 22) = {0x1F, 'x'};
  m_Types::CellAt(Image.Data, 80, 10) = {0x1F, 'x'};
  ASSERT_TRUE(SaveWorkArea(Dir.Path("work.ans"), Image));
  std::vector<std::string> Row(20, std::string(79, ' '));
  // All cells share attribute 7, so the colours are written once, at the start.
  Row[0] = FirstColours + Row[0];
  EXPECT_EQ(FileText(Dir, "work.ans"), Rows(Row));
}

TEST(SaveWorkArea, ShouldWriteTheFirstColoursAndTheBackgroundOfBlinkingCells) {
  TWorkDir Dir;
  m_Types::TConsoleImageRec Image = BlankRows();
  for (int X = 1; X <= 80; ++X) m_Types::CellAt(Image.Data, X, 2) = {0, ' '};
  m_Types::CellAt(Image.Data, 3, 2) = {0x9C, 'b'};  // blinking light red on blue
  // The zero character is written as a blank. The blink bit adds no code, and only light red on
  // blue is written.
  m_Types::CellAt(Image.Data, 4, 2) = {0x9C, '\0'};
  ASSERT_TRUE(SaveWorkArea(Dir.Path("work.ans"), Image));
  std::vector<std::string> Row(20, std::string(79, ' '));
  // A dark foreground's code resets the background, so the background follows it.
  Row[0] = "\x1B[0;30m\x1B[40m\x1B[40m  \x1B[1;31m\x1B[44mb \x1B[0;30m\x1B[40m\x1B[40m" +
           std::string(75, ' ');
  // From attribute 0 to 7 only the foreground changes, so no separate background code follows.
  Row[1] = "\x1B[0;37m\x1B[40m" + Row[1];
  EXPECT_EQ(FileText(Dir, "work.ans"), Rows(Row));
}

TEST(SaveWorkArea, ShouldSayWhenTheFileCannotBeWrittenAndLeaveNoFile) {
  TWorkDir Dir;
  Dir.Write("plain", {1, 2, 3});
  ASSERT_EQ(mkdir(Dir.Path("dir").c_str(), 0755), 0);
  const m_Types::TConsoleImageRec Image = BlankRows();
  EXPECT_FALSE(SaveWorkArea(Dir.Path("plain/work.ans"), Image)) << "a path through a file";
  EXPECT_FALSE(SaveWorkArea(Dir.Path("dir"), Image)) << "a directory";
  EXPECT_FALSE(SaveWorkArea("/dev/full", Image)) << "a device";
  // Each failed save returns false and leaves no file behind, and the plain file keeps its bytes.
  EXPECT_EQ(Dir.Listing(), "dir plain");
  EXPECT_EQ(Dir.Read("plain"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_TRUE(SaveWorkArea("", Image)) << "no name, nothing to write";
}

TEST(SaveWorkArea, ShouldReplaceAnOlderFileWhole) {
  TWorkDir Dir;
  Dir.Write("work.ans", std::vector<uint8_t>(5000, 'z'));
  ASSERT_TRUE(SaveWorkArea(Dir.Path("work.ans"), BlankRows()));
  // 20 rows of 79 blanks, 19 line ends of 2 bytes and the 17 bytes of FirstColours make 1635
  // bytes. That is below 5000, so the old bytes must have been cut off.
  EXPECT_EQ(Dir.Read("work.ans").size(), 20 * 79 + 19 * 2 + FirstColours.size());
  EXPECT_EQ(Dir.Listing(), "work.ans");
}

TEST(FontoriumColorToSgr, ShouldGiveTheWritersColourCodes) {
  // As these three cases show, 7 and 12 give foreground codes and 16 + 9 gives a background code.
  // The code for 7 with attribute 7 also resets the background to black.
  EXPECT_EQ(ColorToSgr(7, 7), "\x1B[0;37m\x1B[40m");
  EXPECT_EQ(ColorToSgr(12, 0x9C), "\x1B[1;31m");
  EXPECT_EQ(ColorToSgr(16 + 9, 0x9C), "\x1B[44m");
}

}  // namespace
