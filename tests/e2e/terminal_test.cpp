// The quiltrix binary and the terminal it runs in: the picture's own
// colours whatever the terminal's theme, the shell's screen and settings
// given back on every way out, a stop and a continue, locales that are not
// installed, a code page terminal, and file names on a UTF-8 terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "e2e_fixture.h"

using namespace e2e;

namespace {

using TheTerminal = TE2eTest;

const std::string CtrlY = "\x19";  // empties a field
const std::string ShellScreen = "user@host:~$ quiltrix";
const std::string EnterScreen = "\x1B[?1049h";
const std::string LeaveScreen = "\x1B[0m\x1B(B\x1B[?1049l";

// The ANSI colour digit of each PC colour.
constexpr char AnsiDigit[] = "04261537";

// Every cell whose colours the terminal's theme or its way with bold
// would decide, as "(x, y)" positions; '' when there is none.
std::string CellsLeftToTheTerminal(const TScreen& S) {
  std::string Found;
  for (int Y = 1; Y <= ScreenHeight; ++Y)
    for (int X = 1; X <= ScreenWidth; ++X)
      if (S.Cell(X, Y).DefaultColour || S.Cell(X, Y).Bold)
        Found += "(" + std::to_string(X) + ", " + std::to_string(Y) + ")";
  return Found;
}

// A picture of the 128 foreground and background pairs, in PC order, as art
// tools write them (bright foregrounds as bold), then a blinking cell.
std::string AllColoursArt() {
  std::string Art;
  for (int Bg = 0; Bg < 8; ++Bg)
    for (int Fg = 0; Fg < 16; ++Fg)
      Art += std::string("\x1B[0;") + (Fg > 7 ? "1;" : "") + "3" + AnsiDigit[Fg & 7] + ";4" +
             AnsiDigit[Bg] + "mX";
  return Art + "\x1B[0;5;33;44mB\x1B[0m";  // attribute $96
}

TEST_F(TheTerminal, ShouldShowEveryCellInPaletteColoursNeverInTheTerminalsOwn) {
  ASSERT_TRUE(WriteFile("colours.ans", AllColoursArt()));
  ASSERT_TRUE(Start());
  EXPECT_EQ(CellsLeftToTheTerminal(Screen()), "") << "the blank start screen\n" << Screen().Text();
  ASSERT_TRUE(Alt('o'));
  ASSERT_TRUE(Type("\t\t" + CtrlY + "colours.ans\r\t\t\r"));
  ASSERT_TRUE(WaitFor("colours.ans"));
  TScreen S = Screen();
  for (int N = 0; N < 128; ++N) {
    const int X = N % ScreenWidth + 1;
    const int Y = N / ScreenWidth + 1;
    ASSERT_EQ(S.CharAt(X, Y), 'X') << S.Text();
    EXPECT_EQ(int(S.AttrAt(X, Y)), N) << "cell " << N;
  }
  EXPECT_EQ(int(S.AttrAt(49, 2)), 0x96) << "the blinking cell";
  EXPECT_EQ(CellsLeftToTheTerminal(S), "") << S.Text();
  ASSERT_TRUE(Key(Esc));  // the menu bar and its help line
  ASSERT_TRUE(Key(Enter));
  S = Screen();
  ASSERT_TRUE(S.Contains(" Save File ")) << S.Text();
  EXPECT_EQ(CellsLeftToTheTerminal(S), "") << S.Text();
}

enum class TWayOut { Exit, EndOfInput, Signal };

struct TWayOutCase {
  const char* Name;
  TWayOut Way;
  int Sig;
  bool Unsaved;
  bool BlockCursor;  // chosen in Options first
  int ExitCode;
};

TEST_F(TheTerminal, ShouldLeaveTheTerminalAsItWasOnEveryWayOut) {
  const TWayOutCase Cases[] = {
      {"Exit", TWayOut::Exit, 0, false, true, 0},
      {"end of input", TWayOut::EndOfInput, 0, true, true, 1},
      {"SIGHUP", TWayOut::Signal, SIGHUP, true, true, 1},
      {"SIGTERM", TWayOut::Signal, SIGTERM, true, false, 1},
      {"SIGTERM without unsaved work", TWayOut::Signal, SIGTERM, false, false, 1},
      {"SIGINT", TWayOut::Signal, SIGINT, true, false, 1},
      {"SIGQUIT", TWayOut::Signal, SIGQUIT, true, false, 1},
  };
  for (const TWayOutCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    TPtySession Run;
    // The keys go through a pipe, so that the input can end while the terminal stays.
    if (C.Way == TWayOut::EndOfInput)
      Run.SetLaunch({.SubDir = "", .Environment = {}, .AsNobody = false, .JobControl = false,
                     .KeysThroughPipe = true});
    Run.ShowBeforeStart(ShellScreen + "\r\n");
    ASSERT_TRUE(Run.StartProgram(QuiltrixBinary()));
    ASSERT_TRUE(Run.WaitFor("Ins:"));
    EXPECT_EQ(Run.Output().find(EnterScreen), 0u) << "the shell's screen is kept before any clear";
    EXPECT_FALSE(Run.Screen().Contains(ShellScreen));
    if (C.BlockCursor) {
      ASSERT_TRUE(Run.Key(Esc));
      ASSERT_TRUE(Run.Type("o"));
      ASSERT_TRUE(Run.Type("b"));  // back to the picture
    }
    if (C.Unsaved) {
      ASSERT_TRUE(Run.Type("twelve chars"));  // a snapshot before the first character
      ASSERT_TRUE(Run.ReadFile("undo1.ans").has_value());
    }
    if (C.Way == TWayOut::Exit) {
      ASSERT_TRUE(Run.Alt('x'));
      ASSERT_TRUE(Run.WaitFor("Are you sure?"));
      ASSERT_TRUE(Run.Key(Left));
      ASSERT_TRUE(Run.Key(Enter));
    } else if (C.Way == TWayOut::EndOfInput) {
      ASSERT_TRUE(Run.EndInput());
    } else {
      ASSERT_TRUE(Run.Signal(C.Sig));
    }
    EXPECT_EQ(Run.WaitForExit(), C.ExitCode);
    const auto After = Run.TerminalSettings();
    ASSERT_TRUE(After.has_value());
    EXPECT_EQ(DescribeSettings(*After), DescribeSettings(Run.SettingsAtStart()));
    const std::string Leave =
        C.BlockCursor ? "\x1B[0m\x1B(B\x1B[?0c\x1B[0 q\x1B[?1049l" : LeaveScreen;
    const std::string& Sent = Run.Output();
    EXPECT_TRUE(Sent.ends_with(Leave)) << "the last bytes: "
                                       << Sent.substr(Sent.size() - std::min<std::size_t>(Sent.size(), 40));
    const TScreen S = Run.Screen();
    EXPECT_EQ(S.Rows(1, 25), ShellScreen + std::string(24, '\n')) << S.Text();
    EXPECT_TRUE(S.Cell(1, 1).DefaultColour) << "the shell's own colours";
    EXPECT_EQ(Run.ReadFile("quiltrix-recovery.qlx").has_value(), C.Unsaved);
    EXPECT_FALSE(Run.ReadFile("undo1.ans").has_value()) << "the undo files are deleted";
  }
}

TEST_F(TheTerminal, ShouldHandTheTerminalBackWhileStoppedAndRepaintWhenContinued) {
  ShowBeforeStart(ShellScreen + "\r\n");
  SetLaunch({.SubDir = "", .Environment = {}, .AsNobody = false, .JobControl = true});
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("abc"));
  ASSERT_TRUE(Key(Esc));  // a pull-down open while stopped comes back too
  ASSERT_TRUE(Key(Enter));
  const TScreen Before = Screen();
  ASSERT_TRUE(Before.Contains(" Save File ")) << Before.Text();

  ASSERT_TRUE(Signal(SIGTSTP));
  ASSERT_TRUE(WaitUntilStopped());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(DescribeSettings(*TerminalSettings()), DescribeSettings(SettingsAtStart()));
  EXPECT_TRUE(Output().ends_with(LeaveScreen));
  EXPECT_EQ(Screen().Rows(1, 1), ShellScreen) << Screen().Text();

  ASSERT_TRUE(Signal(SIGCONT));
  ASSERT_TRUE(WaitFor(" Save File "));
  EXPECT_EQ(Screen().Text(), Before.Text()) << "the same screen, cursor and all";
  EXPECT_NE(DescribeSettings(*TerminalSettings()), DescribeSettings(SettingsAtStart()))
      << "raw again";
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Type("d"));
  EXPECT_EQ(Screen().Rows(1, 1), "abcd") << Screen().Text();
}

// Servers and containers often name a UTF-8 locale that is not installed.
TEST_F(TheTerminal, ShouldSpeakUtf8WhenTheLocaleNamedIsNotInstalled) {
  SetLaunch({.SubDir = "", .Environment = {"LANG=xx_XX.UTF-8"}});
  ASSERT_TRUE(Start());
  for (TKeyName K : {F1, F2, F3, F4}) ASSERT_TRUE(Key(K));
  const TScreen S = Screen();
  EXPECT_EQ(S.Row(1).substr(0, 4), "\xB0\xB1\xB2\xDB") << S.Text();
  for (int X = 1; X <= 4; ++X) EXPECT_TRUE(S.Cell(X, 1).Exact) << "column " << X;
  EXPECT_TRUE(S.Contains("\xB3Ins:")) << "the status bar's separators\n" << S.Text();
}

// On a code page terminal that takes 8-bit controls, 155 is CSI and 157 is
// OSC, and DEL may shift the row: a picture holding them must show blanks.
TEST_F(TheTerminal, ShouldSendNoControlsOfAPictureToACodePageTerminal) {
  SetLaunch({.SubDir = "", .Environment = {"LANG=C"}});
  UseCodePageTerminal();
  ASSERT_TRUE(WriteFile("c1.ans", "ab\x9B" "2Jcd\x7F" "ef\x9D" "2;Tgh"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Alt('o'));
  ASSERT_TRUE(Type("\t\t" + CtrlY + "c1.ans\r\t\t\r"));
  ASSERT_TRUE(WaitFor("c1.ans"));
  const TScreen S = Screen();
  EXPECT_EQ(S.Rows(1, 1), "ab 2Jcd ef 2;Tgh") << S.Text();
  EXPECT_TRUE(S.Row(25).find("Ins:") != std::string::npos) << "the status bar stays\n" << S.Text();
}

// On disk the names are UTF-8; the browsers show them as code page glyphs
// and give typed names back as UTF-8.
TEST_F(TheTerminal, ShouldCrossFileNamesBetweenTheScreenAndTheDiskAsUtf8) {
  ASSERT_TRUE(WriteFile("caf\u00E9.ans", "hello"));
  ASSERT_TRUE(WriteFile("bad\xFF.txt", ""));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Alt('o'));
  ASSERT_TRUE(WaitFor("caf\x82.ans"));
  EXPECT_TRUE(Screen().Contains("bad?.txt")) << Screen().Text();
  ASSERT_TRUE(Key(Down));  // past "bad?.txt"
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitFor("hello"));
  EXPECT_TRUE(Screen().Row(25).find("caf\x82.ans") != std::string::npos) << Screen().Text();

  ASSERT_TRUE(Key(Esc));  // the bar; Enter opens File
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(Type("s"));
  ASSERT_TRUE(Type("\t\t" + CtrlY + "na\u00EFve \u2591.qlx\r"));
  EXPECT_TRUE(ReadFile("na\u00EFve \u2591.qlx").has_value()) << "the name in UTF-8";
  EXPECT_FALSE(ReadFile("na\x8Bve \xB0.qlx").has_value()) << "not in code page bytes";
}

}  // namespace
