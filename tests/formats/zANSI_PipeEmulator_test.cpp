#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ansi_trace.h"
#include "zANSI_Player.h"
#include "zANSI_PipeViewer.h"
#include "zANSI_TestScreen.h"
#include "zConsole.h"

using namespace zANSI;

namespace {

class PipeEmulatorTest : public AnsiScreenTest {};

// Bytes of a file through a fresh emulator, from a start position and
// attribute; where the cursor and the attribute end, and, when RowY is
// given, the text of row RowY from column RowX.
struct TEmulateCase {
  std::string Input;
  uint8_t StartX, StartY, StartAttr;
  uint8_t X, Y, Attr;
  uint8_t RowY = 0;
  uint8_t RowX = 1;
  const char* Row = "";
};

void Check(const TEmulateCase& Case) {
  SCOPED_TRACE(ansi_trace::Escaped(Case.Input));
  zConsole::SetTextAttr(7);
  zConsole::ClearScreen();
  Start(Case.StartX, Case.StartY, Case.StartAttr);
  TPipeEmulator Emulator;
  Emulator.EmulateText(Case.Input, true);
  EXPECT_EQ(zConsole::WhereX(), Case.X);
  EXPECT_EQ(zConsole::WhereY(), Case.Y);
  EXPECT_EQ(zConsole::GetTextAttr(), Case.Attr);
  if (Case.RowY > 0) {
    const std::string Row = Case.Row;
    EXPECT_EQ(ConsoleRig::RowText(Case.RowX, Case.RowY, static_cast<int>(Row.size())), Row);
  }
}

TEST_F(PipeEmulatorTest, MovesTheCursorAndKeepsItOnTheScreen) {
  const TEmulateCase Cases[] = {
      {"\x1B[10;5H", 7, 7, 7, 5, 10, 7},
      {"\x1B[H", 7, 7, 7, 1, 1, 7},
      {"\x1B[0;0f", 7, 7, 7, 1, 1, 7},
      {"\x1B[;5H", 7, 7, 7, 5, 1, 7},
      {"\x1B[99;99H", 7, 7, 7, 80, 25, 7},
      {"\x1B[3A", 4, 5, 7, 4, 2, 7},
      {"\x1B[A", 4, 5, 7, 4, 4, 7},
      {"\x1B[9A", 4, 5, 7, 4, 1, 7},
      {"\x1B[2147483647A", 4, 5, 7, 4, 1, 7},
      // Beyond the number's range: the edge, as a terminal shows it.
      {"\x1B[99999999999A", 4, 5, 7, 4, 1, 7},
      {"\x1B[99999999999B", 4, 5, 7, 4, 25, 7},
      {"\x1B[99999999999C", 4, 5, 7, 80, 5, 7},
      {"\x1B[99999999999D", 4, 5, 7, 1, 5, 7},
      {"\x1B[99999999999;99999999999H", 4, 5, 7, 80, 25, 7},
      {"\x1B[B", 4, 5, 7, 4, 6, 7},
      {"\x1B[99B", 4, 3, 7, 4, 25, 7},
      // Row 24 and 255 rows down must not wrap round a byte.
      {"\x1B[255B", 4, 24, 7, 4, 25, 7},
      {"\x1B[99C", 3, 4, 7, 80, 4, 7},
      {"\x1B[2147483647C", 3, 4, 7, 80, 4, 7},
      {"\x1B[9D", 5, 4, 7, 1, 4, 7},
      {"\x1B[0D", 5, 4, 7, 4, 4, 7},
      {"\x1B[2E", 7, 5, 7, 1, 7, 7},
      {"\x1B[99E", 7, 5, 7, 1, 25, 7},
      {"\x1B[5G", 7, 5, 7, 1, 5, 7},
      {"\x1B[?25h", 7, 5, 7, 7, 5, 7},
      {"\t", 1, 3, 7, 9, 3, 7},
      {"\t", 76, 3, 7, 80, 3, 7},
  };
  for (const TEmulateCase& Case : Cases) Check(Case);
}

TEST_F(PipeEmulatorTest, SetsTheAttribute) {
  const TEmulateCase Cases[] = {
      {"\x1B[m", 1, 1, 0x1E, 1, 1, 0x07},
      {"\x1B[0m", 1, 1, 0x1E, 1, 1, 0x07},
      {"\x1B[1m", 1, 1, 0x07, 1, 1, 0x0F},
      {"\x1B[5m", 1, 1, 0x07, 1, 1, 0x87},
      // A foreground keeps bright and blink; a background clears blink.
      {"\x1B[34m", 1, 1, 0x8C, 1, 1, 0x89},
      {"\x1B[44m", 1, 1, 0x8F, 1, 1, 0x1F},
      // Reverse: bright off, colours exchanged, blink kept.
      {"\x1B[7m", 1, 1, 0x9C, 1, 1, 0xC1},
      {"\x1B[1;5;31;46m", 1, 1, 0x07, 1, 1, 0x3C},
      {"\x1B[0;32m", 1, 1, 0x1F, 1, 1, 0x02},
      {"\x1B[22;39;49m", 1, 1, 0x1E, 1, 1, 0x1E},
  };
  for (const TEmulateCase& Case : Cases) Check(Case);
}

TEST_F(PipeEmulatorTest, ClearsTheScreenAndTheLine) {
  const TEmulateCase Cases[] = {
      {"AB\x1B[2JC", 1, 1, 7, 2, 1, 7, 1, 1, "C  "},
      {"AB\x1B[0JC", 1, 1, 7, 2, 1, 7, 1, 1, "C  "},
      {"AB\x1B[JC", 1, 1, 7, 2, 1, 7, 1, 1, "C  "},
      {"AB\fC", 1, 1, 7, 2, 1, 7, 1, 1, "C  "},
      // Erase line clears through column 80 and leaves the cursor.
      {std::string(80, 'x') + "\x1B[1;75H\x1B[K", 1, 1, 7, 75, 1, 7, 1, 74, "x      "},
      {std::string(80, 'x') + "\x1B[1;75H\x1B[KA", 1, 1, 7, 76, 1, 7, 1, 74, "xA     "},
  };
  for (const TEmulateCase& Case : Cases) Check(Case);
}

TEST_F(PipeEmulatorTest, WritesText) {
  const TEmulateCase Cases[] = {
      {"A\nB", 1, 1, 7, 2, 2, 7, 2, 1, "B "},
      {"A\r\nB", 1, 1, 7, 2, 2, 7, 2, 1, "B "},
      {std::string("A\0B", 3), 1, 1, 7, 3, 1, 7, 1, 1, "AB "},
      {"\x0E\x0F", 1, 1, 7, 3, 1, 7, 1, 1, "XX "},
      // ESC and a byte other than "[": both dropped.
      {"\x1BXA", 1, 1, 7, 2, 1, 7, 1, 1, "A "},
      {"\x1BX[1mA", 1, 1, 7, 5, 1, 7, 1, 1, "[1mA "},
      // A byte not in the table ends the sequence and is dropped.
      {"\x1B[5 A", 1, 1, 7, 2, 1, 7, 1, 1, "A "},
      {"\x1B[5:3H", 1, 1, 7, 3, 1, 7, 1, 1, "3H "},
      // The cursor report is shown, never sent.
      {"\x1B[6n", 3, 2, 7, 9, 2, 7, 2, 3, "\x1B[2;3R "},
  };
  for (const TEmulateCase& Case : Cases) Check(Case);
}

TEST_F(PipeEmulatorTest, SavesAndRestoresTheCursor) {
  const TEmulateCase Cases[] = {
      {"\x1B[s\x1B[20;70H\x1B[u", 6, 9, 7, 6, 9, 7},
      {"\x1B[u", 6, 9, 7, 1, 1, 7},
  };
  for (const TEmulateCase& Case : Cases) Check(Case);
}

// A line feed starts the next line at its first column, after a carriage
// return or without one.
TEST_F(PipeEmulatorTest, ALineFeedStartsTheNextLineAtItsFirstColumn) {
  struct TCase {
    std::string Input;
    int X, Y;  // the cursor afterwards
  };
  const TCase Cases[] = {
      {"A\nB", 2, 4},
      {"A\r\nB", 2, 4},
      {"\n", 1, 4},
      {"A\r\r\n\nB", 2, 5},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(ansi_trace::Escaped(Case.Input));
    Start(5, 3, 7);
    TPipeEmulator Emulator;
    Emulator.EmulateText(Case.Input, true);
    EXPECT_EQ(zConsole::WhereX(), Case.X);
    EXPECT_EQ(zConsole::WhereY(), Case.Y);
  }
}

TEST_F(PipeEmulatorTest, AColourCodesTextIsNoPreviousCharacter) {
  TPipeEmulator Emulator;
  Emulator.Emulate('\r');
  Emulator.EmulateText("\x1B[0;31m", false);
  EXPECT_EQ(Emulator.Previous, '\r');
  Rig.Stream();
  Emulator.Emulate('\n');
  EXPECT_EQ(Rig.Stream().find('\r'), std::string::npos);
}

TEST_F(PipeEmulatorTest, AHugeParameterKeepsItsTextBounded) {
  Start(5, 9, 7);
  TPipeEmulator Emulator;
  Emulator.EmulateText("\x1B[", true);
  for (int Piece = 0; Piece < 100; ++Piece) {
    Emulator.EmulateText(std::string(1000, '9'), true);
    ASSERT_LE(Emulator.ParamText.size(), MaxAnsiParamText);
  }
  Emulator.EmulateText(std::string(1000, ';'), true);
  ASSERT_LE(Emulator.ParamText.size(), MaxAnsiParamText);
  Emulator.Emulate('A');
  EXPECT_EQ(zConsole::WhereY(), 1) << "the kept 9s count as the largest number";
  EXPECT_EQ(Emulator.State, TPipeEmulator::StatePlain);
  EXPECT_EQ(ForeignSequence(Rig.Stream()), "");
}

TEST_F(PipeEmulatorTest, PipeColorToSgrTakesTheShortestWay) {
  struct TCase {
    uint8_t Color;
    uint8_t Attr;
    const char* Sgr;
  };
  const TCase Cases[] = {
      {12, 0x07, "\x1B[1;31m"},
      {4, 0x1C, "\x1B[0;31;44m"},
      {7, 0x07, ""},
      {9, 0x0C, "\x1B[34m"},
      {2, 0x04, "\x1B[32m"},
      {0, 0x4F, "\x1B[0;30;41m"},
      {16, 0x17, "\x1B[40m"},
      {17, 0x17, ""},
      {23, 0x07, "\x1B[47m"},
      // Blink is no part of the background compared.
      {17, 0x97, ""},
      {24, 0x07, ""},
      {255, 0x07, ""},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(std::to_string(Case.Color) + " on " + std::to_string(Case.Attr));
    zConsole::SetTextAttr(Case.Attr);
    std::string S = "old";
    PipeColorToSgr(Case.Color, S);
    EXPECT_EQ(S, Case.Sgr);
  }
}

}  // namespace
