/*
 * Plays the typing beep by spawning /bin/sh -c with the player command, its standard streams on
 * the null device, and waiting for it to end. A call set through SetBeepCall replaces the spawn.
 */
#include "quiltrix_beep.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace quiltrix {

namespace {

constexpr const char* Shell = "/bin/sh";
constexpr const char* NullDevice = "/dev/null";

TBeepCall BeepCall = nullptr;

}  // namespace

bool RunQuietly(const std::string& Command) {
  posix_spawn_file_actions_t Actions;
  if (posix_spawn_file_actions_init(&Actions) != 0) return false;
  posix_spawn_file_actions_addopen(&Actions, 0, NullDevice, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, 1, NullDevice, O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, 2, NullDevice, O_WRONLY, 0);
  char Name[] = "sh";
  char Flag[] = "-c";
  std::string Text = Command;
  // Argv needs writable char pointers, so the command is copied into a local string whose buffer
  // outlives the spawn.
  char* Argv[] = {Name, Flag, Text.data(), nullptr};
  pid_t Child = 0;
  const int Failed = posix_spawn(&Child, Shell, &Actions, nullptr, Argv, environ);
  posix_spawn_file_actions_destroy(&Actions);
  if (Failed != 0) return false;
  int Status = 0;
  // Waits again only after a signal interrupts the wait; any other wait error still returns true.
  while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
  }
  return true;
}

void Beep() {
  if (BeepCall != nullptr)
    BeepCall();
  else
    RunQuietly(BeepCommand);
}

void SetBeepCall(TBeepCall Call) { BeepCall = Call; }

}  // namespace quiltrix
