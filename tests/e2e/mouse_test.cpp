// The quiltrix binary in a tmux pane where a program before it turned mouse
// reporting on and left it so: the editor turns it off, since every click
// would otherwise type a report's bytes into the picture. tmux keeps each
// pane's mouse modes and tells them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "e2e_fixture.h"

extern char** environ;

using namespace e2e;

namespace {

using std::chrono::milliseconds;

// What a command printed, and whether it ended with exit code 0.
struct TRun {
  bool Ok = false;
  std::string Out;
};

// Runs Args[0], found on PATH. A command that leaves a process behind (the
// tmux server) must not Capture: that process would hold the output open.
TRun RunCommand(const std::vector<std::string>& Args, bool Capture = true) {
  TRun Result;
  int Ends[2];
  if (pipe(Ends) != 0) return Result;
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  if (Capture) {
    posix_spawn_file_actions_adddup2(&Actions, Ends[1], 1);
  } else {
    posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addclose(&Actions, Ends[0]);
  posix_spawn_file_actions_addclose(&Actions, Ends[1]);
  std::vector<char*> Argv;
  for (const std::string& Arg : Args) Argv.push_back(const_cast<char*>(Arg.c_str()));
  Argv.push_back(nullptr);
  pid_t Pid = -1;
  const int Spawned = posix_spawnp(&Pid, Argv[0], &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  close(Ends[1]);
  char Buf[4096];
  ssize_t Got;
  while ((Got = read(Ends[0], Buf, sizeof(Buf))) > 0) Result.Out.append(Buf, static_cast<std::size_t>(Got));
  close(Ends[0]);
  if (Spawned != 0) return Result;
  int Status = 0;
  waitpid(Pid, &Status, 0);
  Result.Ok = WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
  return Result;
}

// A tmux server of the test's own, on a socket in its working directory.
class MouseReports : public TE2eTest {
 protected:
  void TearDown() override { Tmux({"kill-server"}, false); }

  TRun Tmux(std::vector<std::string> Args, bool Capture = true) {
    Args.insert(Args.begin(), {"tmux", "-S", Dir() + "/tmux.socket", "-f", "/dev/null"});
    return RunCommand(Args, Capture);
  }

  std::string MouseFlag() { return Tmux({"display-message", "-p", "-t", "q", "#{mouse_any_flag}"}).Out; }

  bool PaneShows(const std::string& Text) {
    for (int Tries = 0; Tries < 200; ++Tries) {
      if (Tmux({"capture-pane", "-p", "-t", "q"}).Out.find(Text) != std::string::npos) return true;
      std::this_thread::sleep_for(milliseconds(50));
    }
    ADD_FAILURE() << "the pane never showed \"" << Text << "\":\n" << Tmux({"capture-pane", "-p", "-t", "q"}).Out;
    return false;
  }
};

TEST_F(MouseReports, ShouldBeOffWhileTheEditorRunsThoughAProgramBeforeLeftThemOn) {
  // The pane turns mouse reporting on, waits for the file "go", then runs the editor.
  const std::string Pane =
      "printf '\\033[?1000h'; echo mouse on; while [ ! -e go ]; do sleep 0.05; done; exec \"$0\"";
  ASSERT_TRUE(Tmux({"new-session", "-d", "-s", "q", "-x", "80", "-y", "25", "-c", Dir(), "-e", "LANG=C.UTF-8",
                    "--", "sh", "-c", Pane, QuiltrixBinary()},
                   false)
                  .Ok);
  ASSERT_TRUE(PaneShows("mouse on"));
  ASSERT_EQ(MouseFlag(), "1\n") << "the pane reports the mouse before the editor starts";

  ASSERT_TRUE(WriteFile("go", ""));
  ASSERT_TRUE(PaneShows("Ins:"));
  EXPECT_EQ(MouseFlag(), "0\n");
}

}  // namespace
