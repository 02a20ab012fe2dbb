#include "zANSI_Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ansi_trace.h"
#include "zANSI_TestScreen.h"
#include "zConsole.h"

using namespace zANSI;

namespace {

class PlayerTest : public AnsiScreenTest {};

// Pieces given to WriteAnsi one call each, from a start position and
// attribute, and where the cursor and the attribute end; Row, when given,
// is the text of row RowY from column 1.
struct TWriteCase {
  std::vector<std::string> Calls;
  uint8_t StartX, StartY, StartAttr;
  uint8_t X, Y, Attr;
  uint8_t RowY = 0;
  const char* Row = "";
};

std::string Describe(const std::vector<std::string>& Calls) {
  std::string Text;
  for (const std::string& Call : Calls) Text += "[" + ansi_trace::Escaped(Call) + "] ";
  return Text;
}

void Check(const TWriteCase& Case) {
  SCOPED_TRACE(Describe(Case.Calls));
  InitializeAnsi();
  zConsole::ClearScreen();
  Start(Case.StartX, Case.StartY, Case.StartAttr);
  for (const std::string& Call : Case.Calls) WriteAnsi(Call);
  EXPECT_EQ(zConsole::WhereX(), Case.X);
  EXPECT_EQ(zConsole::WhereY(), Case.Y);
  EXPECT_EQ(zConsole::GetTextAttr(), Case.Attr);
  if (Case.RowY > 0) {
    const std::string Row = Case.Row;
    EXPECT_EQ(ConsoleRig::RowText(1, Case.RowY, static_cast<int>(Row.size())), Row);
  }
}

TEST_F(PlayerTest, MovesTheCursorAndKeepsItOnTheScreen) {
  const TWriteCase Cases[] = {
      {{"\x1B[10;5H"}, 7, 7, 7, 5, 10, 7},
      {{"\x1B[H"}, 7, 7, 7, 1, 1, 7},
      {{"\x1B[f"}, 7, 7, 7, 1, 1, 7},
      {{"\x1B[;5H"}, 7, 7, 7, 5, 1, 7},
      {{"\x1B[4H"}, 7, 7, 7, 1, 4, 7},
      {{"\x1B[0;0H"}, 7, 7, 7, 1, 1, 7},
      {{"\x1B[99;99H"}, 7, 7, 7, 80, 25, 7},
      // A column of 300 must not wrap round a byte to column 44.
      {{"\x1B[300;300H"}, 7, 7, 7, 80, 25, 7},
      // Beyond the number's range: the largest number, the edge.
      {{"\x1B[99999999999;3H"}, 7, 7, 7, 3, 25, 7},
      {{"\x1B[3A"}, 4, 5, 7, 4, 2, 7},
      {{"\x1B[A"}, 4, 5, 7, 4, 4, 7},
      {{"\x1B[0A"}, 4, 5, 7, 4, 4, 7},
      {{"\x1B[9A"}, 4, 5, 7, 4, 1, 7},
      {{"\x1B[99B"}, 4, 3, 7, 4, 25, 7},
      {{"\x1B[2147483647B"}, 4, 3, 7, 4, 25, 7},
      {{"\x1B[2147483647A"}, 4, 3, 7, 4, 1, 7},
      {{"\x1B[99C"}, 3, 4, 7, 80, 4, 7},
      {{"\x1B[2C"}, 3, 4, 7, 5, 4, 7},
      {{"\x1B[9D"}, 5, 4, 7, 1, 4, 7},
      {{"\x1B[D"}, 5, 4, 7, 4, 4, 7},
      // Markers and intermediates are skipped.
      {{"\x1B[?5;3H"}, 7, 7, 7, 3, 5, 7},
      {{"\x1B[ 5;3H"}, 7, 7, 7, 3, 5, 7},
      // A final nobody knows does nothing; text goes on after it.
      {{"\x1B[5XA"}, 3, 2, 7, 4, 2, 7, 2, "  A "},
  };
  for (const TWriteCase& Case : Cases) Check(Case);
}

TEST_F(PlayerTest, SetsTheAttribute) {
  const TWriteCase Cases[] = {
      {{"\x1B[m"}, 1, 1, 0x1E, 1, 1, 0x07},
      {{"\x1B[0m"}, 1, 1, 0x1E, 1, 1, 0x07},
      {{"\x1B[5m"}, 1, 1, 0x1E, 1, 1, 0x1E},
      {{"\x1B[1m"}, 1, 1, 0x07, 1, 1, 0x0F},
      // A set foreground keeps the bright bit.
      {{"\x1B[34m"}, 1, 1, 0x0C, 1, 1, 0x09},
      {{"\x1B[34m"}, 1, 1, 0x04, 1, 1, 0x01},
      {{"\x1B[1;34m"}, 1, 1, 0x07, 1, 1, 0x09},
      {{"\x1B[0;1;31;44m"}, 1, 1, 0x20, 1, 1, 0x1C},
      // A set background clears blink.
      {{"\x1B[46m"}, 1, 1, 0x8F, 1, 1, 0x3F},
      // Reverse: colours exchanged, bright and blink lost.
      {{"\x1B[7m"}, 1, 1, 0x9C, 1, 1, 0x41},
      {{"\x1B[8m"}, 1, 1, 0x1E, 1, 1, 0x00},
      {{"\x1B[22;39;49m"}, 1, 1, 0x1E, 1, 1, 0x1E},
      // An empty parameter is 0, and a reset.
      {{"\x1B[1;;32m"}, 1, 1, 0x07, 1, 1, 0x02},
      // The eleventh parameter overwrites the tenth (a reset here), so the
      // foreground keeps the bright bit of the nine before.
      {{"\x1B[1;1;1;1;1;1;1;1;1;0;34m"}, 1, 1, 0x07, 1, 1, 0x09},
  };
  for (const TWriteCase& Case : Cases) Check(Case);
}

TEST_F(PlayerTest, ClearsTheScreenAndTheLine) {
  const TWriteCase Cases[] = {
      // Text before a sequence is written before it acts.
      {{"AB\x1B[2JC"}, 1, 1, 7, 2, 1, 7, 1, "C  "},
      {{"AB\x1B[1JC"}, 1, 1, 7, 4, 1, 7, 1, "ABC "},
      {{"AB\x1B[JC"}, 1, 1, 7, 4, 1, 7, 1, "ABC "},
      {{"ABCDEF\x1B[1;3H\x1B[K"}, 1, 1, 7, 3, 1, 7, 1, "AB    "},
  };
  for (const TWriteCase& Case : Cases) Check(Case);
}

TEST_F(PlayerTest, SavesAndRestoresTheCursor) {
  const TWriteCase Cases[] = {
      {{"\x1B[s\x1B[20;70H\x1B[u"}, 6, 9, 7, 6, 9, 7},
      {{"\x1B[s", "\x1B[20;70H", "\x1B[u"}, 6, 9, 7, 6, 9, 7},
      // No "s" yet: (1, 1).
      {{"\x1B[u"}, 6, 9, 7, 1, 1, 7},
  };
  for (const TWriteCase& Case : Cases) Check(Case);
}

TEST_F(PlayerTest, KeepsASequenceSplitOverCalls) {
  const TWriteCase Cases[] = {
      {{"\x1B[1", ";31m"}, 1, 1, 7, 1, 1, 0x0C},
      {{"\x1B", "[2;3H"}, 1, 1, 7, 3, 2, 7},
      {{"\x1B[", "2;3H"}, 1, 1, 7, 3, 2, 7},
      {{"\x1B[2;", "3H"}, 1, 1, 7, 3, 2, 7},
      {{"A\x1B[1", "2;", "3", "0HB"}, 1, 1, 7, 31, 12, 7, 12, "                             B "},
  };
  for (const TWriteCase& Case : Cases) Check(Case);
}

TEST_F(PlayerTest, OnlyTheByteRightAfterEscOpensASequence) {
  const TWriteCase Cases[] = {
      // ESC and another byte: a later "[" is text.
      {{"\x1BX[1mA"}, 1, 1, 7, 6, 1, 7, 1, "X[1mA"},
      {{"\x1BX", "[1mA"}, 1, 1, 7, 6, 1, 7, 1, "X[1mA"},
      // A second ESC is still the byte before "[".
      {{"\x1B\x1B[1m"}, 1, 1, 7, 1, 1, 0x0F},
      // ESC inside a sequence abandons it and starts anew.
      {{"\x1B[1\x1B[31m"}, 1, 1, 7, 1, 1, 0x04},
  };
  for (const TWriteCase& Case : Cases) Check(Case);
}

TEST_F(PlayerTest, ExecuteAnsiCommandReadsTheParameters) {
  Start(10, 10, 7);
  AnsiParams = {4, 6, AnsiParamAbsent, AnsiParamAbsent, AnsiParamAbsent,
                AnsiParamAbsent, AnsiParamAbsent, AnsiParamAbsent, AnsiParamAbsent, AnsiParamAbsent};
  ExecuteAnsiCommand('H');
  EXPECT_EQ(zConsole::WhereX(), 6);
  EXPECT_EQ(zConsole::WhereY(), 4);
  // Absent, as after "\e[m": a reset.
  zConsole::SetTextAttr(0x1E);
  AnsiParams.fill(AnsiParamAbsent);
  ExecuteAnsiCommand('m');
  EXPECT_EQ(zConsole::GetTextAttr(), 0x07);
}

TEST_F(PlayerTest, AHugeParameterKeepsItsTextBounded) {
  Start(5, 9, 7);
  WriteAnsi("\x1B[");
  for (int Piece = 0; Piece < 100; ++Piece) {
    WriteAnsi(std::string(1000, '7'));
    ASSERT_LE(AnsiParamText.size(), MaxAnsiParamText);
  }
  // Beyond a LongInt, so the largest number: up to the top.
  WriteAnsi("A");
  EXPECT_EQ(zConsole::WhereY(), 1);
  EXPECT_FALSE(AnsiInCsi);
  EXPECT_EQ(ForeignSequence(Rig.Stream()), "");
}

TEST_F(PlayerTest, NoSequenceOfTheTextReachesTheTerminal) {
  // Sequences the player does not carry out, and bytes that are no
  // sequence at all, must not pass through as bytes.
  WriteAnsi("\x1B]0;title\x07\x1B(0\x1B[?1049h\x1B[6n\x1B" "c\x1B[31;1;2;3q\x1BP1$r\x1B\\");
  EXPECT_EQ(ForeignSequence(Rig.Stream()), "");
}

TEST(AnimatePauseKey, ChangesThePause) {
  struct TCase {
    const char* Keys;
    int32_t Given;
    int32_t Pause;
  };
  const TCase Cases[] = {
      {"+++", 100, 115},
      {"+++/", 100, 100},
      {"---------------------", 100, 0},
      {"-", 3, 0},
      {"*", 100, 1000},
      {"*-", 100, 995},
      {"x0 ", 100, 100},
      {"/", -40, 0},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Keys);
    int32_t Pause = Case.Given < 0 ? 0 : Case.Given;
    for (const char* K = Case.Keys; *K; ++K) EXPECT_TRUE(AnimatePauseKey(*K, Case.Given, Pause));
    EXPECT_EQ(Pause, Case.Pause);
  }
  int32_t Pause = 100;
  EXPECT_FALSE(AnimatePauseKey('\x1B', 100, Pause));
  Pause = 2147483645;
  AnimatePauseKey('+', 100, Pause);
  EXPECT_EQ(Pause, 2147483647);
}

}  // namespace
