/*
 * Tests the console layer's file helpers, in a fresh temporary directory for each test.
 * AppendTextLine adds a line ending in a newline, creates the file if needed and returns false
 * when it cannot write. FindFileParam searches the arguments given to SetCommandLine, from a
 * starting index, for the first one that names a file. It skips missing paths, directories and
 * FIFOs, and returns that argument's index or 0.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "zConsole.h"

using namespace zConsole;

namespace {

class ConsoleFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char Template[] = "/tmp/zconsole-XXXXXX";
    // mkdtemp rewrites the XXXXXX in Template in place, so Dir takes the created directory's name
    // from it.
    ASSERT_NE(mkdtemp(Template), nullptr);
    Dir = Template;
  }
  void TearDown() override {
    ResetConsole();
    std::system(("rm -rf '" + Dir + "'").c_str());
  }

  std::string Path(const std::string& Name) const { return Dir + "/" + Name; }
  std::string Make(const std::string& Name, const std::string& Text = "x") const {
    std::ofstream(Path(Name)) << Text;
    return Path(Name);
  }
  static std::string Read(const std::string& File) {
    std::ostringstream Text;
    Text << std::ifstream(File).rdbuf();
    return Text.str();
  }

  std::string Dir;
};

TEST_F(ConsoleFiles, ShouldAppendLinesCreatingTheFile) {
  const std::string File = Path("log.txt");
  EXPECT_TRUE(AppendTextLine(File, "first"));
  EXPECT_TRUE(AppendTextLine(File, ""));
  EXPECT_TRUE(AppendTextLine(File, "third"));
  EXPECT_EQ(Read(File), "first\n\nthird\n");
}

TEST_F(ConsoleFiles, ShouldReportAFileThatCannotBeWritten) {
  const std::string Plain = Make("plain");
  mkdir(Path("dir").c_str(), 0755);
  // A path below a plain file, a directory, and /dev/full, where every write fails for lack of
  // space, must each report failure.
  for (const std::string& File : {Plain + "/below", Path("dir"), std::string("/dev/full")})
    EXPECT_FALSE(AppendTextLine(File, "text")) << File;
  // The failed attempt below Plain must leave Plain's own contents unchanged.
  EXPECT_EQ(Read(Plain), "x");
}

TEST_F(ConsoleFiles, ShouldFindTheFirstArgumentThatNamesAFile) {
  const std::string A = Make("a");
  const std::string B = Make("b");
  mkdir(Path("dir").c_str(), 0755);
  mkfifo(Path("fifo").c_str(), 0644);  // opening it must not wait for a writer
  SetCommandLine({"quiltrix", Path("missing"), Path("dir"), A, Path("fifo"), B});
  // Arguments 1 to 5 are missing, dir, a, fifo and b; from 4 the FIFO is skipped and b at 5 is
  // found, and any start past the last argument gives 0.
  struct {
    uint8_t First;
    uint8_t Found;
  } const Cases[] = {
      {0, 3}, {1, 3}, {3, 3}, {4, 5}, {5, 5}, {6, 0}, {200, 0},
  };
  for (const auto& Case : Cases) EXPECT_EQ(FindFileParam(Case.First), Case.Found) << +Case.First;

  SetCommandLine({"quiltrix", A});  // the last argument is looked at too
  EXPECT_EQ(FindFileParam(1), 1);
  SetCommandLine({"quiltrix"});
  EXPECT_EQ(FindFileParam(1), 0);
  SetCommandLine({});
  EXPECT_EQ(FindFileParam(0), 0);
}

}  // namespace
