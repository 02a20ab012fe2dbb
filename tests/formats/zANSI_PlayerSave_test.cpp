/*
 * Tests SaveScreenAnsi, which writes a console image to an ANSI file. The cases check that only
 * rows 2 to 21 and columns 1 to 79 are saved, that the first cell's colours lead the file, and
 * that bytes a reader would act on are written as blanks with one notice. They also check that a
 * failed write is reported and leaves no new file, and that an empty name writes nothing. Blanks
 * and CountOf build and count expected text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "TestFiles.h"
#include "m_Types.h"
#include "test_images.h"
#include "zANSI_Player.h"
#include "zBlock_Writers.h"

using namespace zANSI;

namespace {

std::string Blanks(int Count) { return std::string(static_cast<std::size_t>(Count), ' '); }

// Counts overlapping matches, because each search restarts one byte after the last hit; "aa" in
// "aaa" counts 2.
int CountOf(const std::string& Text, const std::string& Part) {
  int Count = 0;
  for (std::size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1)) ++Count;
  return Count;
}

// Each row holds 79 copies of its marker and a 'Z' in column 80: 'T' on row 1, 'L' on rows 22 to
// 25, 'c' on the rest, so any stray row or column shows up as a letter.
TEST(SaveScreenAnsi, WritesRows2To21AndColumns1To79) {
  TestFiles::TestDir Dir;
  m_Types::TConsoleImageRec Image = test_images::Blank();
  for (int Y = 1; Y <= 25; ++Y) {
    const char Ch = Y == 1 ? 'T' : Y >= 22 ? 'L' : 'c';
    test_images::Put(Image, 1, Y, 0x07, std::string(79, Ch) + "Z");
  }
  ASSERT_TRUE(SaveScreenAnsi(Dir / "screen.ans", Image));
  const std::string Text = TestFiles::ReadAll(Dir / "screen.ans");
  EXPECT_EQ(Text.find_first_of("TLZ"), std::string::npos);
  // 20 saved rows of 79 cells give 1580 'c' bytes.
  EXPECT_EQ(std::count(Text.begin(), Text.end(), 'c'), 20 * 79);
  // A line end after every row but the last.
  EXPECT_EQ(CountOf(Text, "\r\n"), 19);
  // The file ends right after row 21's last cell.
  EXPECT_NE(Text.substr(Text.size() - 2), "\r\n");
}

TEST(SaveScreenAnsi, WritesTheFirstCellsColoursAndEmptyCellsAsBlanks) {
  TestFiles::TestDir Dir;
  // Attribute 0 and #0 everywhere: the colours of the first cell still go
  // first, and no #0 reaches the file.
  ASSERT_TRUE(SaveScreenAnsi(Dir / "empty.ans", test_images::Empty()));
  // Expected file: the two colour codes, then 20 rows of 79 blanks joined by 19 CRLFs.
  std::string Expected = ColorToAnsi(0, 0) + ColorToAnsi(16, 0);
  for (int Row = 2; Row <= 21; ++Row) Expected += Blanks(79) + (Row < 21 ? "\r\n" : "");
  EXPECT_EQ(TestFiles::ReadAll(Dir / "empty.ans"), Expected);
}

TEST(SaveScreenAnsi, WritesTheBackgroundOfABlinkingCell) {
  TestFiles::TestDir Dir;
  m_Types::TConsoleImageRec Image = test_images::Blank();
  // The 13 expected bytes are the 7 of ESC[1;33m, the 5 of ESC[44m and the letter, so the
  // background is written although the blink bit 0x80 is set.
  test_images::Put(Image, 1, 2, 0x9E, "A");  // blinking yellow on blue
  ASSERT_TRUE(SaveScreenAnsi(Dir / "blink.ans", Image));
  EXPECT_EQ(TestFiles::ReadAll(Dir / "blink.ans").substr(0, 13), "\x1B[1;33m\x1B[44mA");
}

// Each notice adds 1000, plus its cell count, plus 100 when the codes are not Sgr, so one Sgr
// notice of three cells sums to 1003.
uint32_t Noticed = 0;

TEST(SaveScreenAnsi, WritesCellsThatAReaderActsOnAsBlanksAndSaysSo) {
  TestFiles::TestDir Dir;
  m_Types::TConsoleImageRec Image = test_images::Blank();
  // 0x1A, 0x1B and 0x0D become blanks and 0x7F stays, as the expected text shows; row 22's 0x1A is
  // outside the saved rows and adds no cell.
  test_images::Put(Image, 1, 2, 0x1E, "a\x1A" "b\x1B" "c\x0D" "d\x7F");
  test_images::Put(Image, 1, 22, 0x1E, "\x1A");  // a row that is not saved
  Noticed = 0;
  zBlock::SetBlankedNotice([](uint32_t Cells, zBlock::TColourCodes Codes) {
    Noticed += 1000 + Cells + (Codes == zBlock::TColourCodes::Sgr ? 0 : 100);
  });
  ASSERT_TRUE(SaveScreenAnsi(Dir / "screen.ans", Image));
  // Clears the hook so its lambda no longer writes Noticed after this test.
  zBlock::SetBlankedNotice(nullptr);
  EXPECT_EQ(Noticed, 1003u) << "one notice of three cells, for an ANSI file";
  EXPECT_EQ(TestFiles::ReadAll(Dir / "screen.ans").substr(0, 20), "\x1B[1;33m\x1B[44ma b c d\x7F");
}

TEST(SaveScreenAnsi, AFailedWriteIsReportedAndLeavesNoFile) {
  TestFiles::TestDir Dir;
  const m_Types::TConsoleImageRec Image = test_images::Blank();
  const std::string File = Dir.Write("file", "x");
  // A path below a regular file fails; the listing then shows that no partial or temporary file
  // was left.
  EXPECT_FALSE(SaveScreenAnsi(File + "/below.ans", Image));  // ENOTDIR
  ASSERT_EQ(mkdir((Dir / "adir").c_str(), 0755), 0);
  EXPECT_FALSE(SaveScreenAnsi(Dir / "adir", Image));  // a directory
  EXPECT_EQ(Dir.Listing(), "adir file ");
  EXPECT_EQ(TestFiles::ReadAll(File), "x");

  // A directory the user may not write to: the old file stays as it was.
  ASSERT_EQ(mkdir((Dir / "closed").c_str(), 0755), 0);
  const std::string Old = Dir.Write("closed/old.ans", "old");
  ASSERT_EQ(chmod((Dir / "closed").c_str(), 0555), 0);
  // The child exits 2 when it cannot drop to nobody, 1 when the save claims success, and 0 when it
  // fails as expected.
  EXPECT_EQ(TestFiles::RunInChild([&] {
              if (!TestFiles::DropToNobody()) return 2;
              return SaveScreenAnsi(Old, Image) ? 1 : 0;
            }),
            0);
  EXPECT_EQ(TestFiles::ReadAll(Old), "old");
  chmod((Dir / "closed").c_str(), 0755);
}

TEST(SaveScreenAnsi, AnEmptyNameWritesNothing) {
  TestFiles::TestDir Dir;
  // An empty name counts as success and creates nothing.
  EXPECT_TRUE(SaveScreenAnsi("", test_images::Blank()));
  EXPECT_EQ(Dir.Listing(), "");
}


}  // namespace
