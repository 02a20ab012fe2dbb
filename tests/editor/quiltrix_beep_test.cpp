/*
 * Checks that RunQuietly waits for its shell command to finish and keeps the command away from the
 * process's standard input, output and error. Captured points one descriptor at a pipe while a
 * callback runs, then restores it and drains the pipe.
 */
#include "quiltrix_beep.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "TempDir.h"

using namespace quiltrix;

namespace {

TEST(RunQuietly, ShouldWaitForTheCommandToEnd) {
  TTempDir Dir;
  ASSERT_TRUE(Dir.Ok());
  const std::string Done = Dir.Path("done");
  // The file is written only after the sleep, so finding it right after the call shows the call
  // waited.
  ASSERT_TRUE(RunQuietly("sleep 0.2; echo over > '" + Done + "'"));
  EXPECT_EQ(FileText(Done), "over\n");
}

// Reads what the descriptor Fd received while Run ran, Fd being put on a
// pipe for the time.
template <typename TRun>
std::string Captured(int Fd, TRun Run) {
  int Pipe[2];
  if (pipe(Pipe) != 0) return "<no pipe>";
  const int Saved = dup(Fd);
  dup2(Pipe[1], Fd);
  // Only Fd holds the write end now; the duplicate Saved puts Fd back afterwards.
  close(Pipe[1]);
  Run();
  dup2(Saved, Fd);
  close(Saved);
  // With O_NONBLOCK the loop ends once the pipe is drained instead of waiting for more bytes.
  fcntl(Pipe[0], F_SETFL, O_NONBLOCK);
  std::string Got;
  char Buffer[256];
  ssize_t N;
  while ((N = read(Pipe[0], Buffer, sizeof Buffer)) > 0) Got.append(Buffer, static_cast<std::size_t>(N));
  close(Pipe[0]);
  return Got;
}

// The editor's terminal is its standard input and output: the command must
// touch neither.
TEST(RunQuietly, ShouldKeepTheCommandOffTheTerminal) {
  TTempDir Dir;
  ASSERT_TRUE(Dir.Ok());
  const std::string Read = Dir.Path("read");
  int Keys[2];
  ASSERT_EQ(pipe(Keys), 0);
  ASSERT_EQ(write(Keys[1], "keys", 4), 4);
  const int SavedIn = dup(0);
  dup2(Keys[0], 0);
  std::string Err;
  const std::string Out = Captured(1, [&] {
    Err = Captured(2, [&] {
      EXPECT_TRUE(RunQuietly("echo out; echo err >&2; cat > '" + Read + "'; no-such-player-here"));
    });
  });
  dup2(SavedIn, 0);
  close(SavedIn);
  EXPECT_EQ(Out, "");
  EXPECT_EQ(Err, "") << "not even the shell's complaint about the missing player";
  EXPECT_EQ(FileText(Read), "") << "the command read the keys";
  char Left[8];
  fcntl(Keys[0], F_SETFL, O_NONBLOCK);
  // All four bytes still unread show the command took none of the keys.
  EXPECT_EQ(read(Keys[0], Left, sizeof Left), 4);
  close(Keys[0]);
  close(Keys[1]);
}

}  // namespace
