// The harness itself, driving a small stand-in program of known behaviour.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "e2e_fixture.h"

using namespace e2e;

namespace {

class Harness : public TE2eTest {
 protected:
  bool StartFake(const std::string& Mode = "", TWhere Where = TWhere::current()) {
    std::vector<std::string> Args;
    if (!Mode.empty()) Args.push_back(Mode);
    return StartProgram(FakeTerminalAppBinary(), Args, Where);
  }
};

// Runs Step and hands back the test failures it reported instead of failing.
std::vector<testing::TestPartResult> FailuresOf(const std::function<void()>& Step) {
  testing::TestPartResultArray Reported;
  {
    testing::ScopedFakeTestPartResultReporter Reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &Reported);
    Step();
  }
  std::vector<testing::TestPartResult> Failures;
  for (int I = 0; I < Reported.size(); ++I) Failures.push_back(Reported.GetTestPartResult(I));
  return Failures;
}

bool Holds(const std::string& Message, const std::string& Part) {
  return Message.find(Part) != std::string::npos;
}

TEST_F(Harness, ShouldShowGlyphsAsCodePage437Bytes) {
  ASSERT_TRUE(StartFake());
  ASSERT_TRUE(WaitFor("Ready"));
  TScreen S = Screen();
  EXPECT_EQ(S.Rows(1, 1), "\xC9\xCD\xBB\xBA\xC8\xBC\xB0\xB1\xB2\xDB\xDF\xDC\x01\x7F\xE1\xFF Hello");
  EXPECT_TRUE(S.Cell(1, 1).Exact);
  // The euro sign at the end of row 4 has no code page 437 byte.
  EXPECT_EQ(S.CharAt(8, 4), '?');
  EXPECT_FALSE(S.Cell(8, 4).Exact);
}

TEST(VirtualTerminal, ShouldShowACharacterWhoseBytesComeInSeveralWrites) {
  // "AB" then the box corner U+2554 and the full block U+2588, cut inside both.
  const std::string Bytes = "AB\xE2\x95\x94\xE2\x96\x88";
  for (std::size_t Cut = 1; Cut < Bytes.size(); ++Cut) {
    TVirtualTerminal Term;
    Term.Write(std::string_view(Bytes).substr(0, Cut));
    Term.Write(std::string_view(Bytes).substr(Cut));
    EXPECT_EQ(Term.Screen().Rows(1, 1).substr(0, 4), "AB\xC9\xDB") << "cut after byte " << Cut;
  }
}

TEST_F(Harness, ShouldShowColoursAsPcAttributes) {
  ASSERT_TRUE(StartFake());
  ASSERT_TRUE(WaitFor("Ready"));
  struct TRowCase {
    int Row;
    std::vector<int> Attrs;  // of columns 1, 2, ...
  };
  const TRowCase Cases[] = {
      // ANSI order black, red, green, yellow, blue, magenta, cyan, white; then bold.
      {2, {0x00, 0x04, 0x02, 0x06, 0x01, 0x05, 0x03, 0x07,
           0x08, 0x0C, 0x0A, 0x0E, 0x09, 0x0D, 0x0B, 0x0F}},
      {3, {0x07, 0x47, 0x27, 0x67, 0x17, 0x57, 0x37, 0x77}},
      // Bold blinking yellow on blue, bright black, the terminal's defaults.
      {4, {0x9E, 0x08, 0x07}},
  };
  TScreen S = Screen();
  for (const TRowCase& C : Cases) {
    for (std::size_t I = 0; I < C.Attrs.size(); ++I) {
      int X = static_cast<int>(I) + 1;
      EXPECT_EQ(int(S.AttrAt(X, C.Row)), C.Attrs[I]) << "column " << X << ", row " << C.Row;
      EXPECT_TRUE(S.Cell(X, C.Row).Exact) << "column " << X << ", row " << C.Row;
    }
  }
  // Reverse, underline, a 256-colour foreground and a bright background.
  for (int X = 4; X <= 7; ++X) EXPECT_FALSE(S.Cell(X, 4).Exact) << "column " << X;
}

TEST_F(Harness, ShouldStartInItsOwnDirectoryWithAUtf8Locale) {
  ASSERT_TRUE(WriteFile("greeting.txt", "hello there\n"));
  EXPECT_EQ(Files(), std::vector<std::string>{"greeting.txt"});
  ASSERT_TRUE(StartFake());
  ASSERT_TRUE(WaitFor("Ready"));
  EXPECT_EQ(Screen().Rows(8, 10),
            "LANG=C.UTF-8 LC_ALL=<unset> TERM=xterm size=80x25\n"
            "greeting=hello there\n"
            "cwd=" + std::filesystem::canonical(Dir()).string());
  EXPECT_EQ(Screen().CursorX(), 20);
  EXPECT_EQ(Screen().CursorY(), 12);
  EXPECT_FALSE(Screen().CursorVisible());
}

// A checkout that only its owner may enter: the unprivileged user still
// reaches the program, through a copy of it.
TEST_F(Harness, ShouldStartAProgramAsNobodyFromADirectoryOnlyItsOwnerMayEnter) {
  std::string Private = (std::filesystem::temp_directory_path() / "quiltrix-private-XXXXXX").string();
  ASSERT_NE(mkdtemp(Private.data()), nullptr);
  ASSERT_EQ(chmod(Private.c_str(), 0700), 0);
  const std::string Program = Private + "/fake";
  std::filesystem::copy_file(FakeTerminalAppBinary(), Program);
  SetLaunch({.SubDir = "", .Environment = {}, .AsNobody = true});
  const bool Started = StartProgram(Program);
  if (Started) {
    EXPECT_TRUE(WaitFor("Ready"));
  }
  std::filesystem::remove_all(Private);
  EXPECT_TRUE(Started);
}

TEST_F(Harness, ShouldStartInTheSizeGivenAndResizeTheTerminalLater) {
  ASSERT_TRUE(Resize(60, 20));
  ASSERT_TRUE(StartFake());
  ASSERT_TRUE(WaitFor("Ready"));
  EXPECT_TRUE(Screen().Contains("size=60x20")) << Screen().Text();
  ASSERT_TRUE(Resize(100, 30));
  ASSERT_TRUE(Type("s"));
  ASSERT_TRUE(WaitFor("size now=100x30"));
}

TEST(VirtualTerminal, ShouldKeepToItsSizeAfterAResize) {
  TVirtualTerminal Term;
  Term.Resize(60, 20);
  Term.Write("[30;70Hx[1;1Hy");
  TScreen S = Term.Screen();
  EXPECT_EQ(S.CharAt(60, 20), 'x') << "the cursor move is kept to the terminal\n" << S.Text();
  EXPECT_EQ(S.CharAt(61, 20), ' ') << "a cell the terminal does not have";
  EXPECT_EQ(S.CharAt(1, 21), ' ');
  Term.Resize(80, 25);
  Term.Write("[25;80Hz");
  EXPECT_EQ(Term.Screen().CharAt(80, 25), 'z');
}

TEST_F(Harness, ShouldTypeThePiecesOfAKeyApart) {
  ASSERT_TRUE(StartFake());
  ASSERT_TRUE(WaitFor("Ready"));
  ASSERT_TRUE(TypeSplit({"\x1B[1", "5~"}, std::chrono::milliseconds(50)));
  // The program read the pieces one at a time: the last read held the tail.
  EXPECT_EQ(Screen().Rows(6, 6), "Keys: 35 7E") << Screen().Text();
}

TEST(HarnessSession, ShouldRemoveItsDirectoryWithTheFilesInIt) {
  std::string Dir;
  {
    TPtySession Session;
    Dir = Session.Dir();
    ASSERT_TRUE(Session.WriteFile("left.txt", "behind"));
    ASSERT_TRUE(std::filesystem::exists(Dir + "/left.txt"));
    TPtySession Other;
    EXPECT_NE(Other.Dir(), Dir);
  }
  EXPECT_FALSE(std::filesystem::exists(Dir));
}

TEST_F(Harness, ShouldTypeKeysAsAnXtermSendsThem) {
  ASSERT_TRUE(StartFake());
  ASSERT_TRUE(WaitFor("Ready"));
  struct TKeyCase {
    std::function<bool()> Press;
    const char* Name;
    const char* Hex;  // what the program read
  };
  const TKeyCase Cases[] = {
      {[&] { return Key(Up); }, "Up", "1B 5B 41"},
      {[&] { return Key(Left); }, "Left", "1B 5B 44"},
      {[&] { return Key(F1); }, "F1", "1B 4F 50"},
      {[&] { return Key(F5); }, "F5", "1B 5B 31 35 7E"},
      {[&] { return Key(F12); }, "F12", "1B 5B 32 34 7E"},
      {[&] { return Key(Del); }, "Del", "1B 5B 33 7E"},
      {[&] { return Key(CtrlLeft); }, "Ctrl-Left", "1B 5B 31 3B 35 44"},
      // The terminal is raw: Enter stays a carriage return.
      {[&] { return Key(Enter); }, "Enter", "0D"},
      {[&] { return Key(Backspace); }, "Backspace", "7F"},
      {[&] { return Key(Tab); }, "Tab", "09"},
      // A lone Esc arrives alone, and the next key after the pause.
      {[&] { return Key(Esc); }, "Esc", "1B"},
      {[&] { return Alt('x'); }, "Alt-x", "1B 78"},
      {[&] { return Ctrl('y'); }, "Ctrl-y", "19"},
      {[&] { return Type("ab"); }, "ab", "61 62"},
      {[&] { return Type("\xC3\xA9"); }, "e acute", "C3 A9"},
  };
  for (const TKeyCase& C : Cases) {
    ASSERT_TRUE(C.Press()) << C.Name;
    ASSERT_TRUE(WaitFor(std::string("Keys: ") + C.Hex)) << C.Name;
    EXPECT_EQ(Screen().Rows(6, 6), std::string("Keys: ") + C.Hex) << C.Name;
  }
}

TEST_F(Harness, ShouldSeeTheTerminalSettingsRestoredAtTheEnd) {
  ASSERT_TRUE(StartFake());
  ASSERT_TRUE(WaitFor("Ready"));
  std::optional<termios> Raw = TerminalSettings();
  ASSERT_TRUE(Raw);
  EXPECT_NE(DescribeSettings(*Raw), DescribeSettings(SettingsAtStart()));
  EXPECT_TRUE(SettingsAtStart().c_lflag & ICANON);

  ASSERT_TRUE(Type("q"));
  EXPECT_EQ(WaitForExit(), 3);
  std::optional<termios> After = TerminalSettings();
  ASSERT_TRUE(After);
  EXPECT_EQ(DescribeSettings(*After), DescribeSettings(SettingsAtStart()));
  // The program left the alternate screen and showed the cursor again.
  EXPECT_FALSE(Screen().Contains("Ready"));
  EXPECT_TRUE(Screen().CursorVisible());
}

TEST_F(Harness, ShouldSeeTheTerminalSettingsLeftRaw) {
  ASSERT_TRUE(StartFake("no-restore"));
  ASSERT_TRUE(WaitFor("Ready"));
  ASSERT_TRUE(Type("q"));
  EXPECT_EQ(WaitForExit(), 3);
  std::optional<termios> After = TerminalSettings();
  ASSERT_TRUE(After);
  EXPECT_NE(DescribeSettings(*After), DescribeSettings(SettingsAtStart()));
  EXPECT_FALSE(After->c_lflag & ICANON);
}

TEST_F(Harness, ShouldReadTheFilesTheProgramWrote) {
  ASSERT_TRUE(StartFake());
  ASSERT_TRUE(WaitFor("Ready"));
  ASSERT_TRUE(Type("w"));
  ASSERT_TRUE(WaitFor("Written"));
  EXPECT_EQ(ReadFile("written.bin"), std::string("\x00\x1B\xFF\r\n", 5));
  EXPECT_EQ(Files(), std::vector<std::string>{"written.bin"});
  EXPECT_EQ(ReadFile("missing.bin"), std::nullopt);
  std::filesystem::create_directory(Dir() + "/folder");
  EXPECT_EQ(ReadFile("folder"), std::nullopt);
}

TEST_F(Harness, ShouldPassTheTerminalsAnswersToTheProgram) {
  ASSERT_TRUE(StartFake("answer"));
  ASSERT_TRUE(WaitFor("Answer: ESC[10;20R"));
  EXPECT_EQ(Close(), 128 + SIGHUP);
}

TEST_F(Harness, ShouldReportTheExitCodeOfAProgramThatEnds) {
  ASSERT_TRUE(StartFake("leave"));
  EXPECT_EQ(WaitForExit(), 5);
  EXPECT_TRUE(Screen().Contains("Leaving"));
}

TEST_F(Harness, ShouldTypeIntoAPipeAndEndItWhileTheTerminalStays) {
  SetLaunch({.SubDir = "", .Environment = {}, .AsNobody = false, .JobControl = false,
             .KeysThroughPipe = true});
  ASSERT_TRUE(StartFake());
  ASSERT_TRUE(WaitFor("Ready"));
  ASSERT_TRUE(Type("a"));
  EXPECT_EQ(Screen().Rows(6, 6), "Keys: 61") << Screen().Text();
  ASSERT_TRUE(EndInput());
  EXPECT_EQ(WaitForExit(), 1) << "the fake ends on the end of its input";
  EXPECT_TRUE(TerminalSettings().has_value()) << "the terminal is still open";
  EXPECT_TRUE(Screen().Contains("Ready"));
}

TEST_F(Harness, ShouldHangUpTheProgramOnClose) {
  ASSERT_TRUE(StartFake());
  ASSERT_TRUE(WaitFor("Ready"));
  EXPECT_EQ(Close(), 128 + SIGHUP);
  EXPECT_EQ(TerminalSettings(), std::nullopt);
}

TEST_F(Harness, ShouldFailAWaitThatTimesOutWithTheScreenPrinted) {
  SetTimeout(std::chrono::milliseconds(300));
  ASSERT_TRUE(StartFake());
  ASSERT_TRUE(WaitFor("Ready"));
  std::vector<testing::TestPartResult> Failures = FailuresOf([&] {
    EXPECT_FALSE(WaitFor("Never shown"));
    // The failure is reported once; later waits give up at once.
    EXPECT_FALSE(WaitFor("Ready"));
    EXPECT_FALSE(Settle());
  });
  ASSERT_EQ(Failures.size(), 1u);
  const testing::TestPartResult& Failure = Failures[0];
  EXPECT_TRUE(Holds(Failure.message(), "timed out waiting for \"Never shown\"")) << Failure.message();
  EXPECT_TRUE(Holds(Failure.message(), "\n 5 |Ready\n")) << Failure.message();
  // Reported at the test's line, not inside the harness.
  EXPECT_TRUE(Holds(Failure.file_name(), "harness_test.cpp")) << Failure.file_name();
}

TEST_F(Harness, ShouldFailWhenTheOutputNeverGoesQuiet) {
  SetTimeout(std::chrono::milliseconds(300));
  std::vector<testing::TestPartResult> Failures = FailuresOf([&] { EXPECT_FALSE(StartFake("flood")); });
  ASSERT_EQ(Failures.size(), 1u);
  EXPECT_TRUE(Holds(Failures[0].message(), "the output never went quiet"))
      << Failures[0].message();
}

TEST_F(Harness, ShouldFailAWaitWhenTheProgramEnds) {
  ASSERT_TRUE(StartFake("leave"));
  std::vector<testing::TestPartResult> Failures = FailuresOf([&] { EXPECT_FALSE(WaitFor("Ready")); });
  ASSERT_EQ(Failures.size(), 1u);
  std::string Message = Failures[0].message();
  EXPECT_TRUE(Holds(Message, "the program ended before showing \"Ready\"")) << Message;
  EXPECT_TRUE(Holds(Message, "ended with 5")) << Message;
  EXPECT_TRUE(Holds(Message, " 1 |Leaving")) << Message;
}

TEST_F(Harness, ShouldKillAProgramThatDoesNotEnd) {
  SetTimeout(std::chrono::milliseconds(300));
  ASSERT_TRUE(StartFake("deaf"));
  std::vector<testing::TestPartResult> Failures = FailuresOf([&] { EXPECT_EQ(Close(), -1); });
  ASSERT_EQ(Failures.size(), 1u);
  EXPECT_TRUE(Holds(Failures[0].message(), "the program did not end"))
      << Failures[0].message();
  EXPECT_EQ(WaitForExit(), 128 + SIGKILL);
}

TEST_F(Harness, ShouldFailToStartAProgramThatIsNotThere) {
  ASSERT_TRUE(StartProgram(Dir() + "/no-such-program"));
  EXPECT_EQ(WaitForExit(), 127);
  EXPECT_TRUE(Screen().Contains("cannot start the program"));
}

}  // namespace
