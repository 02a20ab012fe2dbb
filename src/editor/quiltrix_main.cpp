#include <sys/select.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>

#include "m_Output.h"
#include "quiltrix.h"

namespace quiltrix {

namespace {

// Blocks until one byte arrives on standard input (or input ends).
void WaitForKey() {
  for (;;) {
    fd_set Read;
    FD_ZERO(&Read);
    FD_SET(0, &Read);
    const int Ready = select(1, &Read, nullptr, nullptr, nullptr);
    if (Ready < 0 && errno == EINTR) continue;
    if (Ready > 0) {
      char Byte;
      if (read(0, &Byte, 1) < 0 && errno == EINTR) continue;
    }
    return;
  }
}

}  // namespace

int EditorMain() {
  auto Screen = std::make_unique<m_Output::TOutput>(true);
  Screen->SetWindowTitle("Quiltrix");
  // A double frame, single lines, shades and blocks: code page 437 bytes.
  Screen->WriteXY(3, 2, 0x1F, "\xC9\xCD\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xCD\xBB");
  Screen->WriteXY(3, 3, 0x1F, "\xBA \xDA\xC4\xBF \xBA \xB0\xB1\xB2\xDB\xBA");
  Screen->WriteXY(3, 4, 0x1F, "\xC8\xCD\xCD\xCD\xCD\xCA\xCD\xCD\xCD\xCD\xBC");
  Screen->WriteXY(3, 6, 0x0E, "Quiltrix \xFE press any key");
  Screen->GotoXY(1, 8);
  WaitForKey();
  Screen->ClearScreen();
  Screen.reset();  // flushes and restores the terminal
  return 0;
}

}  // namespace quiltrix
