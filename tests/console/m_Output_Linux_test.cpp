// The byte stream of the terminal writer, write(2) by write(2). The writer
// sends what changes the terminal's screen: cells it does not show yet, the
// cursor moves and renditions they need, and at the flush the cursor put
// where the program left it.
#include "m_Output_Linux.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "OutputRig.h"

using namespace m_Output_Linux;
using Writes = std::vector<std::string>;

namespace {

// Checks every write(2) call TOutputLinux makes: the set-up and hand-back sequences, the SGR built
// from a one-byte attribute, and the Flush. The Flush compares the shadow with what the terminal
// shows and sends only changed cells, with the shortest cursor moves. The writer's cursor,
// TextAttr and shadow change at once; the terminal changes only at Flush, or when the 1024-byte
// buffer fills. StreamCase pairs an operation with the writes it must cause on a fresh rig,
// creation writes not counted. ExpectWrites runs one case, in code page 437 mode unless told
// otherwise.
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
            (Writes{"\x1B[?1049h\x1B[?9l\x1B[?1000l\x1B[?1002l\x1B[?1003l\x1B(U\x1B[0;37;40m", "\x1B[2J\x1B[H"}));
  // After creation the writer holds attribute 7, cursor (1, 1), a 25-row screen and window, and 50
  // shadow rows of blanks in attribute 7.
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

// What is buffered goes out; what is drawn and not yet flushed would only
// show on the alternate screen that is left.
TEST(TerminalWriter, ShouldFlushAndHandTheTerminalBackAtDestroy) {
  OutputRig Rig;
  Rig.Out().BufferText("\x1B[?25h");
  Rig.Out().WriteChar('a');
  Rig.Out().GotoXY(9, 9);
  // Destroy sends the buffered BufferText bytes, then resets the rendition and leaves the
  // alternate screen. The unflushed 'a' and the cursor move never go out.
  EXPECT_EQ(Rig.Destroy(), (Writes{"\x1B[?25h", "\x1B[0m\x1B(B\x1B[?1049l"}));
}

// Between a stop and going on the terminal is the shell's; taking it back
// enters the alternate screen in the attribute in force and sends the cursor
// shape again, while the shadow, the cursor and the attribute stay for the
// repaint that follows.
TEST(TerminalWriter, ShouldHandTheTerminalBackOnceAndTakeItAgainAsItWas) {
  const std::string Leave = "\x1B[0m\x1B(B\x1B[?1049l";
  // With a cursor shape set, leaving also resets the shape before the alternate screen is left.
  const std::string LeaveWithShape = "\x1B[0m\x1B(B\x1B[?0c\x1B[0 q\x1B[?1049l";
  const std::string Shape = "\x1B[?112c\x07";
  for (const bool WithShape : {false, true}) {
    SCOPED_TRACE(WithShape ? "with a cursor shape" : "without one");
    OutputRig Rig;
    TOutputLinux& Out = Rig.Out();
    Out.WriteXY(79, 25, 0x1E, "ab");
    if (WithShape) Out.WriteCursorShape(Shape);
    Out.Flush();
    Rig.Writes();
    Out.GotoXY(5, 6);
    Out.SetTextAttr(0x1F);
    Out.WriteChar(' ');
    Out.Flush();
    Rig.Writes();
    Out.HandBackTerminal();
    // The second hand-back sends nothing.
    Out.HandBackTerminal();
    EXPECT_EQ(Rig.Writes(), (Writes{WithShape ? LeaveWithShape : Leave}));

    Out.GotoXY(5, 6);
    Out.TakeTerminal();
    Writes Expected{"\x1B[?1049h\x1B[?9l\x1B[?1000l\x1B[?1002l\x1B[?1003l\x1B(U\x1B[0;97;44m"};  // into the attribute in force
    if (WithShape) Expected.push_back(Shape);
    EXPECT_EQ(Rig.Writes(), Expected);
    // Taking the terminal back sends no erase and no cell, so the cursor, TextAttr and shadow stay
    // for the repaint.
    EXPECT_EQ(Out.CursorX, 5);
    EXPECT_EQ(Out.CursorY, 6);
    EXPECT_EQ(Out.TextAttr, 0x1F);
    EXPECT_EQ(Out.GetCharAt(80, 25), 'b');
    EXPECT_EQ(Rig.Destroy(), (Writes{WithShape ? LeaveWithShape : Leave}));
  }
}

struct SgrCase {
  uint8_t From, To;  // From: the rendition the terminal is in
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
  // Writing one cell and flushing puts the terminal in From. AttrToSgr then only builds the
  // string, which is empty when To is the rendition in force. For 0xCE, blink bit 0x80 gives 5.
  // Background bits 100 give colour 4, which is 41 because blue and red swap for ANSI order (1 is
  // 34, 4 is 31). Foreground 0x0E is bright 6, which is 93.
  for (const SgrCase& C : Cases) {
    OutputRig Rig;
    Rig.Out().SetTextAttr(C.From);
    Rig.Out().WriteChar('x');
    Rig.Out().Flush();  // the terminal in From
    EXPECT_EQ(Rig.Out().AttrToSgr(C.To), C.Expected) << int(C.From) << " to " << int(C.To);
    EXPECT_EQ(Rig.Out().TextAttr, C.From) << "AttrToSgr changed TextAttr";
  }
}

// One full row of 'x', used to build the WriteLine streams.
const std::string Row80(80, 'x');

TEST(TerminalWriter, ShouldWriteTheSequencesOfEachOperation) {
  const StreamCase Cases[] = {
      {"SetTextAttr sends nothing itself", [](TOutputLinux& O) { O.SetTextAttr(0x1F); O.Flush(); },
       {}},
      {"Flush of nothing", [](TOutputLinux& O) { O.Flush(); }, {}},
      {"GotoXY waits for the flush", [](TOutputLinux& O) { O.GotoXY(5, 7); }, {}},
      {"GotoXY then Flush", [](TOutputLinux& O) { O.GotoXY(5, 7); O.Flush(); }, {"\x1B[7;5H"}},
      {"GotoXY to where the cursor is", [](TOutputLinux& O) { O.GotoXY(1, 1); O.Flush(); }, {}},
      {"only the last GotoXY counts",
       [](TOutputLinux& O) { O.GotoXY(3, 4); O.GotoXY(9, 4); O.Flush(); }, {"\x1B[4;9H"}},
      {"GotoXY clamps the row", [](TOutputLinux& O) { O.GotoXY(0, 30); O.Flush(); }, {"\x1B[25H"}},
      {"GotoXY clamps the column", [](TOutputLinux& O) { O.GotoXY(200, 0); O.Flush(); },
       {"\x1B[80G"}},
      {"GotoX", [](TOutputLinux& O) { O.GotoXY(3, 4); O.GotoX(9); O.Flush(); }, {"\x1B[4;9H"}},
      {"GotoY", [](TOutputLinux& O) { O.GotoXY(3, 4); O.GotoY(12); O.Flush(); }, {"\x1B[12;3H"}},
      {"WriteChar only fills the buffer", [](TOutputLinux& O) { O.WriteChar('A'); }, {}},
      {"WriteChar then Flush", [](TOutputLinux& O) { O.WriteChar('A'); O.Flush(); }, {"A"}},
      {"a character the terminal shows is not sent",
       [](TOutputLinux& O) { O.WriteStr("    "); O.Flush(); }, {"\x1B[5G"}},
      {"unless sending it again is shorter than a cursor move",
       [](TOutputLinux& O) { O.WriteChar(' '); O.Flush(); }, {" "}},
      {"a character in another attribute",
       [](TOutputLinux& O) { O.SetTextAttr(0x1F); O.WriteChar(' '); O.Flush(); },
       {"\x1B[0;97;44m "}},
      {"the rendition stays until a cell needs another",
       [](TOutputLinux& O) { O.SetTextAttr(0x1F); O.WriteStr("AB"); O.SetTextAttr(7); O.Flush(); },
       {"\x1B[0;97;44mAB"}},
      {"cursor controls in text only move the cursor",
       [](TOutputLinux& O) { O.WriteStr("ab\b\b\r\n"); O.Flush(); }, {"ab\x1B[2H"}},
      {"WriteChar of a backspace at column 1",
       [](TOutputLinux& O) { O.WriteChar('\b'); O.Flush(); }, {}},
      {"the cursor goes on to the next cell that changes",
       [](TOutputLinux& O) {
         // After "abcdefgh" the terminal cursor is at column 9. Only cell 8 changes, so one step
         // back, "\x1B[D", then "X" leaves the terminal where the writer's cursor is.
         O.WriteStr("abcdefgh");
         O.Flush();
         O.GotoXY(1, 1);
         O.WriteStr("abcdefgX");
         O.Flush();
       },
       {"abcdefgh", "\x1B[DX"}},
      {"over a cell or two in the rendition in force",
       [](TOutputLinux& O) {
         // Only cell 3 changes. After "X", the unchanged "d" goes out again, one byte, rather than
         // a move to column 5.
         O.WriteStr("abcd");
         O.Flush();
         O.GotoXY(1, 1);
         O.WriteStr("abXd");
         O.Flush();
       },
       {"abcd", "\x1B[3GXd"}},
      {"but never over a cell in another rendition",
       [](TOutputLinux& O) {
         // 'b' is in 0x1F while the rendition in force is 7. So after "X" the cursor steps over it
         // with "\x1B[C" rather than resending it, and "\r" reaches column 1.
         O.WriteStr("a");
         O.SetTextAttr(0x1F);
         O.WriteStr("b");
         O.SetTextAttr(7);
         O.WriteStr("c");
         O.Flush();
         O.GotoXY(1, 1);
         O.WriteStr("X");
         O.GotoXY(3, 1);
         O.WriteStr("Y");
         O.Flush();
       },
       {"a\x1B[0;97;44mb\x1B[0;37;40mc", "\rX\x1B[CY"}},
      {"WriteStr wraps at column 80 with a cursor move",
       [](TOutputLinux& O) { O.GotoXY(79, 3); O.WriteStr("abc"); O.Flush(); },
       {"\x1B[3;79Hab\x1B[4Hc"}},
      {"WriteChar at (80, 25) stays on row 25",
       [](TOutputLinux& O) { O.GotoXY(80, 25); O.WriteChar('z'); O.Flush(); },
       {"\x1B[25;80Hz\r"}},
      {"WriteStr waits for the flush", [](TOutputLinux& O) { O.WriteStr("Hello"); }, {}},
      {"WriteLine", [](TOutputLinux& O) { O.WriteLine("ab"); O.Flush(); }, {"ab\x1B[2H"}},
      {"WriteLine of 255 characters gets no line end",
       [](TOutputLinux& O) { O.WriteLine(std::string(255, 'x')); O.Flush(); },
       {Row80 + "\x1B[2H" + Row80 + "\x1B[3H" + Row80 + "\x1B[4H" + std::string(15, 'x')}},
      {"WriteLine of 254 characters gets the carriage return only",
       [](TOutputLinux& O) { O.WriteLine(std::string(254, 'x')); O.Flush(); },
       {Row80 + "\x1B[2H" + Row80 + "\x1B[3H" + Row80 + "\x1B[4H" + std::string(14, 'x') + "\r"}},
      {"WriteXY moves, colours, writes and puts the cursor back",
       [](TOutputLinux& O) { O.WriteXY(10, 3, 0x1F, "Hi"); O.Flush(); },
       {"\x1B[3;10H\x1B[0;97;44mHi\x1B[H"}},
      {"WriteXY of what the terminal shows sends nothing",
       [](TOutputLinux& O) { O.GotoXY(4, 4); O.WriteXY(1, 2, 7, "  "); O.Flush(); },
       {"\x1B[4;4H"}},
      {"ClearScreen", [](TOutputLinux& O) { O.ClearScreen(); O.Flush(); }, {"\x1B[2J"}},
      {"ClearScreen erases in the attribute in force",
       [](TOutputLinux& O) { O.SetTextAttr(0x1F); O.ClearScreen(); O.Flush(); },
       {"\x1B[0;97;44m\x1B[2J"}},
      {"ClearScreen homes the cursor",
       [](TOutputLinux& O) { O.WriteChar('a'); O.Flush(); O.ClearScreen(); O.Flush(); },
       {"a", "\x1B[2J\r"}},
      {"a cell drawn and erased before the flush is never sent",
       [](TOutputLinux& O) { O.WriteChar('a'); O.ClearScreen(); O.Flush(); }, {"\x1B[2J"}},
      {"a cell drawn over before the flush goes out as it ends",
       [](TOutputLinux& O) { O.WriteXY(1, 1, 0x1F, "a"); O.WriteXY(1, 1, 7, "b"); O.Flush(); },
       {"b\r"}},
      {"ClearScreen of a window clears its rows",
       [](TOutputLinux& O) { O.SetScrollRegion(1, 3, 80, 4, true); O.ClearScreen(); O.Flush(); },
       {"\x1B[3;4r\x1B[3H\x1B[K\x1B[4H\x1B[K\x1B[3H"}},
      {"ClearEOL only fills the buffer", [](TOutputLinux& O) { O.ClearEOL(); }, {}},
      {"ClearEOL then Flush", [](TOutputLinux& O) { O.ClearEOL(); O.Flush(); }, {"\x1B[K"}},
      {"ClearEOL at the cursor in the attribute in force",
       [](TOutputLinux& O) { O.GotoXY(3, 2); O.SetTextAttr(0x1F); O.ClearEOL(); O.Flush(); },
       {"\x1B[2;3H\x1B[0;97;44m\x1B[K"}},
      {"BufferText only fills the buffer", [](TOutputLinux& O) { O.BufferText("\x1B[?25l"); }, {}},
      {"BufferText flushes when the buffer fills",
       [](TOutputLinux& O) { O.BufferText(std::string(1030, 'b')); },
       {std::string(1024, 'b')}},

      {"WriteDirect overtakes the buffer",
       [](TOutputLinux& O) { O.WriteChar('a'); O.WriteDirect("\x1B[?2c\x07"); O.Flush(); },
       {"\x1B[?2c\x07", "a"}},
      {"SetScrollRegion homes the cursor when asked",
       [](TOutputLinux& O) { O.SetScrollRegion(1, 1, 80, 10, true); O.Flush(); },
       {"\x1B[1;10r\x1B[H"}},
      {"SetScrollRegion keeps a cursor inside the region",
       [](TOutputLinux& O) { O.GotoXY(5, 6); O.SetScrollRegion(1, 2, 80, 10, false); O.Flush(); },
       {"\x1B[2;10r\x1B[6;5H"}},
      {"SetScrollRegion moves a cursor outside the region",
       [](TOutputLinux& O) { O.SetScrollRegion(1, 5, 80, 10, false); O.Flush(); },
       {"\x1B[5;10r\x1B[5H"}},
      {"SetScrollRegion keeps its rows within the shadow",
       [](TOutputLinux& O) { O.SetScrollRegion(1, 0, 80, 200, false); O.Flush(); },
       {"\x1B[1;50r\x1B[H"}},
      {"SetWindowTitle sends nothing", [](TOutputLinux& O) { O.SetWindowTitle("Quiltrix"); O.Flush(); },
       {}},
  };
  // In the WriteLine cases, text plus line end fit within 255 characters. With 254 x's only the
  // carriage return fits, and with 255 no line end fits. Each full row ends with a move to the
  // start of the next row.
  for (const StreamCase& C : Cases) ExpectWrites(C);
}

// The writer cannot know what bytes of BufferText did to the screen, so it
// sends every cell of the shadow again.
TEST(TerminalWriter, ShouldSendEveryCellAgainAfterBytesItCannotFollow) {
  OutputRig Rig;
  TOutputLinux& Out = Rig.Out();
  Out.GotoXY(2, 2);
  Out.SetTextAttr(0x1F);
  Out.BufferText("\x1B[K");
  Out.Flush();
  // The BufferText bytes go out at the cursor (2, 2) in the rendition of 0x1F. Then the writer
  // homes and resends all 25 rows, 2000 blanks in 37 on 40, and returns the cursor to (2, 2).
  const std::string Sent = Rig.Stream();
  EXPECT_TRUE(Sent.starts_with("\x1B[2;2H\x1B[0;97;44m\x1B[K\x1B[H\x1B[0;37;40m" + std::string(80, ' ')))
      << "the bytes at the cursor in TextAttr, then the screen from the top";
  EXPECT_EQ(std::count(Sent.begin(), Sent.end(), ' '), 25 * 80);
  EXPECT_TRUE(Sent.ends_with("\x1B[2;2H"));

  // A terminal told to resize may lose its screen too; the new rows count.
  Out.WriteChar('a');
  Out.SetScreenSize(50);
  Out.Flush();
  const Writes W = Rig.Writes();
  ASSERT_GE(W.size(), 4u);
  EXPECT_EQ(W[0], "\x1B[0;97;44ma") << "what was drawn goes out first";
  // The resize request names 50 rows by 80 columns. Then the scroll region covers rows 1-50 and
  // all 4000 cells go out from the top, blanks apart from the 'a'.
  EXPECT_EQ(W[1], "\x1B[8;50;80t");
  EXPECT_TRUE(W[2].starts_with("\x1B[1;50r\x1B[H\x1B[0;37;40m" + std::string(80, ' ')));
  std::string Rest;
  for (std::size_t I = 2; I < W.size(); ++I) Rest += W[I];
  EXPECT_EQ(std::count(Rest.begin(), Rest.end(), ' '), 50 * 80 - 1);
  // The repaint ends with the cursor back at (3, 2).
  EXPECT_TRUE(Rest.ends_with("\x1B[2;3H"));
}

TEST(TerminalWriter, ShouldSplitASequenceOnlyAtTheBufferEdge) {
  OutputRig Rig;
  Rig.Out().BufferText(std::string(1022, 'b'));
  Rig.Out().WriteChar('x');
  Rig.Out().Flush();
  const Writes W = Rig.Writes();
  ASSERT_GE(W.size(), 2u);
  // The first write fills exactly 1024 bytes, so the home sequence splits after its first two
  // bytes and ends in the next write.
  EXPECT_EQ(W[0], std::string(1022, 'b') + "\x1B[");
  EXPECT_TRUE(W[1].starts_with("H\x1B[0;37;40mx"));
  for (const std::string& One : W) EXPECT_LE(One.size(), 1024u);
}

struct CursorCase {
  const char* Name;
  std::function<void(TOutputLinux&)> Op;
  int X, Y;
};

TEST(TerminalWriter, ShouldTrackTheCursor) {
  // A line feed on the last row of the screen or window keeps the row, and a wrap at (80, 25) goes
  // to (1, 25). After SetScreenSize(50), row 25 is no longer last, so three line feeds reach row
  // 28.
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
  // From (79, 24) the four cells run to (80, 24), then wrap to (1, 25) and (2, 25). The byte 0x01
  // is stored as a cell.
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
  // Backspace, carriage return and line feed only move the cursor and store no cell.
  Out.WriteStr("\b\r\n");
  EXPECT_EQ(Out.GetCharAt(10, 10), ' ');
  EXPECT_EQ(Out.GetCharAt(9, 10), ' ');
  EXPECT_EQ(Out.GetCharAt(1, 10), ' ');
}

TEST(TerminalWriter, ShouldAnswerBlankOutsideTheShadow) {
  OutputRig Rig;
  // Columns outside 1-80 and rows outside 1-50 give attribute 0 and a blank, not the attribute-7
  // blanks of the shadow.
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
  // The terminal cursor is at column 1 while cells 1-2 still show blanks in 7, so two blanks reach
  // column 3 and the erase goes out in 0x1F. At the flush, "\r" and "He" in attribute 7 follow,
  // leaving the terminal at column 3.
  Out.Flush();
  // The erase goes out at once; the cells before it follow at the flush.
  EXPECT_EQ(Rig.Stream(), "  \x1B[0;97;44m\x1B[K\r\x1B[0;37;40mHe");
  EXPECT_EQ(Out.CursorX, 3);
  m_Types::TConsoleImageRec Image;
  Out.CaptureImage(Image);
  // The shadow has columns 3-80 blanked in 0x1F, so "llo" is gone.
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
  // Row 26 is reachable only while the screen has 50 rows. ClearScreen after the return to 25 rows
  // still blanks all 50 shadow rows in TextAttr.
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
  // With the window on rows 2-3, ClearScreen blanks only those rows and puts the cursor on the
  // window's top row.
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
  // An inactive rig skips the erase at creation and throws away cells, BufferText bytes and
  // strings. Only WriteDirect and the hand-back at destroy reach the terminal.
  OutputRig Rig(TEncodingMode::CodePage437, false);
  EXPECT_EQ(Rig.CreationWrites, (Writes{"\x1B[?1049h\x1B[?9l\x1B[?1000l\x1B[?1002l\x1B[?1003l\x1B(U\x1B[0;37;40m"}));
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
  // A "|" with digits below 24 sets the attribute. |04 gives 0x04; |17 after it keeps foreground 4
  // and takes background 1, giving 0x14; |23 from 7 gives 0x77. Values of 24 and above, a sign or
  // a non-decimal digit leave the text as written, and one digit at the end of the text still
  // counts.
  const CodedCase Cases[] = {
      {"a|b", "a|b", 4, 0x07},
      {"|14X", "\x1B[0;93;40mX", 2, 0x0E},
      {"|$F", "|$F", 4, 0x07},  // hexadecimal is no colour code
      {"|&7", "|&7", 4, 0x07},  // nor octal
      {"|00", "", 1, 0x00},  // a rendition goes out with a cell that needs it
      {"|23x", "\x1B[0;37;47mx", 2, 0x77},
      {"|24x", "|24x", 5, 0x07},  // backgrounds with blink are not codes here
      {"|-1x", "|-1x", 5, 0x07},
      {"|04A|17B", "\x1B[0;31;40mA\x1B[0;31;44mB", 3, 0x14},
      {"x|1", "x", 2, 0x01},  // a short code at the end still counts
      {"x|", "x|", 3, 0x07},
      {"", "", 1, 0x07},
  };
  // Each case starts at (1, 1) in attribute 7, and the cursor counts only cells written, so "|14X"
  // leaves it at column 2.
  for (const CodedCase& C : Cases) {
    OutputRig Rig;
    Rig.Out().WriteCoded(C.Text);
    Rig.Out().Flush();
    EXPECT_EQ(Rig.Stream(), C.Stream) << C.Text;
    EXPECT_EQ(Rig.Out().CursorX, C.CursorX) << C.Text;
    EXPECT_EQ(Rig.Out().TextAttr, C.Attr) << C.Text;
  }
  OutputRig Rig;
  Rig.Out().WriteCoded("|14X|31y");
  EXPECT_EQ(Rig.Out().GetCharAt(1, 1), 'X');
  EXPECT_EQ(Rig.Out().GetAttrAt(1, 1), 0x0E);
  EXPECT_EQ(Rig.Out().GetCharAt(2, 1), '|');  // 31 is no code here
}

TEST(TerminalWriter, ShouldWriteACodedTextInAFieldWithoutCursorTracking) {
  // Each built case writes one field and flushes, so every stream ends with the terminal cursor
  // back at the writer's (1, 1).
  auto Coded = [](uint8_t X, uint8_t Y, uint8_t Attr, int32_t Width, std::string S) {
    return [=](TOutputLinux& O) {
      O.WriteCodedXY(X, Y, Attr, Width, S);
      O.Flush();
    };
  };
  // Codes take none of the Width's cells, and the cells left over are blanks in the field's
  // attribute.
  const StreamCase Cases[] = {
      {"padded with blanks", Coded(5, 2, 7, 6, "ab|04cd"), {"\x1B[2;5Hab\x1B[0;31;40mcd  \x1B[H"}},
      {"cut at the width", Coded(1, 1, 7, 3, "abcdef"), {"abc\r"}},
      {"in its own attribute", Coded(1, 1, 0x1F, 4, "ab"), {"\x1B[0;97;44mab  \r"}},
      {"codes take no width", Coded(1, 1, 7, 2, "|04abc"), {"\x1B[0;31;40mab\r"}},
      {"any value above 0 is a code", Coded(1, 1, 7, 2, "|$Fab"), {"\x1B[0;97;40mab\r"}},
      {"large values wrap", Coded(1, 1, 7, 1, "|99z"), {"\x1B[0;37;46mz\r"}},
      // the count is checked for 0 after each step, so a width of 0 passes a character
      {"width 0 and a character first", Coded(1, 1, 7, 0, "abc"), {"abc\r"}},
      {"width 0 and a code first", Coded(1, 1, 7, 0, "|04ab"), {}},
      {"cursor controls move where the next character goes", Coded(1, 1, 7, 5, "a\nb\rc"),
       {"a\x1B[2Hcb\x1B[H"}},
      {"past column 80 on the next row", Coded(79, 1, 7, 3, "abc"), {"\x1B[79Gab\x1B[2Hc\x1B[H"}},
  };
  for (const StreamCase& C : Cases) ExpectWrites(C);
  OutputRig Rig;
  Rig.Out().GotoXY(7, 9);
  Rig.Out().WriteCodedXY(1, 1, 0x1F, 10, "text");
  EXPECT_EQ(Rig.Out().GetCharAt(1, 1), 't') << "the shadow takes the text";
  EXPECT_EQ(Rig.Out().GetCharAt(7, 1), ' ') << "and its padding";
  EXPECT_EQ(Rig.Out().GetAttrAt(7, 1), 0x1F);
  // WriteCodedXY leaves the writer's cursor at (7, 9) and TextAttr at 7, while the shadow takes
  // the text and its padding in 0x1F.
  EXPECT_EQ(Rig.Out().CursorX, 7);
  EXPECT_EQ(Rig.Out().CursorY, 9);
  EXPECT_EQ(Rig.Out().TextAttr, 7);
}

}  // namespace
