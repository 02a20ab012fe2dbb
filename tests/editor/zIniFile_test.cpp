/*
 * Tests TIniFile. It reads a file when constructed, answers ReadString, ReadInteger and ReadBool
 * with the given default when a section or key is absent, keeps Set calls in memory, and writes
 * them back with UpdateFile. The tests cover lookups that ignore case and surrounding blanks,
 * decimal-only 32-bit integers, booleans judged by their first character, where new keys and
 * sections are placed, line ends written as "\n", a leading byte order mark, and writing through a
 * symbolic link. Two tests run UpdateFile in a forked child, under a file-size limit or as another
 * user, so the test process keeps its own limits and rights; both check that the old file stays
 * and no other file is left.
 */
#include "zIniFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "TestFiles.h"

using namespace zIniFile;
namespace fs = std::filesystem;

namespace {

class IniFile : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Tmp.Ok()); }
  std::string Ini() const { return Tmp.Path("test.ini"); }
  // Names in the directory other than the ones the test made itself.
  int EntriesIn(const std::string& Dir) const {
    int Count = 0;
    for ([[maybe_unused]] const auto& Entry : fs::directory_iterator(Dir)) ++Count;
    return Count;
  }
  TTempDir Tmp;
};

// The text has CRLF line ends, blanks around names and values, ';' and '#' comments, a line before
// any section, a line without '=', a value containing '=', and two [Sauce] sections.
const char* const SampleText =
    "; settings\r\n"
    "Stray=before any section\r\n"
    "[Sauce]\r\n"
    "  Title =  My Picture  \r\n"
    "; Artist=commented out\r\n"
    "# Group=commented out\r\n"
    "\r\n"
    "[  various ]\r\n"
    "pgkeys=1\r\n"
    "Tabs\t=\t4\r\n"
    "Empty=\r\n"
    "Equals=a=b\r\n"
    "no equals sign here\r\n"
    "[Sauce]\r\n"
    "Artist=second Sauce section\r\n";

struct ReadCase {
  const char* Section;
  const char* Key;
  const char* Expected;
};

TEST_F(IniFile, ShouldReadStringsIgnoringCaseAndBlanks) {
  PutFile(Ini(), SampleText);
  TIniFile File(Ini());
  // "Artist" exists only in the second [Sauce], yet it reads as the default, so lookups use the
  // first section of a name.
  const ReadCase Cases[] = {
      {"Sauce", "Title", "My Picture"},
      {"SAUCE", "title", "My Picture"},
      {"Various", "PGKeys", "1"},
      {"Various", "Tabs", "4"},
      {"Various", "Empty", ""},
      {"Various", "Equals", "a=b"},
      {"Sauce", "Artist", "<default>"},  // comment lines are no entries
      {"Sauce", "Group", "<default>"},
      {"Sauce", "Stray", "<default>"},   // lines before the first section belong to none
      {"", "Stray", "<default>"},
      {"Various", "no equals sign here", "<default>"},
      {"Missing", "Title", "<default>"},
  };
  for (const ReadCase& C : Cases) {
    EXPECT_EQ(File.ReadString(C.Section, C.Key, "<default>"), C.Expected)
        << "[" << C.Section << "] " << C.Key;
  }
}

TEST_F(IniFile, ShouldStartEmptyWithoutAReadableFile) {
  // A missing file, a directory and the empty /dev/null all read as no entries.
  const std::string Names[] = {Tmp.Path("missing.ini"), Tmp.Name(), "/dev/null"};
  for (const std::string& Name : Names) {
    TIniFile File(Name);
    EXPECT_EQ(File.ReadString("Sauce", "Title", "none"), "none") << Name;
  }
}

TEST_F(IniFile, ShouldReadIntegersInDecimalOnly) {
  struct IntCase {
    const char* Value;
    int32_t Expected;
  };
  // Blanks around the number are allowed, and "007" is read as decimal 7. Values outside the int32
  // range, hex with "0x" or "$", fractions, signs without digits and inner blanks all give the
  // default.
  const IntCase Cases[] = {
      {"12", 12},       {"  -3 ", -3},  {"+4", 4},
      {"0", 0},         {"007", 7},     {"258", 258},
      {"2147483647", 2147483647},       {"-2147483648", INT32_MIN},
      {"2147483648", 99},               {"-2147483649", 99},
      {"99999999999999999999", 99},
      {"", 99},         {"1x", 99},     {"x1", 99},
      {"$10", 99},      {"0x10", 99},   {"-", 99},
      {"1 2", 99},      {"1.5", 99},
  };
  for (const IntCase& C : Cases) {
    PutFile(Ini(), std::string("[S]\nK=") + C.Value + "\n");
    TIniFile File(Ini());
    EXPECT_EQ(File.ReadInteger("S", "K", 99), C.Expected) << "value '" << C.Value << "'";
  }
  TIniFile Missing(Tmp.Path("missing.ini"));
  EXPECT_EQ(Missing.ReadInteger("S", "K", 99), 99);
}

TEST_F(IniFile, ShouldReadBooleansByTheirFirstCharacter) {
  struct BoolCase {
    const char* Value;
    bool Default;
    bool Expected;
  };
  // Only a first character of '1' is true, so "yes" and "true" are false. An empty value gives the
  // default, and " 1" is true, so blanks are trimmed before the check.
  const BoolCase Cases[] = {
      {"1", false, true},    {"1x", false, true},  {"10", false, true},
      {"0", true, false},    {"yes", true, false}, {"true", true, false},
      {"", true, true},      {"", false, false},   {" 1", false, true},
  };
  for (const BoolCase& C : Cases) {
    PutFile(Ini(), std::string("[S]\nK=") + C.Value + "\n");
    TIniFile File(Ini());
    EXPECT_EQ(File.ReadBool("S", "K", C.Default), C.Expected)
        << "value '" << C.Value << "' default " << C.Default;
  }
}

TEST_F(IniFile, ShouldBuildANewFileSectionBySection) {
  TIniFile File(Ini());
  File.SetString("A", "Text", "hello");
  File.SetInteger("A", "Number", -12);
  File.SetBool("B", "On", true);
  File.SetBool("B", "Off", false);
  // "a"/"TEXT" finds the existing "A"/"Text" entry and replaces its value, keeping the first
  // spelling. Sections come out in the order they were first set, booleans as 1 and 0.
  File.SetString("a", "TEXT", "again");
  EXPECT_TRUE(File.UpdateFile());
  EXPECT_EQ(FileText(Ini()),
            "[A]\n"
            "Text=again\n"
            "Number=-12\n"
            "\n"
            "[B]\n"
            "On=1\n"
            "Off=0\n");
}

TEST_F(IniFile, ShouldKeepEveryOtherLineOnAWrite) {
  PutFile(Ini(), SampleText);
  TIniFile File(Ini());
  File.SetString("SAUCE", "TITLE", "New");
  File.SetString("Sauce", "Artist", "Me");
  // "Added" lands after "Equals=a=b" and before "no equals sign here", so a line without '=' is no
  // entry. The CRLF line ends of the input come out as "\n".
  File.SetInteger("Various", "Added", 3);
  File.SetString("Other", "Key", "v");
  EXPECT_TRUE(File.UpdateFile());
  // The key keeps its spelling; a new key follows the last entry of the
  // first section of that name; a new section is parted by a blank line.
  EXPECT_EQ(FileText(Ini()),
            "; settings\n"
            "Stray=before any section\n"
            "[Sauce]\n"
            "Title=New\n"
            "Artist=Me\n"
            "; Artist=commented out\n"
            "# Group=commented out\n"
            "\n"
            "[  various ]\n"
            "pgkeys=1\n"
            "Tabs\t=\t4\n"
            "Empty=\n"
            "Equals=a=b\n"
            "Added=3\n"
            "no equals sign here\n"
            "[Sauce]\n"
            "Artist=second Sauce section\n"
            "\n"
            "[Other]\n"
            "Key=v\n");
}

TEST_F(IniFile, ShouldAddAKeyRightAfterTheHeaderOfASectionWithoutEntries) {
  // The last line has no line end, and the write gives it one.
  PutFile(Ini(), "[Empty]\n; nothing yet\n\n[Next]\nK=1");
  TIniFile File(Ini());
  File.SetString("empty", "New", "x");
  EXPECT_TRUE(File.UpdateFile());
  EXPECT_EQ(FileText(Ini()), "[Empty]\nNew=x\n; nothing yet\n\n[Next]\nK=1\n");
}

// Regression: the mark some editors put in front made the first line no
// section header, and a write added a second section of its name.
TEST_F(IniFile, ShouldReadPastAByteOrderMarkAndKeepItInFront) {
  const std::string Bom = "\xEF\xBB\xBF";
  PutFile(Ini(), Bom + "[Sauce]\r\nTitle=My Title\r\n[Various]\r\nTabs=5\r\n");
  TIniFile File(Ini());
  EXPECT_EQ(File.ReadString("Sauce", "Title", "none"), "My Title");
  File.SetString("Sauce", "Title", "New");
  EXPECT_TRUE(File.UpdateFile());
  EXPECT_EQ(FileText(Ini()), Bom + "[Sauce]\nTitle=New\n[Various]\nTabs=5\n");

  // Only at the very start is it a mark; elsewhere the bytes are text.
  PutFile(Ini(), "[S]\n" + Bom + "K=1\n");
  TIniFile Inside(Ini());
  EXPECT_EQ(Inside.ReadString("S", "K", "none"), "none");
  EXPECT_TRUE(Inside.UpdateFile());
  EXPECT_EQ(FileText(Ini()), "[S]\n" + Bom + "K=1\n");
}

// CR and LF are removed from the value, so it cannot open a new section line; the read afterwards
// finds no [Evil].
TEST_F(IniFile, ShouldDropLineBreaksFromWrittenValues) {
  TIniFile File(Ini());
  File.SetString("S", "K", "one\r\n[Evil]\ntwo");
  EXPECT_TRUE(File.UpdateFile());
  EXPECT_EQ(FileText(Ini()), "[S]\nK=one[Evil]two\n");
  TIniFile Again(Ini());
  EXPECT_EQ(Again.ReadString("Evil", "two", "none"), "none");
}

TEST_F(IniFile, ShouldReadAndWriteTheFileALinkNames) {
  PutFile(Tmp.Path("target.ini"), "[S]\nK=1\n");
  fs::create_symlink("target.ini", Ini());
  TIniFile File(Ini());
  EXPECT_EQ(File.ReadString("S", "K", ""), "1");
  File.SetString("S", "K", "2");
  EXPECT_TRUE(File.UpdateFile());
  // The write goes through the link to its target, and the link stays a link.
  EXPECT_TRUE(fs::is_symlink(Ini()));
  EXPECT_EQ(FileText(Tmp.Path("target.ini")), "[S]\nK=2\n");
}

// Runs Child in a forked process and gives its exit code (-1 when it did not
// exit by itself).
template <typename F>
int RunInChild(F Child) {
  // The child leaves through _exit with Child's result, skipping exit-time cleanup in the copied
  // process. The result is -1 if fork or waitpid fails or the child did not exit normally.
  pid_t Pid = fork();
  if (Pid == 0) _exit(Child());
  int Status = 0;
  if (Pid < 0 || waitpid(Pid, &Status, 0) != Pid || !WIFEXITED(Status)) return -1;
  return WEXITSTATUS(Status);
}

TEST_F(IniFile, ShouldLeaveTheOldFileWhenTheWriteFailsHalfway) {
  // The old text is already longer than the 16-byte limit set in the child.
  const std::string Old = "[S]\nK=old value that is longer than the limit\n";
  PutFile(Ini(), Old);
  int Code = RunInChild([&] {
    // No file may grow past 16 bytes: the new text cannot be written whole.
    signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored first, so an oversized write fails with an error instead of killing the
    // child. Code 2 means the limit could not be set, and 1 means UpdateFile claimed success.
    struct rlimit Limit = {16, 16};
    if (setrlimit(RLIMIT_FSIZE, &Limit) != 0) return 2;
    TIniFile File(Ini());
    File.SetString("S", "K", "a new value, longer still than the old one");
    return File.UpdateFile() ? 1 : 0;
  });
  EXPECT_EQ(Code, 0) << "the failed write was not reported";
  EXPECT_EQ(FileText(Ini()), Old);
  EXPECT_EQ(EntriesIn(Tmp.Name()), 1) << "a temporary file was left behind";
}

// Regression: a file the program may write but not read was replaced by one
// holding only the keys set, and every other key was lost without a word.
TEST_F(IniFile, ShouldNeverWriteAFileItCouldNotRead) {
  const std::string Old = "[fonts]\npath=/usr/share/fonts\n[Various]\nPGKeys=1\n";
  PutFile(Ini(), Old);
  // A world-writable directory lets the lowered user create a new file there, so only the
  // unreadable source can stop the write. chown needs rights the test runner must have, or the
  // ASSERT stops the test.
  ASSERT_EQ(chmod(Tmp.Name().c_str(), 0777), 0) << "the directory takes new files";
  ASSERT_EQ(chown(Ini().c_str(), TestFiles::Nobody, TestFiles::Nobody), 0);
  ASSERT_EQ(chmod(Ini().c_str(), 0200), 0) << "writable, not readable";
  // Code 2 means the user could not be lowered, 3 that the unreadable file was read after all, and
  // 1 that UpdateFile reported a write.
  int Code = RunInChild([&] {
    if (!TestFiles::DropToNobody()) return 2;
    TIniFile File(Ini());
    if (File.ReadString("Various", "PGKeys", "none") != "none") return 3;
    File.SetString("Various", "PGKeys", "0");
    return File.UpdateFile() ? 1 : 0;
  });
  EXPECT_EQ(Code, 0) << "1: the file was written";
  EXPECT_EQ(FileText(Ini()), Old);
  EXPECT_EQ(EntriesIn(Tmp.Name()), 1) << "a temporary file was left behind";
}

}  // namespace
