/*
 * Tests the directory scans in zFileIO. FindFiles takes a directory prefix plus a wildcard mask
 * and attribute bits. EraseNoCase, FindNameNoCase, FileSizeByName and CountFiles are also tested.
 * Each test gets the same entries from SetUp, and Names sorts the found names so the order of the
 * scan does not matter. On Unix, "hidden" means a leading dot, and a FIFO is reported as
 * faSysFile.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "zFileIO.h"

using namespace zFileIO;
using namespace TestFiles;

namespace {

// A directory with ordinary files, a hidden file, a subdirectory, a hidden
// subdirectory and a FIFO.
class FileIOScans : public ::testing::Test {
 protected:
  // b.ans and B.ANS are two separate entries only on a case-sensitive file system. The results of
  // mkdir and mkfifo are not checked.
  void SetUp() override {
    Tmp.Write("a.txt", "12345");
    Tmp.Write("b.ans", "");
    Tmp.Write("B.ANS", "x");
    Tmp.Write(".hidden", "hid");
    mkdir((Tmp / "sub").c_str(), 0755);
    mkdir((Tmp / ".git").c_str(), 0755);
    mkfifo((Tmp / "fifo").c_str(), 0644);
  }
  TestDir Tmp;
};

// The names a scan finds, sorted, separated by blanks.
std::string Names(const std::vector<TSearchRec>& Found) {
  std::vector<std::string> Sorted;
  for (const TSearchRec& Entry : Found) Sorted.push_back(Entry.Name);
  std::sort(Sorted.begin(), Sorted.end());
  std::string Joined;
  for (const std::string& Name : Sorted) Joined += (Joined.empty() ? "" : " ") + Name;
  return Joined;
}

// faAnyFile also returns "." and "..".
TEST_F(FileIOScans, ShouldListParentAndHiddenEntriesOfAnyEntryScan) {
  EXPECT_EQ(Names(FindFiles(Tmp.Dir() + "*", faAnyFile)), ". .. .git .hidden B.ANS a.txt b.ans fifo sub");
}

// Plain files are always found. faDirectory adds only visible directories. faHidden adds only
// hidden files. Both bits together are needed for ".", ".." and .git, since those count as hidden
// directories.
TEST_F(FileIOScans, ShouldFindSpecialEntriesOnlyWhenAskedFor) {
  const struct {
    uint8_t Attr;
    std::string Expected;
  } Cases[] = {
      {0, "B.ANS a.txt b.ans"},
      {faArchive, "B.ANS a.txt b.ans"},
      {faDirectory, "B.ANS a.txt b.ans sub"},
      {faHidden, ".hidden B.ANS a.txt b.ans"},
      {faDirectory | faHidden, ". .. .git .hidden B.ANS a.txt b.ans sub"},
      {faSysFile, "B.ANS a.txt b.ans fifo"},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Names(FindFiles(Tmp.Dir() + "*", C.Attr)), C.Expected) << "attributes " << int(C.Attr);
  }
}

// "?.*" matches ".." because "?" takes the first dot, the literal dot takes the second and "*"
// takes nothing. An empty mask matches no entry.
TEST_F(FileIOScans, ShouldMatchMasksCaseSensitivelyWithWildcardsAnywhere) {
  const struct {
    std::string Mask, Expected;
  } Cases[] = {
      {"*.ans", "b.ans"},
      {"*.ANS", "B.ANS"},
      {"?.*", ".. B.ANS a.txt b.ans"},
      {"*s", "b.ans"},
      {"*i*", ".git .hidden fifo"},
      {".*", ". .. .git .hidden"},
      {"a.txt", "a.txt"},
      {"A.TXT", ""},
      {"a.tx", ""},
      {"*.*.*", ".."},  // "*" takes empty runs too
      {"", ""},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Names(FindFiles(Tmp.Dir() + C.Mask, faAnyFile)), C.Expected) << "mask \"" << C.Mask << "\"";
  }
}

TEST_F(FileIOScans, ShouldGiveEachEntrysSizeAndAttributes) {
  std::vector<TSearchRec> Found = FindFiles(Tmp.Dir() + "*", faAnyFile);
  auto Entry = [&](const std::string& Name) {
    auto It = std::find_if(Found.begin(), Found.end(), [&](const TSearchRec& R) { return R.Name == Name; });
    // A missing name gives a record with Size -1, so the checks fail instead of reading past the
    // end.
    return It == Found.end() ? TSearchRec{"(missing)", -1, 0} : *It;
  };
  EXPECT_EQ(Entry("a.txt").Size, 5);
  EXPECT_EQ(Entry("a.txt").Attr, faArchive);
  EXPECT_EQ(Entry(".hidden").Attr, faArchive | faHidden);
  EXPECT_EQ(Entry("sub").Attr, faDirectory);
  EXPECT_EQ(Entry("..").Attr, faDirectory | faHidden);
  EXPECT_EQ(Entry("fifo").Attr, faSysFile);
}

TEST_F(FileIOScans, ShouldFindNothingInAMissingDirectory) {
  EXPECT_TRUE(FindFiles(Tmp / "missing/*", faAnyFile).empty());
  EXPECT_TRUE(FindFiles(Tmp / "a.txt/*", faAnyFile).empty());
}

TEST_F(FileIOScans, ShouldScanTheCurrentDirectoryForAMaskWithoutPath) {
  char Was[4096];
  ASSERT_NE(getcwd(Was, sizeof Was), nullptr);
  ASSERT_EQ(chdir(Tmp.Dir().c_str()), 0);
  std::string Found = Names(FindFiles("*.ans", faAnyFile));
  ASSERT_EQ(chdir(Was), 0);
  EXPECT_EQ(Found, "b.ans");
}

TEST_F(FileIOScans, ShouldEraseOrdinaryFilesOfAnyLetterCase) {
  mkdir((Tmp / "b.Ans").c_str(), 0755);
  // The files b.ans and B.ANS are erased but the directory b.Ans is kept. .hidden is missing from
  // the result only because faHidden was not asked for.
  EraseNoCase(Tmp.Dir(), "B.ans");
  EXPECT_EQ(Names(FindFiles(Tmp.Dir() + "*", faDirectory)), "a.txt b.Ans sub");
}

TEST_F(FileIOScans, ShouldFindANameOfAnyLetterCase) {
  const struct {
    std::string Path, Expected;
  } Cases[] = {
      {Tmp / "A.TXT", Tmp / "a.txt"},
      {Tmp / "SUB", Tmp / "sub"},
      {Tmp / ".HIDDEN", Tmp / ".hidden"},
      {Tmp / "none.txt", Tmp / "none.txt"},
  };
  for (const auto& C : Cases) {
    // A match gives the spelling found on disk. A name with no match comes back as given.
    EXPECT_EQ(FindNameNoCase(C.Path), C.Expected) << C.Path;
  }
  // "b.ans" and "B.ANS" both match; the one the scan finds first is given.
  std::string Either = FindNameNoCase(Tmp / "b.ans");
  EXPECT_TRUE(Either == Tmp / "b.ans" || Either == Tmp / "B.ANS") << Either;
}

TEST_F(FileIOScans, ShouldGiveSizesByName) {
  EXPECT_EQ(FileSizeByName(Tmp / "a.txt"), 5);
  EXPECT_EQ(FileSizeByName(Tmp / ".hidden"), 3);
  EXPECT_EQ(FileSizeByName(Tmp / "b.ans"), 0);
  // A missing file gives 0, the same as an empty one.
  EXPECT_EQ(FileSizeByName(Tmp / "missing"), 0);
}

TEST_F(FileIOScans, ShouldCountEveryEntryButDirectories) {
  // Hidden files and the FIFO are counted. A missing directory gives 0.
  EXPECT_EQ(CountFiles(Tmp.Dir()), 5);  // a.txt b.ans B.ANS .hidden fifo
  EXPECT_EQ(CountFiles(Tmp.Dir() + "sub/"), 0);
  EXPECT_EQ(CountFiles(Tmp.Dir() + "missing/"), 0);
}

}  // namespace
