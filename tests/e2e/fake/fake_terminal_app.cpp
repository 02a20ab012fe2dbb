// A stand-in for a full-screen program, to prove the end-to-end harness:
// it draws known glyphs in known colours, reports its surroundings, shows
// the bytes of every key it reads (and the terminal's size now on "s"), and
// ends on "q" with exit code 3.
//
// The first argument picks a behaviour:
//   (none)      as above, restoring the terminal settings before it ends
//   no-restore  as above, but leaves the terminal raw
//   answer      asks the terminal for the cursor position and shows the answer
//   flood       writes without pause and never ends
//   deaf        ignores SIGHUP, reads nothing and never ends
//   leave       writes one line and ends at once with exit code 5

#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

void Put(const std::string& S) {
  std::size_t Done = 0;
  while (Done < S.size()) {
    ssize_t N = write(STDOUT_FILENO, S.data() + Done, S.size() - Done);
    if (N <= 0) return;
    Done += static_cast<std::size_t>(N);
  }
}

std::string At(int X, int Y) { return "\x1B[" + std::to_string(Y) + ";" + std::to_string(X) + "H"; }

std::string Hex(const char* Bytes, std::size_t Len) {
  std::string Out;
  for (std::size_t I = 0; I < Len; ++I) {
    char Two[4];
    std::snprintf(Two, sizeof Two, "%02X", static_cast<unsigned char>(Bytes[I]));
    if (!Out.empty()) Out += ' ';
    Out += Two;
  }
  return Out;
}

std::string EnvOrUnset(const char* Name) {
  const char* Value = std::getenv(Name);
  return Value ? Value : "<unset>";
}

std::string SizeNow() {
  winsize Size{};
  ioctl(STDOUT_FILENO, TIOCGWINSZ, &Size);
  return std::to_string(Size.ws_col) + "x" + std::to_string(Size.ws_row);
}

// Rows 1-4: glyphs and colours; rows 8-10: the program's surroundings.
void DrawTestCard() {
  Put("\x1B[?1049h\x1B[0m\x1B[2J\x1B[?25l");
  Put(At(1, 1) + "\x1B[0;37;40m" "\u2554\u2550\u2557\u2551\u255A\u255D\u2591\u2592\u2593\u2588\u2580\u2584"
      "\u263A\u2302\u00DF\u00A0 Hello");
  // Foregrounds in ANSI order, normal then bold.
  Put(At(1, 2) + "\x1B[0;30;40m0\x1B[31m1\x1B[32m2\x1B[33m3\x1B[34m4\x1B[35m5\x1B[36m6\x1B[37m7"
      "\x1B[1;30m8\x1B[31m9\x1B[32mA\x1B[33mB\x1B[34mC\x1B[35mD\x1B[36mE\x1B[37mF");
  // Backgrounds in ANSI order.
  Put(At(1, 3) + "\x1B[0;37;40ma\x1B[41mb\x1B[42mc\x1B[43md\x1B[44me\x1B[45mf\x1B[46mg\x1B[47mh");
  // Bold and blink together, bright by code, then what a PC attribute cannot show.
  Put(At(1, 4) + "\x1B[0;1;5;33;44mB\x1B[0;90;40mG\x1B[0;39;49mD"
      "\x1B[0;7mR\x1B[0;4mU\x1B[0;38;5;200mX\x1B[0;101mK\x1B[0m\u20AC");

  char Cwd[4096] = "";
  if (getcwd(Cwd, sizeof Cwd) == nullptr) std::strcpy(Cwd, "<unknown>");
  std::string Greeting = "<none>";
  std::ifstream In("greeting.txt");
  if (In) std::getline(In, Greeting);
  Put("\x1B[0m" + At(1, 8) + "LANG=" + EnvOrUnset("LANG") + " LC_ALL=" + EnvOrUnset("LC_ALL") +
      " TERM=" + EnvOrUnset("TERM") + " size=" + SizeNow());
  Put(At(1, 9) + "greeting=" + Greeting);
  Put(At(1, 10) + "cwd=" + Cwd);
  Put(At(1, 5) + "Ready" + At(20, 12));
}

bool WriteBytesFile() {
  std::ofstream Out("written.bin", std::ios::binary);
  Out.write("\x00\x1B\xFF\r\n", 5);
  return static_cast<bool>(Out);
}

int Echo(bool Restore) {
  termios Saved{};
  tcgetattr(STDIN_FILENO, &Saved);
  termios Raw = Saved;
  cfmakeraw(&Raw);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &Raw);
  DrawTestCard();
  char Buffer[256];
  while (true) {
    ssize_t Got = read(STDIN_FILENO, Buffer, sizeof Buffer);
    if (Got <= 0) return 1;
    auto Len = static_cast<std::size_t>(Got);
    Put(At(1, 6) + "\x1B[2KKeys: " + Hex(Buffer, Len) + At(20, 12));
    if (Len == 1 && Buffer[0] == 'w' && WriteBytesFile()) Put(At(1, 7) + "Written" + At(20, 12));
    if (Len == 1 && Buffer[0] == 's') Put(At(1, 7) + "\x1B[2Ksize now=" + SizeNow() + At(20, 12));
    if (Len == 1 && Buffer[0] == 'q') break;
  }
  Put("\x1B[?25h\x1B[?1049l");
  if (Restore) tcsetattr(STDIN_FILENO, TCSAFLUSH, &Saved);
  return 3;
}

int Answer() {
  termios Saved{};
  tcgetattr(STDIN_FILENO, &Saved);
  termios Raw = Saved;
  cfmakeraw(&Raw);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &Raw);
  Put("\x1B[2J" + At(20, 10) + "\x1B[6n");
  std::string Reply;
  char C;
  while (read(STDIN_FILENO, &C, 1) == 1) {
    Reply += C == '\x1B' ? std::string("ESC") : std::string(1, C);
    if (C == 'R') break;
  }
  Put(At(1, 1) + "Answer: " + Reply);
  while (read(STDIN_FILENO, &C, 1) == 1 && C != 'q') {
  }
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &Saved);
  return 0;
}

int Flood() {
  for (unsigned long I = 0;; ++I) Put(At(1, 1) + std::to_string(I));
}

int Deaf() {
  signal(SIGHUP, SIG_IGN);
  Put("Not listening");
  while (true) pause();
}

}  // namespace

int main(int Argc, char** Argv) {
  std::string Mode = Argc > 1 ? Argv[1] : "";
  if (Mode.empty()) return Echo(true);
  if (Mode == "no-restore") return Echo(false);
  if (Mode == "answer") return Answer();
  if (Mode == "flood") return Flood();
  if (Mode == "deaf") return Deaf();
  if (Mode == "leave") {
    Put("Leaving\r\n");
    return 5;
  }
  Put("unknown mode " + Mode + "\r\n");
  return 2;
}
