// scripts/run in a terminal, with cmake replaced by a stand-in on PATH: the
// first start says that it builds and shows the build's progress, later
// starts only start the editor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e_fixture.h"

using namespace e2e;

namespace {

namespace fs = std::filesystem;

// Configures nothing; a build shows a progress line and makes a program in
// place of the editor.
constexpr char FakeCmake[] =
    "#!/bin/sh\n"
    "if [ \"$1\" = --build ]; then\n"
    "  echo '[ 50%] Building CXX object src/main.cpp.o'\n"
    "  mkdir -p \"$2/src\"\n"
    "  printf '#!/bin/sh\\necho editor started\\n' > \"$2/src/quiltrix\"\n"
    "  chmod +x \"$2/src/quiltrix\"\n"
    "else\n"
    "  echo '-- Configuring done'\n"
    "fi\n";

// PATH with Dir first while it lives.
class TPathFirst {
 public:
  explicit TPathFirst(const std::string& Dir) : Saved(std::getenv("PATH") ? std::getenv("PATH") : "") {
    setenv("PATH", (Dir + ":" + Saved).c_str(), 1);
  }
  ~TPathFirst() { setenv("PATH", Saved.c_str(), 1); }

 private:
  std::string Saved;
};

TEST(RunScript, ShouldShowTheFirstBuildAndStartQuietlyLater) {
  TPtySession Tree;  // holds a copy of the scripts and the stand-in cmake
  const std::string Top = Tree.Dir() + "/top";
  fs::create_directories(Top + "/scripts");
  for (const char* Script : {"run", "install-deps"})
    fs::copy_file(fs::path(SourceDir()) / "scripts" / Script, Top + "/scripts/" + Script);
  fs::create_directories(Tree.Dir() + "/bin");
  ASSERT_TRUE(Tree.WriteFile("bin/cmake", FakeCmake));
  fs::permissions(Tree.Dir() + "/bin/cmake", fs::perms::owner_all, fs::perm_options::add);
  TPathFirst Path(Tree.Dir() + "/bin");

  TPtySession First;
  ASSERT_TRUE(First.StartProgram("/bin/bash", {Top + "/scripts/run"}));
  EXPECT_EQ(First.WaitForExit(), 0);
  const TScreen S = First.Screen();
  EXPECT_EQ(S.Rows(1, 4),
            "Building Quiltrix for its first start; this takes a little while...\n"
            "[ 50%] Building CXX object src/main.cpp.o\n"
            "editor started\n")
      << S.Text();

  TPtySession Later;
  ASSERT_TRUE(Later.StartProgram("/bin/bash", {Top + "/scripts/run"}));
  EXPECT_EQ(Later.WaitForExit(), 0);
  EXPECT_EQ(Later.Screen().Rows(1, 2), "editor started\n") << Later.Screen().Text();
}

}  // namespace
