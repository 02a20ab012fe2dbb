/*
 * Tests the string routines of zFileIO that split paths, change extensions, split scan masks and
 * match wildcards; none of the cases touches the file system. Each test runs a table of inputs and
 * expected results through one loop and prints the routine and its input on a mismatch. The cases
 * fix each routine's own rules: which separators count, where an extension begins, and how "*" and
 * "?" differ from shell globbing.
 */
#include <gtest/gtest.h>

#include <string>

#include "zFileIO.h"

using namespace zFileIO;

namespace {

using PathRoutine = std::string (*)(const std::string&);

// One row: the routine's name for failure messages, a pointer to the routine, its input and its
// expected output.
struct PathCase {
  const char* Routine;
  PathRoutine Call;
  std::string Input;
  std::string Expected;
};

TEST(FileIOPaths, ShouldSplitAndJoinPathStrings) {
  // EnsureTrailingSlash turns "" into "/". ParentDir drops the last part whether or not it ends in
  // a slash, and gives "/" both for "/" and for a bare name.
  const PathCase Cases[] = {
      {"EnsureTrailingSlash", EnsureTrailingSlash, "", "/"},
      {"EnsureTrailingSlash", EnsureTrailingSlash, "/a/b", "/a/b/"},
      {"EnsureTrailingSlash", EnsureTrailingSlash, "/a/b/", "/a/b/"},
      // PathPart: "\" counts only once the path holds a "/".
      {"PathPart", PathPart, "dir\\file", ""},
      {"PathPart", PathPart, "a/b\\c", "a/b\\"},
      {"PathPart", PathPart, "/a/b/c.ans", "/a/b/"},
      {"PathPart", PathPart, "c.ans", ""},
      {"PathPart", PathPart, "/", "/"},
      {"FileNamePart", FileNamePart, "a/b\\c", "c"},
      {"FileNamePart", FileNamePart, "dir\\file", "file"},
      {"FileNamePart", FileNamePart, "/a/b/c.ans", "c.ans"},
      {"FileNamePart", FileNamePart, "c.ans", "c.ans"},
      {"FileNamePart", FileNamePart, "/a/", ""},
      // Only a "." after the last "/" starts an extension.
      {"StripExt", StripExt, "my.dir/readme", "my.dir/readme"},
      {"StripExt", StripExt, "my.dir/pic.ans", "my.dir/pic"},
      {"StripExt", StripExt, "pic.tar.gz", "pic.tar"},
      {"StripExt", StripExt, "readme", "readme"},
      {"StripExt", StripExt, ".hidden", ""},
      {"FileExt", FileExt, "pic.tar.gz", "gz"},
      {"FileExt", FileExt, "readme", ""},
      {"FileExt", FileExt, "my.dir/readme", ""},
      {"FileExt", FileExt, "PIC.Ans", "Ans"},
      {"FileExt", FileExt, "pic.", ""},
      {"ParentDir", ParentDir, "/a/b/", "/a/"},
      {"ParentDir", ParentDir, "/a/b", "/a/"},
      {"ParentDir", ParentDir, "/a", "/"},
      {"ParentDir", ParentDir, "/", "/"},
      {"ParentDir", ParentDir, "name", "/"},
      {"ParentDir", ParentDir, "a/b", "a/"},
  };
  for (const PathCase& C : Cases) {
    EXPECT_EQ(C.Call(C.Input), C.Expected) << C.Routine << "(\"" << C.Input << "\")";
  }
}

TEST(FileIOPaths, ShouldChangeOnlyTheFileNamesExtension) {
  // Only the part after the last "." following the last "/" is replaced, and a name without one
  // gains it. "pic." becomes "pic.ans" without a doubled dot.
  const struct {
    std::string Name, Ext, Expected;
  } Cases[] = {
      {"pic.ans", "qlx", "pic.qlx"},
      {"pic.tar.gz", "ans", "pic.tar.ans"},
      {"pic", "ans", "pic.ans"},
      {"my.dir/pic", "ans", "my.dir/pic.ans"},
      {"pic.", "ans", "pic.ans"},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(ChangeExt(C.Name, C.Ext), C.Expected) << "ChangeExt(\"" << C.Name << "\", \"" << C.Ext << "\")";
  }
}

// A scan's mask splits at its last "/" only: "\\" is a character of a name.
TEST(FileIOPaths, ShouldSplitAScanMaskIntoItsDirectoryAndItsNames) {
  // A mask without "/" is all Mask with an empty Dir, even when it holds "\\". A trailing "/"
  // leaves Mask empty.
  const struct {
    std::string PathMask, Dir, Mask;
  } Cases[] = {
      {"*.ans", "", "*.ans"},
      {"sub/*.ans", "sub/", "*.ans"},
      {"a/b/c?", "a/b/", "c?"},
      {"/abs/dir/*", "/abs/dir/", "*"},
      {"/*.tdf", "/", "*.tdf"},
      {"sub/", "sub/", ""},
      {"a\\b/c\\*", "a\\b/", "c\\*"},
      {"dir\\*.ans", "", "dir\\*.ans"},
      {"", "", ""},
  };
  for (const auto& C : Cases) {
    const TPathMask Parts = SplitPathMask(C.PathMask);
    EXPECT_EQ(Parts.Dir, C.Dir) << "SplitPathMask(\"" << C.PathMask << "\")";
    EXPECT_EQ(Parts.Mask, C.Mask) << "SplitPathMask(\"" << C.PathMask << "\")";
  }
}

// With IgnoreCase set, case is ignored whichever side is in upper case, as the pairs "*.ANS" with
// "pic.ans" and "*.ans" with "PIC.ANS" show.
struct WildCase {
  std::string Mask;
  std::string Name;
  bool IgnoreCase;
  bool Expected;
};

TEST(FileIOPaths, ShouldMatchWildcardsByTheirOwnRules) {
  const WildCase Cases[] = {
      {"*.ANS", "pic.ans", true, true},
      {"*.ANS", "pic.ans", false, false},
      {"*.ans", "PIC.ANS", true, true},
      {"*", "pic.ans", false, true},
      {"*", "a", false, true},
      // "*" never takes a name that begins with "."
      {"*", ".hidden", false, false},
      {"*.ans", ".ans", false, false},
      // "*" followed by anything but "." matches nothing
      {"*abc", "xabc", false, false},
      {"*abc", "abc", false, false},
      // "*.R" matches R against what follows the first "."
      {"*.ans", "a.b.ans", false, false},
      {"*.b.ans", "a.b.ans", false, true},
      {"*.*", "a.b", false, true},
      {"*.ans", "ans", false, true},
      {"*.", "pic.", false, false},
      // "?" at the end takes the whole rest
      {"a?", "abc", false, true},
      {"a?", "a", false, false},
      {"?", "xyz", false, true},
      {"a?c", "abc", false, true},
      {"a?c", "abd", false, false},
      // a plain last character ends the name
      {"abc", "abc", false, true},
      {"abc", "abcd", false, false},
      {"ab", "a", false, false},
      {"ABC", "abc", true, true},
      {"ABC", "abc", false, false},
      // empty mask or name match nothing
      {"", "abc", false, false},
      {"*", "", false, false},
      {"", "", false, false},
  };
  for (const WildCase& C : Cases) {
    // Prints the mask, the name and the IgnoreCase flag as 0 or 1, so a failing row can be told
    // from the others.
    EXPECT_EQ(WildMatch(C.Mask, C.Name, C.IgnoreCase), C.Expected)
        << "WildMatch(\"" << C.Mask << "\", \"" << C.Name << "\", " << C.IgnoreCase << ")";
  }
}

}  // namespace
