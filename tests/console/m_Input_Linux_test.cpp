#include "m_Input_Linux.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "m_Input.h"
#include "m_Input_Linux_KeyCases.h"

using namespace m_Input_Linux;
using namespace KeyCases;

namespace {

const char* EncodingName(TEncodingMode Encoding) {
  return Encoding == TEncodingMode::Utf8 ? "UTF-8" : "bytes";
}

// The reader's internal ring, opened up for tests.
class TRingProbe : public m_Input::TInput {
 public:
  using TInput::TInput;
  using TInputLinux::QueueExtKey;
  using TInputLinux::QueueKey;
  using TInputLinux::TakeKey;
};

// A reader on a pipe the test writes into; the end of input is counted.
// A test that hangs in a wait dies of SIGALRM instead.
class PipeInput {
 public:
  explicit PipeInput(TEncodingMode Encoding = TEncodingMode::CodePage437) {
    alarm(30);
    int Ends[2];
    EXPECT_EQ(pipe(Ends), 0);
    ReadEnd = Ends[0];
    WriteEnd = Ends[1];
    Reader = std::make_unique<TRingProbe>(ReadEnd, Encoding);
    Reader->SetEndOfInputHandler([this] { ++EndsReported; });
  }
  ~PipeInput() {
    Reader.reset();
    close(ReadEnd);
    Close();
    alarm(0);
  }

  void Write(const std::string& Bytes) {
    ASSERT_EQ(write(WriteEnd, Bytes.data(), Bytes.size()), ssize_t(Bytes.size()));
  }
  void Close() {
    if (WriteEnd >= 0) close(WriteEnd);
    WriteEnd = -1;
  }
  // Every key up to the end of input; the Esc that answers the end is left out.
  std::string KeysToEnd() {
    Close();
    std::string Keys;
    for (int Guard = 0; Guard < 100000; ++Guard) {
      const char Key = Reader->ReadKey();
      if (EndsReported > 0) return Keys;
      Keys += Key;
    }
    ADD_FAILURE() << "the input never ended";
    return Keys;
  }

  std::unique_ptr<TRingProbe> Reader;
  int EndsReported = 0;

 private:
  int ReadEnd = -1;
  int WriteEnd = -1;
};

// Writes Input in two parts, making the reader read the first on its own.
std::string ReadInTwo(TEncodingMode Encoding, const std::string& Input, std::size_t Split) {
  PipeInput In(Encoding);
  In.Write(Input.substr(0, Split));
  In.Reader->KeyPressed();
  In.Write(Input.substr(Split));
  return In.KeysToEnd();
}

struct RawCase {
  const char* Name;
  std::string Input;
  std::string InUtf8;   // keys in UTF-8 mode
  std::string InBytes;  // keys in Bytes mode
};

const std::vector<RawCase>& RawCases() {
  static const std::vector<RawCase> Cases = {
      {"NUL dropped", std::string("a\0b", 3), "ab", "ab"},
      {"NUL inside a sequence", std::string("\x1B[\0A", 4), X(Up), X(Up)},
      {"NULs alone", std::string("\0\0", 2), "", ""},
      {"e acute", "\xC3\xA9", B(130), "\xC3\xA9"},
      {"n tilde", "\xC3\xB1", B(164), "\xC3\xB1"},
      {"light shade", "\xE2\x96\x91", B(176), "\xE2\x96\x91"},
      {"left arrow", "a\xE2\x86\x90" "b", "ab", "a\xE2\x86\x90" "b"},
      {"eighth note", "\xE2\x99\xAA", "", "\xE2\x99\xAA"},
      {"house", "\xE2\x8C\x82", "", "\xE2\x8C\x82"},
      {"Esc e acute", "\x1B\xC3\xA9", EscKey + B(130), EscKey + "\xC3\xA9"},
      {"Esc left arrow", "\x1B\xE2\x86\x90", EscKey, EscKey + "\xE2\x86\x90"},
      {"Esc [ e acute", "\x1B[\xC3\xA9", EscKey + "[" + B(130), EscKey + "[\xC3" "\xA9"},
      {"PgUp swallows a character", "\x1B[5\xC3\xA9q", X(PgUp) + "q", X(PgUp) + "\xA9q"},
      {"keys amid characters", "\xC3\xA9\x1BOP\xE2\x96\x91", B(130) + X(F1) + B(176),
       Cat("\xC3\xA9", X(F1), "\xE2\x96\x91")},
  };
  return Cases;
}

TEST(KeyReader, ShouldReadEverySequenceSplitAcrossTwoReads) {
  for (TEncodingMode Encoding : {TEncodingMode::CodePage437, TEncodingMode::Utf8}) {
    for (const KeyCase& C : SequenceCases()) {
      for (std::size_t Split = 0; Split <= C.Input.size(); ++Split) {
        EXPECT_EQ(ReadInTwo(Encoding, C.Input, Split), C.Keys)
            << C.Name << ", " << EncodingName(Encoding) << ", split at " << Split;
      }
    }
  }
  for (const KeyCase& C : CodePageCases()) {
    for (std::size_t Split = 0; Split <= C.Input.size(); ++Split) {
      EXPECT_EQ(ReadInTwo(TEncodingMode::CodePage437, C.Input, Split), C.Keys)
          << C.Name << ", bytes, split at " << Split;
    }
  }
}

TEST(KeyReader, ShouldReadCharactersInBothEncodingsSplitAcrossTwoReads) {
  for (const RawCase& C : RawCases()) {
    for (std::size_t Split = 0; Split <= C.Input.size(); ++Split) {
      EXPECT_EQ(ReadInTwo(TEncodingMode::Utf8, C.Input, Split), C.InUtf8)
          << C.Name << ", UTF-8, split at " << Split;
      EXPECT_EQ(ReadInTwo(TEncodingMode::CodePage437, C.Input, Split), C.InBytes)
          << C.Name << ", bytes, split at " << Split;
    }
  }
}

TEST(KeyReader, ShouldEndASequenceWhenTheTerminalPauses) {
  for (const PauseCase& C : PauseCases()) {
    PipeInput In;
    In.Write(C.Before);
    In.Reader->KeyPressed();  // reads Before
    Sleep(static_cast<uint16_t>(C.GapMs));
    In.Reader->KeyPressed();  // finds nothing more: the pause
    In.Write(C.After);
    EXPECT_EQ(In.KeysToEnd(), C.Keys) << C.Name;
  }
}

// Regression: a wait of the program's own read nothing, so the keys typed
// meanwhile were read together afterwards and Esc with the key after it
// became an Alt key. Now each is decoded as it comes and held; the keys
// come out in order after those already queued, however many the ring holds.
TEST(KeyReader, ShouldDecodeTheKeysTypedWithinADelayAsTheyCome) {
  const std::string Letters = "abcdefghijklmnopqrstuvwxyz0123";
  const struct {
    const char* Name;
    std::string Queued;  // in the ring before the wait
    std::string During;  // typed before the wait, read within it
    std::string After;   // typed after the wait
    std::string Keys;
  } Cases[] = {
      {"Esc, then m after the wait", "", "\x1B", "m", EscKey + "m"},
      {"Esc and m together", "", "\x1Bm", "", X(AltM)},
      {"End cut short by a pause within the wait", "", "\x1B[4", "~", X(End) + "~"},
      {"more keys than the ring holds", "", Letters + "\x1B[A", "z", Letters + X(Up) + "z"},
      {"after the keys queued before", "r", "ab", "c", "rabc"},
  };
  for (const auto& C : Cases) {
    PipeInput In;
    for (char Key : C.Queued) In.Reader->QueueKey(Key);
    In.Write(C.During);
    In.Reader->Delay(2 * TKeyDecoder::SequenceWaitMs);
    EXPECT_EQ(In.Reader->KeyPressed(), !(C.Queued + C.During).empty()) << C.Name;
    In.Write(C.After);
    EXPECT_EQ(In.KeysToEnd(), C.Keys) << C.Name;
  }
}

TEST(KeyReader, ShouldGiveALoneEscWhenNothingFollows) {
  PipeInput In;
  In.Write("\x1B");
  EXPECT_EQ(In.Reader->ReadKey(), '\x1B');
  EXPECT_FALSE(In.Reader->KeyPressed());
  In.Write("x");
  EXPECT_EQ(In.Reader->ReadKey(), 'x');
}

TEST(KeyReader, ShouldReturnOnlyWholeKeys) {
  PipeInput In;
  In.Write("\x1B[1;5A");
  In.Reader->KeyPressed();
  In.Write("q");
  EXPECT_EQ(In.Reader->ReadKey(), 'q');  // not a 0 with no scan code behind it
}

struct PressedCase {
  const char* Name;
  std::string Input;
  TEncodingMode Encoding;
  bool Pressed;
};

TEST(KeyReader, ShouldTellOnlyOfKeysThatWillCome) {
  const PressedCase Cases[] = {
      {"nothing", "", TEncodingMode::CodePage437, false},
      {"a letter", "a", TEncodingMode::CodePage437, true},
      {"Esc before its pause", "\x1B", TEncodingMode::CodePage437, false},
      {"Esc [ before its pause", "\x1B[", TEncodingMode::CodePage437, false},
      {"a NUL", std::string(1, '\0'), TEncodingMode::CodePage437, false},
      {"a sequence of no key", "\x1B[1;5A", TEncodingMode::CodePage437, false},
      {"half a UTF-8 character", "\xC3", TEncodingMode::Utf8, false},
      {"a dropped character", "\xE2\x86\x90", TEncodingMode::Utf8, false},
      {"a high byte", "\xC3", TEncodingMode::CodePage437, true},
  };
  for (const PressedCase& C : Cases) {
    PipeInput In(C.Encoding);
    In.Write(C.Input);
    EXPECT_EQ(In.Reader->KeyPressed(), C.Pressed) << C.Name;
    EXPECT_EQ(In.EndsReported, 0) << C.Name;
  }
}

TEST(KeyReader, ShouldTellOfALoneEscOnceItsPauseIsOver) {
  PipeInput In;
  In.Write("\x1B");
  EXPECT_FALSE(In.Reader->KeyPressed());
  Sleep(2 * TKeyDecoder::EscapeWaitMs);
  EXPECT_TRUE(In.Reader->KeyPressed());
  EXPECT_EQ(In.Reader->ReadKey(), '\x1B');
}

// KeyPressed True means ReadKey does not block: a polling loop never stalls.
TEST(KeyReader, ShouldNotTellOfASplitSequenceOfNoKey) {
  PipeInput In;
  In.Write("\x1B[1;5");
  EXPECT_FALSE(In.Reader->KeyPressed());
  In.Write("A");
  EXPECT_FALSE(In.Reader->KeyPressed());
  In.Write("z");
  EXPECT_TRUE(In.Reader->KeyPressed());
  EXPECT_EQ(In.Reader->ReadKey(), 'z');
}

TEST(KeyReader, ShouldWaitForAKeyOnlyForAWhile) {
  const PressedCase Cases[] = {
      {"nothing", "", TEncodingMode::CodePage437, false},
      {"a letter", "a", TEncodingMode::CodePage437, true},
      {"a NUL", std::string(1, '\0'), TEncodingMode::CodePage437, false},
      {"a sequence of no key", "\x1B[1;5A", TEncodingMode::CodePage437, false},
      {"lone Esc", "\x1B", TEncodingMode::CodePage437, true},
      {"Esc [ cut short", "\x1B[", TEncodingMode::CodePage437, false},
  };
  for (const PressedCase& C : Cases) {
    PipeInput In(C.Encoding);
    In.Write(C.Input);
    EXPECT_EQ(In.Reader->WaitForKey(30), C.Pressed) << C.Name;
  }
}

TEST(KeyReader, ShouldTellOfPendingInput) {
  PipeInput In;
  EXPECT_FALSE(In.Reader->InputPending());
  In.Write("a");
  EXPECT_TRUE(In.Reader->InputPending());
  EXPECT_EQ(In.Reader->ReadKey(), 'a');
  EXPECT_FALSE(In.Reader->InputPending());
}

TEST(KeyReader, ShouldDrainWaitingKeys) {
  PipeInput In;
  In.Write("abc\x1B[A\x1B[17~");
  In.Reader->DrainKeys();
  EXPECT_FALSE(In.Reader->KeyPressed());
  In.Write("z");
  EXPECT_EQ(In.Reader->ReadKey(), 'z');
}

TEST(KeyReader, ShouldAnswerAltKeys) {
  PipeInput In;
  EXPECT_EQ(In.Reader->AltKey('x'), char(AltX));
  EXPECT_EQ(In.Reader->AltKey('X'), 0);
}

TEST(KeyRing, ShouldHoldNineteenKeysAndDropTheTwentieth) {
  PipeInput In;
  for (int I = 0; I < 20; ++I) In.Reader->QueueKey(char('a' + I));
  std::string Taken;
  for (int I = 0; I < 20; ++I) Taken += In.Reader->TakeKey();
  EXPECT_EQ(Taken, std::string("abcdefghijklmnopqrs") + '\0');
}

TEST(KeyRing, ShouldQueueBothHalvesOfAnExtendedKeyOrNeither) {
  struct RingCase {
    int Queued;
    std::string Keys;  // what follows the queued letters
  };
  const RingCase Cases[] = {{17, X(Up)}, {18, ""}};
  for (const RingCase& C : Cases) {
    PipeInput In;
    std::string Expected;
    for (int I = 0; I < C.Queued; ++I) {
      In.Reader->QueueKey('a');
      Expected += 'a';
    }
    In.Reader->QueueExtKey(char(Up));
    Expected += C.Keys;
    EXPECT_EQ(In.KeysToEnd(), Expected) << C.Queued << " keys queued";
  }
}

TEST(KeyRing, ShouldHandOutQueuedKeysBeforeNewInput) {
  PipeInput In;
  In.Write("z");
  In.Reader->QueueKey('a');
  In.Reader->QueueExtKey(char(F1));
  EXPECT_EQ(In.KeysToEnd(), Cat("a", X(F1), "z"));
}

TEST(EndOfInput, ShouldBeReportedOnceAndAnsweredWithEsc) {
  PipeInput In;
  In.Write("ab");
  In.Close();
  EXPECT_EQ(In.Reader->ReadKey(), 'a');
  EXPECT_EQ(In.Reader->ReadKey(), 'b');
  EXPECT_EQ(In.EndsReported, 0);
  EXPECT_EQ(In.Reader->ReadKey(), '\x1B');
  EXPECT_EQ(In.EndsReported, 1);
  EXPECT_EQ(In.Reader->ReadKey(), '\x1B');
  EXPECT_TRUE(In.Reader->KeyPressed());
  EXPECT_TRUE(In.Reader->InputPending());
  EXPECT_TRUE(In.Reader->WaitForKey(1000));
  In.Reader->DrainKeys();  // returns although keys never stop coming
  EXPECT_EQ(In.EndsReported, 1);
}

TEST(EndOfInput, ShouldBeFoundByKeyPressed) {
  PipeInput In;
  In.Close();
  EXPECT_TRUE(In.Reader->KeyPressed());
  EXPECT_EQ(In.EndsReported, 1);
}

TEST(EndOfInput, ShouldComeAfterTheLastKey) {
  PipeInput In;
  In.Write("a");
  In.Close();
  EXPECT_TRUE(In.Reader->KeyPressed());
  EXPECT_EQ(In.EndsReported, 0);
  EXPECT_EQ(In.Reader->ReadKey(), 'a');
  EXPECT_TRUE(In.Reader->KeyPressed());
  EXPECT_EQ(In.EndsReported, 1);
}

TEST(EndOfInput, ShouldFollowAReadError) {
  const int Directory = open("/", O_RDONLY | O_DIRECTORY);  // read fails with EISDIR
  ASSERT_GE(Directory, 0);
  {
    TInputLinux Reader(Directory, TEncodingMode::CodePage437);
    int Ends = 0;
    Reader.SetEndOfInputHandler([&Ends] { ++Ends; });
    EXPECT_EQ(Reader.ReadKey(), '\x1B');
    EXPECT_EQ(Reader.ReadKey(), '\x1B');
    EXPECT_EQ(Ends, 1);
  }
  close(Directory);
}

// Runs Child in a forked process, which must end within seconds; Parent runs
// meanwhile with the child's id. Returns the child's wait status.
int RunChild(const std::function<int()>& Child, const std::function<void(pid_t)>& Parent) {
  const pid_t Pid = fork();
  if (Pid == 0) {
    alarm(10);  // a child that hangs dies of SIGALRM
    _exit(Child());
  }
  Parent(Pid);
  int Status = 0;
  waitpid(Pid, &Status, 0);
  return Status;
}

TEST(EndOfInput, ShouldEndTheProgramWhenNoHandlerIsSet) {
  int Ends[2];
  ASSERT_EQ(pipe(Ends), 0);
  close(Ends[1]);
  const int Status = RunChild(
      [&] {
        TInputLinux Reader(Ends[0], TEncodingMode::CodePage437);
        Reader.ReadKey();
        return 0;
      },
      [](pid_t) {});
  close(Ends[0]);
  ASSERT_TRUE(WIFEXITED(Status)) << "status " << Status;
  EXPECT_EQ(WEXITSTATUS(Status), 1);
}

// Clears a caught stop signal before and after a test that raises one.
class StopSignal : public ::testing::Test {
 protected:
  void SetUp() override { ResetStopRequest(); }
  void TearDown() override { ResetStopRequest(); }
};

// SIGINT and SIGQUIT come only from a kill: raw mode turns their keys off.
TEST_F(StopSignal, ShouldEndABlockedReadKey) {
  for (int Signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    int Input[2];
    int Ready[2];
    ASSERT_EQ(pipe(Input), 0);
    ASSERT_EQ(pipe(Ready), 0);
    const int Status = RunChild(
        [&] {
          close(Ready[0]);
          close(Input[1]);
          TInputLinux Reader(Input[0], TEncodingMode::CodePage437);
          int Reported = 0;
          Reader.SetEndOfInputHandler([&Reported] { ++Reported; });
          if (write(Ready[1], "r", 1) != 1) return 3;
          const char Key = Reader.ReadKey();
          return Key == '\x1B' && Reported == 1 ? 0 : 2;
        },
        [&](pid_t Pid) {
          close(Ready[1]);
          char Byte;
          if (read(Ready[0], &Byte, 1) == 1) {
            Sleep(20);  // most likely blocked in ReadKey by now; either way it must end
            kill(Pid, Signal);
          }
        });
    close(Input[0]);
    close(Input[1]);
    close(Ready[0]);
    ASSERT_TRUE(WIFEXITED(Status)) << "signal " << Signal << ", status " << Status;
    EXPECT_EQ(WEXITSTATUS(Status), 0) << "signal " << Signal;
  }
}

// The child has a process group of its own in the test's session, as a
// shell gives a job, so that SIGTSTP really stops it. Its handlers report
// on a pipe: 'b' when the terminal is handed back, 't' when it is taken.
TEST_F(StopSignal, ShouldHandTheTerminalBackForAStopAndTakeItWhenGoingOn) {
  int Input[2];
  int Report[2];
  ASSERT_EQ(pipe(Input), 0);
  ASSERT_EQ(pipe(Report), 0);
  std::string Seen;
  const auto ReadReport = [&](int Ms) {
    pollfd Poll{Report[0], POLLIN, 0};
    char Byte;
    if (poll(&Poll, 1, Ms) == 1 && read(Report[0], &Byte, 1) == 1) return std::string(1, Byte);
    return std::string();
  };
  const int Status = RunChild(
      [&] {
        setpgid(0, 0);
        close(Report[0]);
        close(Input[1]);
        TInputLinux Reader(Input[0], TEncodingMode::CodePage437);
        const auto Tell = [&](char What) { (void)!write(Report[1], &What, 1); };
        Reader.SetSuspendHandlers([&] { Tell('b'); }, [&] { Tell('t'); });
        Tell('r');
        return Reader.ReadKey() == 'k' ? 0 : 2;
      },
      [&](pid_t Pid) {
        close(Report[1]);
        if (ReadReport(5000) != "r") return;
        kill(Pid, SIGTSTP);
        int Stopped = 0;
        EXPECT_EQ(waitpid(Pid, &Stopped, WUNTRACED), Pid);
        EXPECT_TRUE(WIFSTOPPED(Stopped) && WSTOPSIG(Stopped) == SIGTSTP) << "status " << Stopped;
        for (const int Ms : {1000, 0}) Seen += ReadReport(Ms) + "|";  // handed back, no more yet
        kill(Pid, SIGCONT);
        for (const int Ms : {5000, 100}) Seen += ReadReport(Ms);  // taken once
        kill(Pid, SIGCONT);  // on its own, as after a stop from outside
        Seen += "|";
        for (const int Ms : {5000, 100}) Seen += ReadReport(Ms);
        (void)!write(Input[1], "k", 1);
      });
  for (int Fd : {Input[0], Input[1], Report[0]}) close(Fd);
  EXPECT_EQ(Seen, "b||t|t");
  ASSERT_TRUE(WIFEXITED(Status)) << "status " << Status;
  EXPECT_EQ(WEXITSTATUS(Status), 0) << "the reader goes on reading keys";
}

TEST_F(StopSignal, ShouldBeTheEndOfInputForKeyPressed) {
  PipeInput In;
  raise(SIGTERM);  // only sets the flag while a reader exists
  ASSERT_TRUE(In.Reader->KeyPressed());
  ASSERT_EQ(In.EndsReported, 1);
  EXPECT_EQ(In.Reader->ReadKey(), '\x1B');
}

TEST_F(StopSignal, ShouldEndADelay) {
  PipeInput In;
  raise(SIGTERM);  // only sets the flag while a reader exists
  In.Reader->Delay(60000);  // else the test's alarm ends it
  EXPECT_EQ(In.Reader->ReadKey(), '\x1B');
  EXPECT_EQ(In.EndsReported, 1);
}

TEST_F(StopSignal, ShouldGetItsOldHandlerBackWhenTheLastReaderGoes) {
  struct sigaction Before;
  ASSERT_EQ(sigaction(SIGTERM, nullptr, &Before), 0);
  {
    PipeInput First;
    PipeInput Second;
    First.Reader.reset();
    struct sigaction During;
    sigaction(SIGTERM, nullptr, &During);
    EXPECT_NE(During.sa_handler, Before.sa_handler);  // the second reader still needs it
    EXPECT_TRUE(During.sa_flags & SA_RESTART);
  }
  struct sigaction After;
  sigaction(SIGTERM, nullptr, &After);
  EXPECT_EQ(After.sa_handler, Before.sa_handler);
}

// Clears a caught SIGWINCH or stop signal before and after a test.
class ResizeSignal : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetResizeRequest();
    ResetStopRequest();
  }
  void TearDown() override {
    ResetResizeRequest();
    ResetStopRequest();
  }
};

// SIGWINCH only sets the flag; whichever wait comes next runs the handler, once.
TEST_F(ResizeSignal, ShouldRunTheResizeHandlerAtTheNextWait) {
  struct TWaitCase {
    const char* Name;
    std::string Begun;  // taken in before the signal
    std::string Input;  // written after it
    std::function<std::string(TInputLinux&)> Wait;
    std::string Keys;
  };
  const auto Pressed = [](TInputLinux& R) { return std::string(R.KeyPressed() ? "key" : ""); };
  const auto Read = [](TInputLinux& R) {
    const char Key = R.ReadKey();
    return Key == 0 ? X(R.ReadKey()) : std::string(1, Key);
  };
  const TWaitCase Cases[] = {
      {"KeyPressed", "", "", Pressed, ""},
      {"WaitForKey", "", "", [](TInputLinux& R) { return std::string(R.WaitForKey(0) ? "key" : ""); }, ""},
      {"ReadKey", "", "a", Read, "a"},
      {"ReadKey within a sequence", "\x1B[", "A", Read, X(Up)},
  };
  for (const TWaitCase& C : Cases) {
    PipeInput In;
    int Calls = 0;
    In.Reader->SetResizeHandler([&Calls] { return ++Calls > 0; });
    In.Write(C.Begun);
    In.Reader->KeyPressed();
    In.Write(C.Input);
    raise(SIGWINCH);
    EXPECT_EQ(Calls, 0) << C.Name << ": the signal handler only sets a flag";
    EXPECT_EQ(C.Wait(*In.Reader), C.Keys) << C.Name;
    EXPECT_EQ(Calls, 1) << C.Name;
    In.Reader->KeyPressed();
    EXPECT_EQ(Calls, 1) << C.Name << ": once for one signal";
    EXPECT_EQ(In.EndsReported, 0) << C.Name << ": a change of size is no end of input";
  }
}

TEST_F(ResizeSignal, ShouldRunTheResizeHandlerWhenAskedWithoutASignal) {
  PipeInput In;
  int Calls = 0;
  In.Reader->SetResizeHandler([&Calls] { return ++Calls > 0; });
  In.Reader->RequestResizeCheck();
  EXPECT_FALSE(In.Reader->KeyPressed());
  EXPECT_EQ(Calls, 1);
}

// The number of bytes written to Fd and not yet read.
int UnreadBytes(int Fd) {
  int Count = -1;
  ioctl(Fd, FIONREAD, &Count);
  return Count;
}

// While the handler finds the terminal too small, the keys are read as they
// come and held; the next SIGWINCH asks again, and once the terminal is
// usable they come out in order, behind the keys read before, however many
// more than the ring holds.
TEST_F(ResizeSignal, ShouldReadAndHoldTheKeysWhileTheTerminalIsTooSmall) {
  int Ends[2];
  ASSERT_EQ(pipe(Ends), 0);
  const std::string Letters = "abcdefghijklmnopqrstuvwxyz0123456789";
  const std::string Typed = Letters + "\x1B[A\x1BOP\x1Bx\x1B[17~z";
  ASSERT_EQ(write(Ends[1], Typed.data(), Typed.size()), ssize_t(Typed.size()));
  {
    TRingProbe Reader(Ends[0], TEncodingMode::CodePage437);
    int Reported = 0;
    Reader.SetEndOfInputHandler([&Reported] { ++Reported; });
    std::vector<int> UnreadAtCall;
    Reader.SetResizeHandler([&] {
      UnreadAtCall.push_back(UnreadBytes(Ends[0]));
      if (UnreadAtCall.size() > 1) return true;
      // Blocked until the hold lets it in.
      raise(SIGWINCH);
      return false;
    });
    Reader.QueueKey('r');
    raise(SIGWINCH);
    EXPECT_TRUE(Reader.InputPending());
    EXPECT_EQ(UnreadAtCall, (std::vector<int>{int(Typed.size()), 0}));
    close(Ends[1]);
    std::string Keys;
    while (Reported == 0) Keys += Reader.ReadKey();
    Keys.pop_back();  // the Esc that answers the end
    EXPECT_EQ(Keys, Cat("r", Letters, X(Up), X(F1), X(AltX), X(F6), "z"));
  }
  close(Ends[0]);
}

// Waits up to a second for the reader to take every byte of the pipe.
bool Taken(int Fd) {
  for (int Tries = 0; Tries < 1000; ++Tries) {
    if (UnreadBytes(Fd) == 0) return true;
    Sleep(1);
  }
  return false;
}

// Reads all of Fd up to its end.
std::string ReadToEnd(int Fd) {
  std::string All;
  char Buf[4096];
  ssize_t Got;
  while ((Got = read(Fd, Buf, sizeof(Buf))) > 0) All.append(Buf, static_cast<std::size_t>(Got));
  return All;
}

// The next byte of Fd within MS milliseconds, or nothing.
std::string ByteWithin(int Fd, int MS) {
  pollfd Wait = {Fd, POLLIN, 0};
  char Byte;
  if (poll(&Wait, 1, MS) != 1 || read(Fd, &Byte, 1) != 1) return "";
  return std::string(1, Byte);
}

// A reader in a child process on a terminal too small until the first
// SIGWINCH, typed into through a pipe. The child reports on another pipe:
// 'h' for its answer of "too small", 'u' once the terminal is usable, and
// whatever Keys writes there.
class SmallTerminalChild {
 public:
  SmallTerminalChild() {
    EXPECT_EQ(pipe(Input), 0);
    EXPECT_EQ(pipe(Report), 0);
  }
  ~SmallTerminalChild() {
    for (int Fd : {Input[0], Input[1], Report[0]}) close(Fd);
  }

  // Runs Keys on the child's reader, which must end within seconds, and
  // Parent meanwhile, once the child is holding. True when the child
  // reported the hold, and Keys and the report on the keys both succeeded.
  bool Run(const std::function<std::string(TInputLinux&)>& Keys, const std::function<void(pid_t)>& Parent) {
    bool Held = false;
    const int Status = RunChild(
        [&] {
          close(Report[0]);
          close(Input[1]);
          TInputLinux Reader(Input[0], TEncodingMode::CodePage437);
          int Calls = 0;
          Reader.SetResizeHandler([&] {
            const bool Usable = ++Calls > 1;
            (void)!write(Report[1], Usable ? "u" : "h", 1);
            return Usable;
          });
          Reader.RequestResizeCheck();
          const std::string Read = Keys(Reader);
          return Say(Read) ? 0 : 2;
        },
        [&](pid_t Pid) {
          close(Report[1]);
          Report[1] = -1;
          Held = ByteWithin(Report[0], 5000) == "h";
          if (Held) Parent(Pid);
          EndInput();
        });
    return Held && WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
  }

  // For the child: reports Keys at once.
  bool Say(const std::string& Keys) {
    return write(Report[1], Keys.data(), Keys.size()) == ssize_t(Keys.size());
  }
  // For the parent.
  void Type(const std::string& Bytes) { (void)!write(Input[1], Bytes.data(), Bytes.size()); }
  // Waits up to a second for the child to read every byte typed.
  bool AllTaken() const { return Taken(Input[1]); }
  void EndInput() {
    if (Input[1] >= 0) close(Input[1]);
    Input[1] = -1;
  }
  int Reports() const { return Report[0]; }

 private:
  int Input[2] = {-1, -1};
  int Report[2] = {-1, -1};
};

// A lone Esc typed while too small stays the Esc key, though the key after
// it is handed out only once the terminal is usable again.
TEST_F(ResizeSignal, ShouldKeepTheLoneEscOfKeysTypedWhileTooSmall) {
  SmallTerminalChild Child;
  bool TakenWhileSmall = false;
  std::string Reported;
  ASSERT_TRUE(Child.Run([](TInputLinux& R) { return std::string{R.ReadKey(), R.ReadKey()}; },
                        [&](pid_t Pid) {
                          Child.Type("\x1B");
                          TakenWhileSmall = Child.AllTaken();
                          Sleep(5 * TKeyDecoder::EscapeWaitMs);
                          Child.Type("m");
                          TakenWhileSmall = Child.AllTaken() && TakenWhileSmall;
                          kill(Pid, SIGWINCH);
                          Reported = ReadToEnd(Child.Reports());
                        }));
  EXPECT_TRUE(TakenWhileSmall);
  EXPECT_EQ(Reported, "u" + EscKey + "m");
}

// Regression: an Esc read during the hold just before the terminal grew
// back began a sequence that the wait after the hold never ended, and the
// key typed long after joined it (Alt-M).
TEST_F(ResizeSignal, ShouldEndAnEscReadJustBeforeTheTerminalGrowsAtItsPause) {
  struct TWaitCase {
    const char* Name;
    std::function<char(TInputLinux&)> FirstKey;
  };
  const TWaitCase Cases[] = {
      {"ReadKey", [](TInputLinux& R) { return R.ReadKey(); }},
      {"WaitForKey", [](TInputLinux& R) { return R.WaitForKey(5000) ? R.ReadKey() : 'w'; }},
  };
  for (const TWaitCase& C : Cases) {
    SmallTerminalChild Child;
    std::string First;
    std::string Second;
    ASSERT_TRUE(Child.Run(
        [&](TInputLinux& R) {
          Child.Say(std::string(1, C.FirstKey(R)));
          return std::string(1, R.ReadKey());
        },
        [&](pid_t Pid) {
          Child.Type("\x1B");
          if (!Child.AllTaken()) return;
          kill(Pid, SIGWINCH);  // well within the Esc's pause
          if (ByteWithin(Child.Reports(), 1000) != "u") return;
          First = ByteWithin(Child.Reports(), 1000);
          Child.Type("m");
          Second = ByteWithin(Child.Reports(), 5000);
        }))
        << C.Name;
    EXPECT_EQ(First + Second, EscKey + "m") << C.Name;
  }
}

// Once the hold has 4096 keys of any kind, every later key is dropped; a
// dropped one is never followed by a kept one.
TEST_F(ResizeSignal, ShouldHoldAsManyKeysOfAnyKindAndDropAllAfter) {
  const std::string Up = "\x1B[A";
  const struct {
    const char* Name;
    std::string Typed;
    std::string Keys;
  } Cases[] = {
      {"an arrow counts as one key", std::string(4094, 'a') + Up + "bc", std::string(4094, 'a') + X(KeyCases::Up) + "b"},
      {"nothing after a dropped arrow", std::string(4096, 'a') + Up + "b", std::string(4096, 'a')},
      {"nothing after the last that fits", std::string(4095, 'a') + Up + "b" + Up,
       std::string(4095, 'a') + X(KeyCases::Up)},
  };
  for (const auto& C : Cases) {
    SmallTerminalChild Child;
    std::string Reported;
    ASSERT_TRUE(Child.Run(
        [](TInputLinux& R) {
          int Ends = 0;
          R.SetEndOfInputHandler([&Ends] { ++Ends; });
          std::string Read;
          for (char Key = R.ReadKey(); Ends == 0; Key = R.ReadKey()) Read += Key;
          return Read;
        },
        [&](pid_t Pid) {
          Child.Type(C.Typed);
          Child.AllTaken();
          Sleep(20);  // the pause after the last byte is over too
          kill(Pid, SIGWINCH);
          // Out of the hold, the held keys come before any read of the end.
          if (ByteWithin(Child.Reports(), 5000) == "u") Child.EndInput();
          Reported = ReadToEnd(Child.Reports());
        }))
        << C.Name;
    EXPECT_EQ(Reported, C.Keys) << C.Name;
  }
}

// The end of the input ends the hold; what was held goes, as unread bytes do.
TEST_F(ResizeSignal, ShouldEndTheHoldAtTheEndOfInput) {
  int Ends[2];
  ASSERT_EQ(pipe(Ends), 0);
  ASSERT_EQ(write(Ends[1], "a", 1), 1);
  close(Ends[1]);
  const int Status = RunChild(
      [&] {
        TInputLinux Reader(Ends[0], TEncodingMode::CodePage437);
        int Reported = 0;
        Reader.SetEndOfInputHandler([&Reported] { ++Reported; });
        Reader.SetResizeHandler([] { return false; });
        Reader.RequestResizeCheck();
        return Reader.ReadKey() == '\x1B' && Reported == 1 ? 0 : 2;
      },
      [](pid_t) {});
  close(Ends[0]);
  ASSERT_TRUE(WIFEXITED(Status)) << "status " << Status;
  EXPECT_EQ(WEXITSTATUS(Status), 0);
}

TEST_F(ResizeSignal, ShouldHoldUntilLargeEnoughBeforeAnyKeyIsAskedFor) {
  PipeInput In;
  In.Write("a");
  int Calls = 0;
  In.Reader->SetResizeHandler([&Calls] {
    if (++Calls == 1) raise(SIGWINCH);
    return Calls > 1;
  });
  In.Reader->AwaitUsableScreen();
  EXPECT_EQ(Calls, 0) << "nothing was due";
  In.Reader->RequestResizeCheck();
  In.Reader->AwaitUsableScreen();
  EXPECT_EQ(Calls, 2);
  EXPECT_EQ(In.Reader->ReadKey(), 'a');
}

TEST_F(ResizeSignal, ShouldEndTheHoldOnAStopSignal) {
  PipeInput In;
  In.Write("a");
  In.Reader->SetResizeHandler([] {
    raise(SIGTERM);
    return false;
  });
  raise(SIGWINCH);
  EXPECT_EQ(In.Reader->ReadKey(), '\x1B');
  EXPECT_EQ(In.EndsReported, 1);
}

}  // namespace
