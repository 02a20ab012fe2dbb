#include "m_Input_Linux.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <sys/select.h>
#include <unistd.h>

namespace m_Input_Linux {

namespace {

// One flag per kind of signal. The handlers only set them; every wait
// looks at them through TInputLinux::TakeSignals.
volatile sig_atomic_t StopRequested = 0;     // SIGHUP, SIGTERM, SIGINT, SIGQUIT
volatile sig_atomic_t SuspendRequested = 0;  // SIGTSTP
volatile sig_atomic_t ResumeRequested = 0;   // SIGCONT
volatile sig_atomic_t ResizeRequested = 0;   // SIGWINCH

void OnStopSignal(int) { StopRequested = 1; }
void OnSuspendSignal(int) { SuspendRequested = 1; }
void OnResumeSignal(int) { ResumeRequested = 1; }
void OnResizeSignal(int) { ResizeRequested = 1; }

struct THandledSignal {
  int Number;
  void (*Handler)(int);
  struct sigaction Saved;
};

// SIGHUP comes when the terminal goes away, SIGTERM with a plain kill;
// SIGINT and SIGQUIT only from a kill too, as raw mode turns their keys
// off. SIGTSTP asks the program to stop, SIGCONT comes when it goes on;
// SIGWINCH when the terminal has a new size.
THandledSignal HandledSignals[] = {
    {SIGHUP, OnStopSignal, {}},     {SIGTERM, OnStopSignal, {}},    {SIGINT, OnStopSignal, {}},
    {SIGQUIT, OnStopSignal, {}},    {SIGTSTP, OnSuspendSignal, {}}, {SIGCONT, OnResumeSignal, {}},
    {SIGWINCH, OnResizeSignal, {}},
};

int LiveReaders = 0;

void InstallSignalHandlers() {
  if (LiveReaders++ > 0) return;
  for (THandledSignal& Signal : HandledSignals) {
    struct sigaction Action = {};
    Action.sa_handler = Signal.Handler;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    sigaction(Signal.Number, &Action, &Signal.Saved);
  }
}

void RemoveSignalHandlers() {
  if (--LiveReaders > 0) return;
  for (THandledSignal& Signal : HandledSignals) sigaction(Signal.Number, &Signal.Saved, nullptr);
}

sigset_t HandledSignalSet() {
  sigset_t Set;
  sigemptyset(&Set);
  for (const THandledSignal& Signal : HandledSignals) sigaddset(&Set, Signal.Number);
  return Set;
}

// Stops the program as SIGTSTP itself would, until SIGCONT; its handler
// runs before this returns. The kernel drops the stop in a process group
// that no shell controls, and then this returns at once.
void StopUntilContinued() {
  struct sigaction Default = {};
  Default.sa_handler = SIG_DFL;
  sigemptyset(&Default.sa_mask);
  struct sigaction Ours;
  sigaction(SIGTSTP, &Default, &Ours);
  sigset_t StopAndGo;
  sigemptyset(&StopAndGo);
  sigaddset(&StopAndGo, SIGTSTP);
  sigaddset(&StopAndGo, SIGCONT);
  sigset_t Before;
  sigprocmask(SIG_UNBLOCK, &StopAndGo, &Before);
  raise(SIGTSTP);
  sigprocmask(SIG_SETMASK, &Before, nullptr);
  sigaction(SIGTSTP, &Ours, nullptr);
}

int64_t MonotonicMs() {
  timespec Now;
  clock_gettime(CLOCK_MONOTONIC, &Now);
  return int64_t(Now.tv_sec) * 1000 + Now.tv_nsec / 1000000;
}

constexpr char EscKey = 27;

// The length of the key that begins with First, as the decoder gives it. A
// plain NUL never leaves the decoder: a 0 always begins an extended key.
int32_t KeyLength(char First) { return First == 0 ? 2 : 1; }

}  // namespace

void Sleep(uint16_t MS) {
  timeval Left = {MS / 1000, (MS % 1000) * 1000};
  // Linux leaves the time still to wait in Left when a signal interrupts.
  while (select(0, nullptr, nullptr, nullptr, &Left) < 0 && errno == EINTR) {
  }
}

void ResetStopRequest() {
  StopRequested = 0;
  SuspendRequested = 0;
  ResumeRequested = 0;
}

void ResetResizeRequest() { ResizeRequested = 0; }

TInputLinux::TInputLinux(int Fd, TEncodingMode Encoding) : Fd(Fd), Charset(Encoding) {
  InstallSignalHandlers();
}

TInputLinux::~TInputLinux() { RemoveSignalHandlers(); }

void TInputLinux::SetEndOfInputHandler(std::function<void()> Handler) {
  EndOfInputHandler = std::move(Handler);
}

void TInputLinux::SetSuspendHandlers(std::function<void()> HandBack, std::function<void()> TakeBack) {
  BeforeStop = std::move(HandBack);
  AfterContinue = std::move(TakeBack);
}

void TInputLinux::SetResizeHandler(std::function<bool()> Handler) {
  ResizeHandler = std::move(Handler);
}

void TInputLinux::SetBeforeWaitHandler(std::function<void()> Handler) {
  BeforeWait = std::move(Handler);
}

void TInputLinux::RequestResizeCheck() { ResizeDue = true; }

void TInputLinux::AwaitUsableScreen() {
  const sigset_t Handled = HandledSignalSet();
  sigset_t Open;
  sigprocmask(SIG_BLOCK, &Handled, &Open);
  HoldWhileTooSmall(Open);
  sigprocmask(SIG_SETMASK, &Open, nullptr);
}

char TInputLinux::ReadKey() {
  for (;;) {
    if (!RingEmpty()) return TakeKey();
    if (Ended) {
      ReportEndOfInput();
      return EscKey;
    }
    if (TakeHeldKeys()) continue;
    if (InCount == 0 && !AwaitInput()) continue;
    const char B = ReadRawChar();
    if (B != 0) Decode(B);
  }
}

bool TInputLinux::KeyPressed() {
  DecodeWaitingInput();
  if (!RingEmpty()) return true;
  if (!Ended) return false;
  ReportEndOfInput();
  return true;
}

bool TInputLinux::InputPending() {
  if (InCount > 0 || Ended || !Held.empty()) return true;
  return WaitReadable(0) || Ended || !Held.empty();
}

char TInputLinux::AltKey(char Ch) const { return m_Input_Linux::AltKey(Ch); }

void TInputLinux::DrainKeys() {
  while (KeyPressed() && !(Ended && RingEmpty())) ReadKey();
}

bool TInputLinux::WaitForKey(int32_t MS) {
  const int64_t Deadline = MonotonicMs() + std::max(MS, int32_t(0));
  for (;;) {
    if (KeyPressed()) return true;
    int64_t Left = Deadline - MonotonicMs();
    if (Left <= 0) return false;
    // An unfinished sequence may become a key (a lone Esc) at its pause.
    if (Decoder.InSequence()) Left = std::min(Left, std::max(PauseLeftMs(), int64_t(1)));
    WaitReadable(Left);
  }
}

void TInputLinux::Delay(int32_t MS) {
  const int64_t Deadline = MonotonicMs() + std::max(MS, int32_t(0));
  const sigset_t Handled = HandledSignalSet();
  sigset_t Open;
  sigprocmask(SIG_BLOCK, &Handled, &Open);
  Delaying = true;
  while (!Ended) {
    if (!HoldWhileTooSmall(Open)) {
      MarkEnded();
      break;
    }
    const int64_t Left = Deadline - MonotonicMs();
    if (Left <= 0) break;
    HoldTypedKeys(Open, Left);
  }
  // Bytes read in the last step are decoded now, when they came.
  DecodeReadBytes();
  Delaying = false;
  sigprocmask(SIG_SETMASK, &Open, nullptr);
}

char TInputLinux::ReadRawChar() {
  if (InCount == 0) FillInBuffer();
  if (InCount == 0) return 0;
  const char B = InBuffer[InRead];
  InRead = (InRead + 1) % InSize;
  --InCount;
  return B;
}

void TInputLinux::QueueKey(char Ch) {
  const int32_t Next = (RingTail + 1) % RingSize;
  if (Next == RingHead) return;  // full
  KeyRing[RingTail] = Ch;
  RingTail = Next;
}

void TInputLinux::QueueExtKey(char Scan) {
  // Half an extended key would make the next key read as a scan code.
  if (RingFree() < 2) return;
  QueueKey(0);
  QueueKey(Scan);
}

char TInputLinux::TakeKey() {
  if (RingEmpty()) return 0;
  const char Ch = KeyRing[RingHead];
  RingHead = (RingHead + 1) % RingSize;
  return Ch;
}

int32_t TInputLinux::RingFree() const {
  return RingSize - 1 - (RingTail - RingHead + RingSize) % RingSize;
}

// Pre: InBuffer is empty and the descriptor is readable.
void TInputLinux::FillInBuffer() {
  char Raw[InSize];
  const ssize_t Got = read(Fd, Raw, InSize - InWrite);
  if (Got > 0) {
    // Decoding never makes the bytes more, so they fit up to the buffer's end.
    const int32_t Stored = static_cast<int32_t>(Charset.Decode(Raw, Got, &InBuffer[InWrite]));
    InCount += Stored;
    InWrite = (InWrite + Stored) % InSize;
  } else if (Got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
    MarkEnded();
  }
}

void TInputLinux::Decode(char B) {
  LastByteMs = MonotonicMs();
  Decoder.Feed(B, Decoded);
  QueueDecoded();
}

void TInputLinux::QueueDecoded() {
  // Keys decoded while the terminal is too small or within Delay, and any
  // after them until those are all taken, are held.
  const bool Hold = !ScreenUsable || Delaying || !Held.empty();
  std::size_t At = 0;
  while (At < Decoded.size()) {
    const int32_t Length = KeyLength(Decoded[At]);
    if (At + Length > Decoded.size()) break;
    if (!Hold) {
      QueueWholeKey(&Decoded[At]);
    } else if (HeldCount < MaxHeldKeys) {
      Held.append(Decoded, At, Length);
      ++HeldCount;
    }
    At += Length;
  }
  Decoded.clear();
}

void TInputLinux::QueueWholeKey(const char* Key) {
  if (Key[0] == 0) {
    QueueExtKey(Key[1]);
  } else {
    QueueKey(Key[0]);
  }
}

bool TInputLinux::TakeHeldKeys() {
  std::size_t Taken = 0;
  while (Taken < Held.size() && KeyLength(Held[Taken]) <= RingFree()) {
    QueueWholeKey(&Held[Taken]);
    Taken += KeyLength(Held[Taken]);
    --HeldCount;
  }
  Held.erase(0, Taken);
  return Taken > 0;
}

void TInputLinux::DecodeWaitingInput() {
  bool Polled = false;
  while (RingEmpty() && !Ended) {
    if (TakeHeldKeys()) return;
    if (InCount == 0) {
      if (Polled) return;
      Polled = true;
      if (!WaitReadable(0)) {
        EndSequenceIfPaused();
        continue;  // the wait may have held keys while the terminal was too small
      }
    }
    const char B = ReadRawChar();
    if (B != 0) Decode(B);
  }
}

bool TInputLinux::AwaitInput() {
  if (!Decoder.InSequence()) return WaitReadable(-1);
  // A byte already waiting continues the sequence, however late it is read.
  if (WaitReadable(PauseLeftMs())) return true;
  EndSequenceIfPaused();
  return false;
}

int64_t TInputLinux::PauseLeftMs() const {
  return std::max(Decoder.PauseMs() - (MonotonicMs() - LastByteMs), int64_t(0));
}

void TInputLinux::EndSequenceIfPaused() {
  if (Ended || !Decoder.InSequence()) return;
  Decoder.Idle(static_cast<int32_t>(std::min<int64_t>(MonotonicMs() - LastByteMs, INT32_MAX)), Decoded);
  QueueDecoded();
}

bool TInputLinux::WaitReadable(int64_t TimeoutMs) {
  const int64_t Deadline = MonotonicMs() + TimeoutMs;
  // The signals are let in only inside pselect, so one that comes after
  // the flags are looked at still ends the wait.
  const sigset_t Handled = HandledSignalSet();
  sigset_t Open;
  sigprocmask(SIG_BLOCK, &Handled, &Open);
  bool Readable = false;
  for (;;) {
    if (!HoldWhileTooSmall(Open) || !Watchable()) {
      MarkEnded();
      break;
    }
    if (!Held.empty()) break;  // keys typed while the terminal was too small
    if (BeforeWait) BeforeWait();
    fd_set Set;
    FD_ZERO(&Set);
    FD_SET(Fd, &Set);
    int64_t Left = TimeoutMs >= 0 ? std::max(Deadline - MonotonicMs(), int64_t(0)) : -1;
    // A sequence begun during the hold, which the caller knew nothing of,
    // still ends at its pause.
    const bool UntilPause = Decoder.InSequence() && (Left < 0 || PauseLeftMs() < Left);
    if (UntilPause) Left = PauseLeftMs();
    timespec Limit = {time_t(Left / 1000), long(Left % 1000) * 1000000};
    const int Result = pselect(Fd + 1, &Set, nullptr, nullptr, Left >= 0 ? &Limit : nullptr, &Open);
    if (Result > 0) {
      Readable = true;
      break;
    }
    if (Result == 0) {
      if (UntilPause) EndSequenceIfPaused();
      break;
    }
    if (errno != EINTR) {
      MarkEnded();
      break;
    }
  }
  sigprocmask(SIG_SETMASK, &Open, nullptr);
  return Readable;
}

bool TInputLinux::HoldWhileTooSmall(const sigset_t& Open) {
  for (;;) {
    if (TakeSignals()) return false;
    if (ResizeRequested || ResizeDue) {
      ResizeRequested = 0;
      ResizeDue = false;
      ScreenUsable = !ResizeHandler || ResizeHandler();
    }
    if (ScreenUsable) return true;
    if (!HoldTypedKeys(Open, -1)) return false;
  }
}

bool TInputLinux::HoldTypedKeys(const sigset_t& Open, int64_t LimitMs) {
  DecodeReadBytes();
  fd_set Set;
  FD_ZERO(&Set);
  if (Watchable()) FD_SET(Fd, &Set);
  // A begun sequence ends at its pause.
  int64_t Left = LimitMs;
  if (Decoder.InSequence()) Left = Left < 0 ? PauseLeftMs() : std::min(Left, PauseLeftMs());
  timespec Limit = {time_t(Left / 1000), long(Left % 1000) * 1000000};
  const int Result =
      pselect(Watchable() ? Fd + 1 : 0, &Set, nullptr, nullptr, Left >= 0 ? &Limit : nullptr, &Open);
  if (Result > 0) {
    FillInBuffer();
  } else if (Result == 0) {
    EndSequenceIfPaused();
  } else if (errno != EINTR) {
    MarkEnded();
  }
  return !Ended;
}

void TInputLinux::DecodeReadBytes() {
  while (InCount > 0) {
    const char B = ReadRawChar();
    if (B != 0) Decode(B);
  }
}

bool TInputLinux::Watchable() const { return Fd >= 0 && Fd < FD_SETSIZE; }

bool TInputLinux::TakeSignals() {
  if (StopRequested) return true;  // the end comes first: no stop, no repaint
  if (SuspendRequested) {
    SuspendRequested = 0;
    if (BeforeStop) BeforeStop();
    StopUntilContinued();
    ResumeRequested = 0;  // this continue is answered here
    TakeBackTerminal();
  }
  if (ResumeRequested) {
    // Stopped from outside (SIGSTOP): the terminal may have been changed meanwhile.
    ResumeRequested = 0;
    TakeBackTerminal();
  }
  return StopRequested != 0;
}

// The terminal may have been used and resized while the program was
// stopped: the resize check that follows paints it all again.
void TInputLinux::TakeBackTerminal() {
  if (AfterContinue) AfterContinue();
  ResizeDue = true;
}

void TInputLinux::MarkEnded() {
  if (Ended) return;
  // A sequence cut off by the end is read as one cut off by a pause.
  if (Decoder.InSequence()) {
    Decoder.Idle(TKeyDecoder::SequenceWaitMs, Decoded);
    QueueDecoded();
  }
  Ended = true;
}

void TInputLinux::ReportEndOfInput() {
  if (EndReported) return;
  EndReported = true;
  if (!EndOfInputHandler) std::exit(1);
  EndOfInputHandler();
}

}  // namespace m_Input_Linux
