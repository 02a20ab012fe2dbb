// Text-file appends, file names as text, and the command-line arguments, for zConsole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "m_Output.h"
#include "zCodePage437.h"
#include "zConsole.h"

namespace zConsole {

namespace {

std::vector<std::string> CommandLine;

// All of Text written to Fd; false on any failure.
bool WriteAll(int Fd, const std::string& Text) {
  std::size_t Done = 0;
  while (Done < Text.size()) {
    const ssize_t N = write(Fd, Text.data() + Done, Text.size() - Done);
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) return false;
    Done += static_cast<std::size_t>(N);
  }
  return true;
}

// A regular file that opens for reading. O_NONBLOCK: a FIFO must not block.
bool OpensAsFile(const std::string& Path) {
  const int Fd = open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (Fd < 0) return false;
  struct stat Info{};
  const bool Regular = fstat(Fd, &Info) == 0 && S_ISREG(Info.st_mode);
  close(Fd);
  return Regular;
}

}  // namespace

void SetCommandLine(std::vector<std::string> Args) { CommandLine = std::move(Args); }

bool AppendTextLine(const std::string& FileName, const std::string& S) {
  const int Fd = open(FileName.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (Fd < 0) return false;
  const bool Written = WriteAll(Fd, S + "\n");
  return close(Fd) == 0 && Written;
}

uint8_t FindFileParam(uint8_t First) {
  const std::size_t Count = CommandLine.empty() ? 0 : CommandLine.size() - 1;
  // Argument 0 is the program; a number beyond 255 cannot be answered.
  const std::size_t Last = std::min<std::size_t>(Count, 255);
  for (std::size_t I = std::max<std::size_t>(First, 1); I <= Last; ++I)
    if (OpensAsFile(CommandLine[I])) return static_cast<uint8_t>(I);
  return 0;
}

namespace {

bool Utf8Terminal() {
  return Screen != nullptr && Screen->EncodingMode() == zCodePage437::TEncodingMode::Utf8;
}

}  // namespace

std::string FileNameToText(const std::string& Name) {
  return Utf8Terminal() ? zCodePage437::Utf8ToCodePage(Name, UnknownNameChar) : Name;
}

std::string TextToFileName(const std::string& Text) {
  return Utf8Terminal() ? zCodePage437::CodePageToUtf8(Text) : Text;
}

}  // namespace zConsole
