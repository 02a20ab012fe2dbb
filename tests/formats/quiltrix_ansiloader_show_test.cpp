#include <gtest/gtest.h>

#include <string>

#include "ansi_trace.h"
#include "quiltrix_ansiloader.h"
#include "zConsole_Rig.h"

using namespace quiltrix_ansiloader;
using ansi_trace::Escaped;
using m_Output_Linux::TEncodingMode;

namespace {

std::string Esc(const std::string& Rest) { return "\x1B[" + Rest; }

TEST(AnsiLoaderShow, ShouldCodeTheCursorPosition) {
  ConsoleRig Rig;
  zConsole::GotoXY(7, 9);
  const struct {
    uint8_t X, Y;
    std::string Code;
  } Cases[] = {
      {1, 5, Esc("5;1H")},
      {80, 25, Esc("25;80H")},
      {0, 3, Esc("3;7H")},  // 0: the console cursor's column
      {4, 0, Esc("9;4H")},  // and row
      {0, 0, Esc("9;7H")},
      {255, 255, Esc("255;255H")},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(Escaped(CursorPositionCode(C.X, C.Y)), Escaped(C.Code)) << int(C.X) << "," << int(C.Y);
}

// A line of every kind of cell: colours, a stored control byte, #0, 255,
// a cell in attribute 0, and the empty cells after it.
const std::string Line = "A" + Esc("1;31m") + "B" + Esc("0;44m") + "C" + Esc("0m") + "\x01" +
                         std::string("\0\xFF", 2) + Esc("0;30m") + "x";

TEST(AnsiLoaderShow, ShouldShowALineAsCharactersInTheirColours) {
  const struct {
    TEncodingMode Mode;
    std::string Control;  // how the stored byte 1 is sent
  } Cases[] = {
      {TEncodingMode::CodePage437, " "},        // a blank: no control byte reaches the terminal
      {TEncodingMode::Utf8, "\xE2\x98\xBA"},  // its glyph
  };
  for (const auto& C : Cases) {
    ConsoleRig Rig(C.Mode);
    const ansi_trace::TFed Fed = ansi_trace::Feed(Line);
    Fed.Ansi->ShowBufferLine(5, 1, true);
    EXPECT_EQ(Escaped(Rig.Stream()),
              Escaped(Esc("5H") + "A" + Esc("0;91;40m") + "B" + Esc("0;37;44m") + "C" +
                      Esc("0;37;40m") + C.Control + "  " + Esc("0;30;40m") + "x" +
                      std::string(73, ' ') + Esc("H")))
        << "every cell in its colour, #0 and 255 as blanks, the console's cursor back at the end";
    EXPECT_EQ(zConsole::GetTextAttr(), 7);
    EXPECT_EQ(ConsoleRig::RowText(1, 5, 8), std::string("ABC\x01  x "));
    EXPECT_EQ(zConsole::GetAttrAt(2, 5), 0x0C) << "the shadow follows";
  }
}

// Worked out from the console's own attribute, the change to bright red
// would leave the blue background of the cell before.
TEST(AnsiLoaderShow, ShouldChangeEachColourFromTheCellBefore) {
  ConsoleRig Rig;
  const ansi_trace::TFed Fed = ansi_trace::Feed(Esc("1;37;44m") + "A" + Esc("0;1;31m") + "B");
  Fed.Ansi->ShowBufferLine(1, 1, true);
  const std::string Sent = Rig.Stream();
  const std::string Start = Esc("0;97;44m") + "A" + Esc("0;91;40m") + "B";
  ASSERT_GE(Sent.size(), Start.size());
  EXPECT_EQ(Escaped(Sent.substr(0, Start.size())), Escaped(Start));
}

TEST(AnsiLoaderShow, ShouldBlankTheRowOfALineBeyondTheBuffer) {
  ConsoleRig Rig;
  const ansi_trace::TFed Fed = ansi_trace::Feed(Line);
  for (uint16_t Beyond : {2, 0, 5001}) {
    Fed.Ansi->ShowBufferLine(6, 1, true);
    Fed.Ansi->ShowBufferLine(6, Beyond, true);
    EXPECT_EQ(ConsoleRig::RowText(1, 6, 80), std::string(80, ' ')) << "line " << Beyond;
    for (uint8_t X : {1, 2, 7, 80}) EXPECT_EQ(zConsole::GetAttrAt(X, 6), 7) << "line " << Beyond;
  }
  zConsole::SetTextAttr(0x1F);
  Fed.Ansi->ShowBufferLine(6, 1, true);
  Rig.Stream();
  Fed.Ansi->ShowBufferLine(6, 2, false);
  EXPECT_EQ(Rig.Stream(), "") << "nothing sent without Flush";
  zConsole::FlushOutput();
  EXPECT_EQ(Escaped(Rig.Stream()), Escaped(Esc("6H") + Esc("0;37;40m") + std::string(80, ' ') + Esc("H")))
      << "the row in attribute 7";
  EXPECT_EQ(zConsole::GetTextAttr(), 0x1F);
}

}  // namespace
