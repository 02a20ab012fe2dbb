// The byte stream of the terminal writer, write(2) by write(2).
#include "m_Output_Linux.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OutputRig.h"

using namespace m_Output_Linux;
using Writes = std::vector<std::string>;

namespace {

struct StreamCase {
  const char* Name;
  std::function<void(TOutputLinux&)> Op;
  Writes Expected;  // one string per write(2)
};

void ExpectWrites(const StreamCase& C, TEncodingMode Mode = TEncodingMode::CodePage437) {
  OutputRig Rig(Mode);
  C.Op(Rig.Out());
  EXPECT_EQ(Rig.Writes(), C.Expected) << C.Name;
}

TEST(TerminalWriter, ShouldResetAndClearAtCreation) {
  OutputRig Rig;
  // The alternate screen first, so that the clear never wipes the shell's screen.
  EXPECT_EQ(Rig.CreationWrites,
            (Writes{"\x1B[?1049h\x1B(U\x1B[0;37;40m", "\x1B[2J\x1B[1;1H"}));
  const TOutputLinux& Out = Rig.Out();
  EXPECT_EQ(Out.TextAttr, 7);
  EXPECT_EQ(Out.CursorX, 1);
  EXPECT_EQ(Out.CursorY, 1);
  EXPECT_EQ(Out.WinTop, 1);
  EXPECT_EQ(Out.WinBottom, 25);
  EXPECT_EQ(Out.ScreenRows, 25);
  EXPECT_EQ(Out.OutCount, 0);
  EXPECT_EQ(Out.PipeChar, '|');
  for (int Y = 1; Y <= 50; ++Y)
    for (int X = 1; X <= 80; ++X) {
      ASSERT_EQ(Out.GetAttrAt(X, Y), 7) << X << "," << Y;
      ASSERT_EQ(Out.GetCharAt(X, Y), ' ') << X << "," << Y;
    }
}

TEST(TerminalWriter, ShouldFlushAndHandTheTerminalBackAtDestroy) {
  OutputRig Rig;
  Rig.Out().WriteChar('a');
  Rig.Out().SetTextAttr(0x1F);
  EXPECT_EQ(Rig.Destroy(), (Writes{"a\x1B[0;97;44m", "\x1B[0m\x1B(B\x1B[?1049l"}));
}

// Between a stop and going on the terminal is the shell's; taking it back
// paints every cell again from the shadow, and the cursor, the attribute and
// the cursor shape come back as they were.
TEST(TerminalWriter, ShouldHandTheTerminalBackOnceAndPaintItAllAgainOnTakingIt) {
  const std::string Leave = "\x1B[0m\x1B(B\x1B[?1049l";
  const std::string LeaveWithShape = "\x1B[0m\x1B(B\x1B[?0c\x1B[0 q\x1B[?1049l";
  const std::string Shape = "\x1B[?112c\x07";
  for (const bool WithShape : {false, true}) {
    SCOPED_TRACE(WithShape ? "with a cursor shape" : "without one");
    OutputRig Rig;
    TOutputLinux& Out = Rig.Out();
    Out.WriteXY(79, 25, 0x1E, "ab");
    if (WithShape) Out.WriteCursorShape(Shape);
    Out.GotoXY(5, 6);
    Out.SetTextAttr(0x1F);  // still in the buffer
    Rig.Writes();
    Out.HandBackTerminal();
    Out.HandBackTerminal();
    EXPECT_EQ(Rig.Writes(), (Writes{"\x1B[0;97;44m", WithShape ? LeaveWithShape : Leave}));

    Out.TakeTerminal();
    const Writes W = Rig.Writes();
    ASSERT_GE(W.size(), 4u);
    std::size_t Next = 0;
    EXPECT_EQ(W[Next++], "\x1B[?1049h\x1B(U\x1B[0;97;44m") << "into the attribute in force";
    if (WithShape) {
      EXPECT_EQ(W[Next++], Shape);
    }
    // Row 1 blank, then each row after its own cursor move; row 25 ends with "ab".
    EXPECT_EQ(W[Next++], "\x1B[1;1H");
    EXPECT_EQ(W[Next++], "\x1B[0;37;40m" + std::string(80, ' ') + "\x1B[2;1H");
    ASSERT_EQ(W.size(), Next + 24);
    EXPECT_EQ(W[Next + 23], std::string(78, ' ') + "\x1B[0;93;44mab\x1B[0;97;44m\x1B[6;5H");
    EXPECT_EQ(Out.CursorX, 5);
    EXPECT_EQ(Out.CursorY, 6);
    EXPECT_EQ(Out.TextAttr, 0x1F);
    EXPECT_EQ(Out.GetCharAt(80, 25), 'b');
    EXPECT_EQ(Rig.Destroy(), (Writes{WithShape ? LeaveWithShape : Leave}));
  }
}

struct SgrCase {
  uint8_t From, To;
  const char* Expected;
};

// Every change names both colours after a reset, so nothing is left to the
// terminal's theme: attribute 7 is 37 on 40, not the terminal's default, and
// a bright foreground is 90-97, never bold (which many terminals draw
// without brightening).
TEST(TerminalWriter, ShouldTurnAttributeChangesIntoSgr) {
  const SgrCase Cases[] = {
      {0x17, 0x07, "\x1B[0;37;40m"},   {0x07, 0x00, "\x1B[0;30;40m"},
      {0x07, 0x01, "\x1B[0;34;40m"},   {0x01, 0x02, "\x1B[0;32;40m"},
      {0x07, 0x04, "\x1B[0;31;40m"},   {0x07, 0x06, "\x1B[0;33;40m"},
      {0x07, 0x08, "\x1B[0;90;40m"},   {0x07, 0x0E, "\x1B[0;93;40m"},
      {0x07, 0x1F, "\x1B[0;97;44m"},   {0x1F, 0x70, "\x1B[0;30;47m"},
      {0x0F, 0x07, "\x1B[0;37;40m"},   {0x07, 0x8F, "\x1B[0;5;97;40m"},
      {0x8F, 0x0F, "\x1B[0;97;40m"},   {0x9E, 0x1E, "\x1B[0;93;44m"},
      {0x1E, 0x9E, "\x1B[0;5;93;44m"}, {0x03, 0xCE, "\x1B[0;5;93;41m"},
      {0x00, 0xFF, "\x1B[0;5;97;47m"}, {0x07, 0x07, ""},
      {0x4E, 0x4E, ""},
  };
  for (const SgrCase& C : Cases) {
    OutputRig Rig;
    Rig.Out().TextAttr = C.From;
    EXPECT_EQ(Rig.Out().AttrToSgr(C.To), C.Expected) << int(C.From) << " to " << int(C.To);
    EXPECT_EQ(Rig.Out().TextAttr, C.From) << "AttrToSgr changed TextAttr";
  }
}

const std::string Row80(80, 'x');

TEST(TerminalWriter, ShouldWriteTheSequencesOfEachOperation) {
  const StreamCase Cases[] = {
      {"SetTextAttr to the attribute in force", [](TOutputLinux& O) { O.SetTextAttr(7); O.Flush(); },
       {}},
      {"SetTextAttr only fills the buffer", [](TOutputLinux& O) { O.SetTextAttr(0x1F); }, {}},
      {"SetTextAttr then Flush", [](TOutputLinux& O) { O.SetTextAttr(0x1F); O.Flush(); },
       {"\x1B[0;97;44m"}},
      {"SetTextAttr twice sends one change each",
       [](TOutputLinux& O) { O.SetTextAttr(0x1F); O.SetTextAttr(0x1F); O.SetTextAttr(7); O.Flush(); },
       {"\x1B[0;97;44m\x1B[0;37;40m"}},
      {"Flush of an empty buffer", [](TOutputLinux& O) { O.Flush(); }, {}},
      {"GotoXY flushes", [](TOutputLinux& O) { O.GotoXY(5, 7); }, {"\x1B[7;5H"}},
      {"GotoXY to where the cursor is", [](TOutputLinux& O) { O.GotoXY(1, 1); }, {"\x1B[1;1H"}},
      {"GotoXY clamps the row", [](TOutputLinux& O) { O.GotoXY(0, 30); }, {"\x1B[25;1H"}},
      {"GotoXY clamps the column", [](TOutputLinux& O) { O.GotoXY(200, 0); }, {"\x1B[1;80H"}},
      {"GotoXY sends pending bytes with it",
       [](TOutputLinux& O) { O.SetTextAttr(0x1F); O.GotoXY(80, 25); }, {"\x1B[0;97;44m\x1B[25;80H"}},
      {"GotoX", [](TOutputLinux& O) { O.GotoXY(3, 4); O.GotoX(9); }, {"\x1B[4;3H", "\x1B[4;9H"}},
      {"GotoY", [](TOutputLinux& O) { O.GotoXY(3, 4); O.GotoY(12); }, {"\x1B[4;3H", "\x1B[12;3H"}},
      {"WriteChar only fills the buffer", [](TOutputLinux& O) { O.WriteChar('A'); }, {}},
      {"WriteChar then Flush", [](TOutputLinux& O) { O.WriteChar('A'); O.Flush(); }, {"A"}},
      {"WriteChar of a line feed flushes", [](TOutputLinux& O) { O.WriteChar('a'); O.WriteChar('\n'); },
       {"a\n"}},
      {"WriteChar of a carriage return does not flush",
       [](TOutputLinux& O) { O.WriteChar('a'); O.WriteChar('\r'); }, {}},
      {"WriteChar of a backspace at column 1",
       [](TOutputLinux& O) { O.WriteChar('\b'); O.Flush(); }, {"\b"}},
      {"WriteChar at column 80 flushes on the wrap",
       [](TOutputLinux& O) { O.GotoXY(79, 3); O.WriteChar('a'); O.WriteChar('b'); O.WriteChar('c'); },
       {"\x1B[3;79H", "ab"}},
      {"WriteChar at (80, 25) flushes", [](TOutputLinux& O) { O.GotoXY(80, 25); O.WriteChar('z'); },
       {"\x1B[25;80H", "z"}},
      {"WriteStr flushes at its end", [](TOutputLinux& O) { O.WriteStr("Hello"); }, {"Hello"}},
      {"WriteStr of nothing", [](TOutputLinux& O) { O.WriteStr(""); }, {}},
      {"WriteStr wraps at column 80", [](TOutputLinux& O) { O.WriteStr(Row80 + "yz"); },
       {Row80, "yz"}},
      {"WriteLine", [](TOutputLinux& O) { O.WriteLine("ab"); }, {"ab\r\n"}},
      {"WriteLine of 255 characters gets no line end",
       [](TOutputLinux& O) { O.WriteLine(std::string(255, 'x')); O.Flush(); },
       {Row80, Row80, Row80, std::string(15, 'x')}},
      {"WriteLine of 254 characters gets the carriage return only",
       [](TOutputLinux& O) { O.WriteLine(std::string(254, 'x')); O.Flush(); },
       {Row80, Row80, Row80, std::string(14, 'x') + "\r"}},
      {"WriteXY moves, colours, writes and puts both back",
       [](TOutputLinux& O) { O.WriteXY(10, 3, 0x1F, "Hi"); },
       {"\x1B[3;10H", "\x1B[0;97;44mHi", "\x1B[0;37;40m\x1B[1;1H"}},
      {"WriteXY in the attribute in force sends no rendition",
       [](TOutputLinux& O) { O.GotoXY(4, 4); O.WriteXY(1, 2, 7, "a"); },
       {"\x1B[4;4H", "\x1B[2;1H", "a", "\x1B[4;4H"}},
      {"ClearScreen", [](TOutputLinux& O) { O.ClearScreen(); }, {"\x1B[2J\x1B[1;1H"}},
      {"ClearScreen flushes first",
       [](TOutputLinux& O) { O.SetTextAttr(0x1F); O.ClearScreen(); },
       {"\x1B[0;97;44m", "\x1B[2J\x1B[1;1H"}},
      {"ClearScreen of a window clears its rows",
       [](TOutputLinux& O) { O.SetScrollRegion(1, 3, 80, 4, true); O.ClearScreen(); },
       {"\x1B[3;4r\x1B[3;1H", "\x1B[3;1H\x1B[K\x1B[4;1H\x1B[K\x1B[3;1H"}},
      {"ClearEOL only fills the buffer", [](TOutputLinux& O) { O.ClearEOL(); }, {}},
      {"ClearEOL then Flush", [](TOutputLinux& O) { O.ClearEOL(); O.Flush(); }, {"\x1B[K"}},
      {"BufferText only fills the buffer", [](TOutputLinux& O) { O.BufferText("\x1B[?25l"); }, {}},
      {"BufferText flushes when the buffer fills",
       [](TOutputLinux& O) { O.BufferText(std::string(1030, 'b')); },
       {std::string(1024, 'b')}},
      {"BufferText splits a sequence across two writes",
       [](TOutputLinux& O) { O.BufferText(std::string(1022, 'b')); O.SetTextAttr(0x1F); O.Flush(); },
       {std::string(1022, 'b') + "\x1B[", "0;97;44m"}},
      {"WriteDirect overtakes the buffer",
       [](TOutputLinux& O) { O.WriteChar('a'); O.WriteDirect("\x1B[?2c\x07"); O.Flush(); },
       {"\x1B[?2c\x07", "a"}},
      {"SetScrollRegion homes the cursor when asked",
       [](TOutputLinux& O) { O.SetScrollRegion(1, 1, 80, 10, true); }, {"\x1B[1;10r\x1B[1;1H"}},
      {"SetScrollRegion keeps a cursor inside the region",
       [](TOutputLinux& O) { O.GotoXY(5, 6); O.SetScrollRegion(1, 2, 80, 10, false); O.Flush(); },
       {"\x1B[6;5H", "\x1B[2;10r"}},
      {"SetScrollRegion moves a cursor outside the region",
       [](TOutputLinux& O) { O.SetScrollRegion(1, 5, 80, 10, false); }, {"\x1B[5;10r\x1B[5;1H"}},
      {"SetScrollRegion keeps its rows within the shadow",
       [](TOutputLinux& O) { O.SetScrollRegion(1, 0, 80, 200, false); O.Flush(); },
       {"\x1B[1;50r"}},
      {"SetScreenSize",
       [](TOutputLinux& O) { O.WriteChar('a'); O.SetScreenSize(50); O.Flush(); },
       {"a", "\x1B[8;50;80t", "\x1B[1;50r"}},
      {"SetWindowTitle sends nothing", [](TOutputLinux& O) { O.SetWindowTitle("Quiltrix"); O.Flush(); },
       {}},
  };
  for (const StreamCase& C : Cases) ExpectWrites(C);
}

struct CursorCase {
  const char* Name;
  std::function<void(TOutputLinux&)> Op;
  int X, Y;
};

TEST(TerminalWriter, ShouldTrackTheCursor) {
  const CursorCase Cases[] = {
      {"GotoXY clamps to the screen, not the window",
       [](TOutputLinux& O) { O.SetScrollRegion(1, 5, 80, 10, false); O.GotoXY(0, 30); }, 1, 25},
      {"printable character", [](TOutputLinux& O) { O.WriteChar('a'); }, 2, 1},
      {"backspace", [](TOutputLinux& O) { O.GotoXY(5, 2); O.WriteChar('\b'); }, 4, 2},
      {"backspace at column 1", [](TOutputLinux& O) { O.WriteChar('\b'); }, 1, 1},
      {"carriage return", [](TOutputLinux& O) { O.GotoXY(5, 2); O.WriteChar('\r'); }, 1, 2},
      {"line feed keeps the column", [](TOutputLinux& O) { O.GotoXY(5, 2); O.WriteChar('\n'); }, 5, 3},
      {"line feed on the bottom row", [](TOutputLinux& O) { O.GotoXY(5, 25); O.WriteChar('\n'); },
       5, 25},
      {"line feed at the bottom of a window",
       [](TOutputLinux& O) { O.SetScrollRegion(1, 2, 80, 4, false); O.GotoXY(1, 4); O.WriteChar('\n'); },
       1, 4},
      {"wrap at column 80", [](TOutputLinux& O) { O.GotoXY(80, 3); O.WriteChar('a'); }, 1, 4},
      {"wrap at (80, 25) stays on row 25", [](TOutputLinux& O) { O.GotoXY(80, 25); O.WriteChar('a'); },
       1, 25},
      {"control characters take a column", [](TOutputLinux& O) { O.WriteStr("\x01\x07\x1B\t"); }, 5,
       1},
      {"WriteLine", [](TOutputLinux& O) { O.GotoXY(7, 2); O.WriteLine("ab"); }, 1, 3},
      {"line feeds below row 25 after SetScreenSize",
       [](TOutputLinux& O) { O.SetScreenSize(50); O.GotoXY(1, 25); O.WriteStr("\n\n\n"); }, 1, 28},
  };
  for (const CursorCase& C : Cases) {
    OutputRig Rig;
    C.Op(Rig.Out());
    EXPECT_EQ(Rig.Out().CursorX, C.X) << C.Name;
    EXPECT_EQ(Rig.Out().CursorY, C.Y) << C.Name;
  }
}

TEST(TerminalWriter, ShouldKeepWhatItWritesInTheShadow) {
  OutputRig Rig;
  TOutputLinux& Out = Rig.Out();
  Out.GotoXY(79, 24);
  Out.SetTextAttr(0x1E);
  Out.WriteStr("ab\x01" "c");
  EXPECT_EQ(Out.GetCharAt(79, 24), 'a');
  EXPECT_EQ(Out.GetCharAt(80, 24), 'b');
  EXPECT_EQ(Out.GetCharAt(1, 25), '\x01');
  EXPECT_EQ(Out.GetCharAt(2, 25), 'c');
  EXPECT_EQ(Out.GetAttrAt(2, 25), 0x1E);
  Out.GotoXY(80, 25);
  Out.WriteChar('z');
  EXPECT_EQ(Out.GetCharAt(80, 25), 'z');
  // the cursor controls are not stored
  Out.GotoXY(10, 10);
  Out.WriteStr("\b\r\n");
  EXPECT_EQ(Out.GetCharAt(10, 10), ' ');
  EXPECT_EQ(Out.GetCharAt(9, 10), ' ');
  EXPECT_EQ(Out.GetCharAt(1, 10), ' ');
}

TEST(TerminalWriter, ShouldAnswerBlankOutsideTheShadow) {
  OutputRig Rig;
  const std::pair<int, int> Outside[] = {{0, 1}, {81, 1}, {1, 0}, {1, 51}, {255, 255}, {0, 0}};
  for (auto [X, Y] : Outside) {
    EXPECT_EQ(Rig.Out().GetAttrAt(X, Y), 0) << X << "," << Y;
    EXPECT_EQ(Rig.Out().GetCharAt(X, Y), ' ') << X << "," << Y;
  }
  EXPECT_EQ(Rig.Out().GetAttrAt(80, 50), 7);  // the last cell is inside
}

TEST(TerminalWriter, ShouldBlankTheErasedCellsOfClearEol) {
  OutputRig Rig;
  TOutputLinux& Out = Rig.Out();
  Out.WriteStr("Hello");
  Out.GotoXY(3, 1);
  Out.SetTextAttr(0x1F);
  Out.ClearEOL();
  Out.Flush();
  EXPECT_EQ(Rig.Stream(), "Hello\x1B[1;3H\x1B[0;97;44m\x1B[K");  // the stream is unchanged
  EXPECT_EQ(Out.CursorX, 3);
  m_Types::TConsoleImageRec Image;
  Out.CaptureImage(Image);
  EXPECT_EQ(Image.Data.Line[0].Cell[0].Ch, 'H');
  EXPECT_EQ(Image.Data.Line[0].Cell[1].Ch, 'e');
  EXPECT_EQ(Image.Data.Line[0].Cell[1].Attr, 7);
  for (int X = 3; X <= 80; ++X) {
    EXPECT_EQ(Image.Data.Line[0].Cell[X - 1].Ch, ' ') << X;
    EXPECT_EQ(Image.Data.Line[0].Cell[X - 1].Attr, 0x1F) << X;
  }
}

TEST(TerminalWriter, ShouldBlankTheShadowOnClearScreen) {
  OutputRig Rig;
  TOutputLinux& Out = Rig.Out();
  Out.WriteStr("abc");
  Out.SetScreenSize(50);
  Out.GotoXY(1, 25);
  Out.WriteStr("\ndown");  // row 26
  Out.SetScreenSize(25);
  Out.SetTextAttr(0x4F);
  Out.ClearScreen();
  for (int Y = 1; Y <= 50; ++Y)
    for (int X = 1; X <= 80; ++X) {
      ASSERT_EQ(Out.GetCharAt(X, Y), ' ') << X << "," << Y;
      ASSERT_EQ(Out.GetAttrAt(X, Y), 0x4F) << X << "," << Y;
    }
  EXPECT_EQ(Out.CursorX, 1);
  EXPECT_EQ(Out.CursorY, 1);
}

TEST(TerminalWriter, ShouldClearOnlyTheWindowRows) {
  OutputRig Rig;
  TOutputLinux& Out = Rig.Out();
  for (int Y = 1; Y <= 5; ++Y) Out.WriteXY(1, Y, 7, "row");
  Out.SetScrollRegion(1, 2, 80, 3, false);
  Out.SetTextAttr(0x10);
  Out.ClearScreen();
  EXPECT_EQ(Out.GetCharAt(1, 1), 'r');
  EXPECT_EQ(Out.GetCharAt(1, 2), ' ');
  EXPECT_EQ(Out.GetAttrAt(80, 2), 0x10);
  EXPECT_EQ(Out.GetCharAt(1, 3), ' ');
  EXPECT_EQ(Out.GetCharAt(1, 4), 'r');
  EXPECT_EQ(Out.CursorY, 2);
}

TEST(TerminalWriter, ShouldThrowBufferedOutputAwayWhenInactive) {
  OutputRig Rig(TEncodingMode::CodePage437, false);
  EXPECT_EQ(Rig.CreationWrites, (Writes{"\x1B[?1049h\x1B(U\x1B[0;37;40m"}));
  TOutputLinux& Out = Rig.Out();
  Out.WriteXY(5, 5, 0x1F, "hidden");
  Out.BufferText(std::string(3000, 'b'));
  Out.WriteDirect("\x1B[?112c\x07");
  Out.WriteStr("also hidden");
  EXPECT_EQ(Rig.Destroy(), (Writes{"\x1B[?112c\x07", "\x1B[0m\x1B(B\x1B[?1049l"}));
}

struct CodedCase {
  const char* Text;
  std::string Stream;
  int CursorX;
  uint8_t Attr;  // the attribute left in force
};

TEST(TerminalWriter, ShouldReadPipeColourCodesInWriteCoded) {
  const CodedCase Cases[] = {
      {"a|b", "a|b", 4, 0x07},
      {"|14X", "\x1B[0;93;40mX", 2, 0x0E},
      {"|$F", "|$F", 4, 0x07},  // hexadecimal is no colour code
      {"|&7", "|&7", 4, 0x07},  // nor octal
      {"|00", "\x1B[0;30;40m", 1, 0x00},
      {"|23x", "\x1B[0;37;47mx", 2, 0x77},
      {"|24x", "|24x", 5, 0x07},  // backgrounds with blink are not codes here
      {"|-1x", "|-1x", 5, 0x07},
      {"|04A|17B", "\x1B[0;31;40mA\x1B[0;31;44mB", 3, 0x14},
      {"x|1", "x\x1B[0;34;40m", 2, 0x01},  // a short code at the end still counts
      {"x|", "x|", 3, 0x07},
      {"", "", 1, 0x07},
  };
  for (const CodedCase& C : Cases) {
    OutputRig Rig;
    Rig.Out().WriteCoded(C.Text);
    const Writes W = Rig.Writes();
    EXPECT_LE(W.size(), 1u) << C.Text << ": one write at the end";
    EXPECT_EQ(W.empty() ? "" : W[0], C.Stream) << C.Text;
    EXPECT_EQ(Rig.Out().CursorX, C.CursorX) << C.Text;
    EXPECT_EQ(Rig.Out().TextAttr, C.Attr) << C.Text;
  }
  OutputRig Rig;
  Rig.Out().WriteCoded("|14X|31y");
  EXPECT_EQ(Rig.Out().GetCharAt(1, 1), 'X');
  EXPECT_EQ(Rig.Out().GetAttrAt(1, 1), 0x0E);
  EXPECT_EQ(Rig.Out().GetCharAt(2, 1), '|');  // 31 is no code here
}

TEST(TerminalWriter, ShouldWriteACodedTextInAFieldWithoutTracking) {
  const StreamCase Cases[] = {
      {"padded with blanks", [](TOutputLinux& O) { O.WriteCodedXY(5, 2, 7, 6, "ab|04cd"); },
       {"\x1B[2;5H", "ab\x1B[0;31;40mcd  \x1B[0;37;40m\x1B[1;1H"}},
      {"cut at the width", [](TOutputLinux& O) { O.WriteCodedXY(1, 1, 7, 3, "abcdef"); },
       {"\x1B[1;1H", "abc\x1B[1;1H"}},
      {"in its own attribute", [](TOutputLinux& O) { O.WriteCodedXY(1, 1, 0x1F, 4, "ab"); },
       {"\x1B[1;1H", "\x1B[0;97;44mab  \x1B[0;37;40m\x1B[1;1H"}},
      {"codes take no width", [](TOutputLinux& O) { O.WriteCodedXY(1, 1, 7, 2, "|04abc"); },
       {"\x1B[1;1H", "\x1B[0;31;40mab\x1B[0;37;40m\x1B[1;1H"}},
      {"any value above 0 is a code", [](TOutputLinux& O) { O.WriteCodedXY(1, 1, 7, 2, "|$Fab"); },
       {"\x1B[1;1H", "\x1B[0;97;40mab\x1B[0;37;40m\x1B[1;1H"}},
      {"large values wrap", [](TOutputLinux& O) { O.WriteCodedXY(1, 1, 7, 1, "|99z"); },
       {"\x1B[1;1H", "\x1B[0;37;46mz\x1B[0;37;40m\x1B[1;1H"}},
      // the count is checked for 0 after each step, so a width of 0 passes a character
      {"width 0 and a character first", [](TOutputLinux& O) { O.WriteCodedXY(1, 1, 7, 0, "abc"); },
       {"\x1B[1;1H", "abc\x1B[1;1H"}},
      {"width 0 and a code first", [](TOutputLinux& O) { O.WriteCodedXY(1, 1, 7, 0, "|04ab"); },
       {"\x1B[1;1H", "\x1B[0;31;40m\x1B[0;37;40m\x1B[1;1H"}},
  };
  for (const StreamCase& C : Cases) ExpectWrites(C);
  OutputRig Rig;
  Rig.Out().GotoXY(7, 9);
  Rig.Out().WriteCodedXY(1, 1, 0x1F, 10, "text");
  EXPECT_EQ(Rig.Out().GetCharAt(1, 1), ' ') << "the shadow is not updated";
  EXPECT_EQ(Rig.Out().CursorX, 7);
  EXPECT_EQ(Rig.Out().CursorY, 9);
  EXPECT_EQ(Rig.Out().TextAttr, 7);
}

}  // namespace
