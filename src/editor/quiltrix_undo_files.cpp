// The undo files on disk: a snapshot goes only to a name that is free or
// holds the file this run put there, and only such files are deleted, so a
// file of the user's that happens to be called undo3.ans is never touched.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <string>

#include "quiltrix_undo.h"
#include "zFileIO.h"

namespace quiltrix {

namespace {

// Element k: the file this run last wrote as slot k's, held open (or -1)
// so that its inode cannot pass to another file while it is remembered.
std::array<int, 256> Held = [] {
  std::array<int, 256> None;
  None.fill(-1);
  return None;
}();

void Release(uint8_t Slot) {
  if (Held[Slot] >= 0) close(Held[Slot]);
  Held[Slot] = -1;
}

// Whether Name itself (a link is not followed) is the file held for Slot.
bool HoldsOurFile(uint8_t Slot, const std::string& Name) {
  struct stat Ours;
  struct stat Named;
  return Held[Slot] >= 0 && fstat(Held[Slot], &Ours) == 0 && lstat(Name.c_str(), &Named) == 0 &&
         Ours.st_dev == Named.st_dev && Ours.st_ino == Named.st_ino;
}

}  // namespace

bool WriteUndoFile(uint8_t Slot, const std::string& Text) {
  const std::string Name = UndoFileName(Slot);
  if (HoldsOurFile(Slot, Name)) {
    if (!zFileIO::WriteFileReplacing(Name, Text)) return false;
  } else if (zFileIO::CreateNewFile(Name, Text) != zFileIO::TCreateResult::Created) {
    return false;
  }
  Release(Slot);
  Held[Slot] = open(Name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  return true;
}

void DeleteUndoFiles() {
  for (std::size_t K = 1; K < Held.size(); ++K) {
    const auto Slot = static_cast<uint8_t>(K);
    const std::string Name = UndoFileName(Slot);
    if (HoldsOurFile(Slot, Name)) zFileIO::EraseFile(Name);
    Release(Slot);
  }
}

void ForgetUndoFiles() {
  for (std::size_t K = 0; K < Held.size(); ++K) Release(static_cast<uint8_t>(K));
}

}  // namespace quiltrix
