/*
 * Drives the ANSI loader through tables of byte streams and checks each result as a text trace.
 * The trace's first line gives the counted lines, the 1-based cursor and the attribute as two hex
 * digits. It then has one line per run of stored cells, giving line:column, the quoted characters
 * and their attribute. Each input goes through Feed, which returns the loader and whether byte 26
 * or the last line stopped it. The split tests require that cutting an input anywhere gives the
 * same buffer, so every pending state must carry across FeedBuffer calls. The last tests reach the
 * loader directly for Clear, TakeNumber and the constructor.
 */
#include "ansi_trace.h"
#include "quiltrix_ansiloader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quiltrix_ansiloader;
using namespace ansi_trace;

namespace {

// Prefixes ESC and "[" so that a case need only spell out the parameters and the final byte, as in
// Csi("5;10H").
std::string Csi(const std::string& Rest) { return "\x1B[" + Rest; }

// Holds one table row. Why labels the row in failure messages, Expected is the whole trace
// including the Head line, and Stops is whether Feed must report an early end.
struct TCase {
  const char* Why;
  std::string Input;
  std::string Expected;  // the trace
  bool Stops = false;
};

std::string Head(int Lines, int Line, int Col, const char* Attr) {
  return "lines " + std::to_string(Lines) + ", cursor " + std::to_string(Line) + ":" +
         std::to_string(Col) + ", attr " + Attr + "\n";
}

// Feeds each input whole and checks both the trace and the stop flag. It prints the reason and the
// escaped input so that a failure leads back to its row.
void ExpectCases(const std::vector<TCase>& Cases) {
  for (const TCase& C : Cases) {
    const TFed Fed = Feed(C.Input);
    EXPECT_EQ(Trace(*Fed.Ansi), C.Expected) << C.Why << "\ninput: " << Escaped(C.Input);
    EXPECT_EQ(Fed.Stopped, C.Stops) << C.Why << "\ninput: " << Escaped(C.Input);
  }
}

TEST(AnsiLoader, ShouldCountOnlyLinesThatHoldCells) {
  ExpectCases({
      {"empty stream", "", Head(1, 1, 1, "07")},
      {"the line opened by a final line feed is not counted", "AB\r\n",
       Head(1, 2, 1, "07") + "1:1 \"AB\" 07\n"},
      {"a character on the new line counts it", "AB\r\nC",
       Head(2, 2, 2, "07") + "1:1 \"AB\" 07\n2:1 \"C\" 07\n"},
      {"trailing empty lines are not counted", "A\n\n\n", Head(1, 4, 1, "07") + "1:1 \"A\" 07\n"},
      {"a cursor move alone counts nothing", Csi("10B"), Head(1, 11, 1, "07")},
      {"a character after the move does", Csi("10B") + "X", Head(11, 11, 2, "07") + "11:1 \"X\" 07\n"},
      {"erase-line stores blanks and so counts its line", Csi("5;70H") + Csi("K"),
       Head(5, 5, 70, "07") + "5:70 \"           \" 07\n"},
      {"byte 26 ends the stream before the next line is counted", "AB\r\n\x1A" "SAUCE00 title",
       Head(1, 2, 1, "07") + "1:1 \"AB\" 07\n", true},
      {"nothing after byte 26 is read", "A\x1A" "B\nC", Head(1, 1, 2, "07") + "1:1 \"A\" 07\n", true},
      {"80 characters wrap to the next line at once", std::string(80, 'a') + "\r\n",
       Head(1, 3, 1, "07") + "1:1 \"" + std::string(80, 'a') + "\" 07\n"},
      {"the 81st character lands on line 2", std::string(80, 'a') + "b",
       Head(2, 2, 2, "07") + "1:1 \"" + std::string(80, 'a') + "\" 07\n2:1 \"b\" 07\n"},
  });
}

TEST(AnsiLoader, ShouldMoveTheCursor) {
  ExpectCases({
      {"line then column", Csi("5;10H"), Head(1, 5, 10, "07")},
      {"H with no parameter is home", Csi("3;3H") + Csi("H"), Head(1, 1, 1, "07")},
      {"zeros count as 1", Csi("3;3H") + Csi("0;0H"), Head(1, 1, 1, "07")},
      {"f is the same as H", Csi("7;2f"), Head(1, 7, 2, "07")},
      {"a line beyond 255 is used in full, not modulo 256", Csi("300;1H") + "X",
       Head(300, 300, 2, "07") + "300:1 \"X\" 07\n"},
      {"positions clamp to the buffer", Csi("9999;99H"), Head(1, 5000, 80, "07")},
      {"the largest parameters clamp too", Csi("2147483647;2147483647f"), Head(1, 5000, 80, "07")},
      {"a parameter beyond the int32 range reads as the largest", Csi("3;3H") + Csi("99999999999;5H"),
       Head(1, 5000, 5, "07")},
      {"down uses the full count", Csi("300B") + "X", Head(301, 301, 2, "07") + "301:1 \"X\" 07\n"},
      {"up stops at line 1", Csi("3;4H") + Csi("5A"), Head(1, 1, 4, "07")},
      {"up by the default 1", Csi("3;4H") + Csi("A"), Head(1, 2, 4, "07")},
      {"back", Csi("3;10H") + Csi("5D"), Head(1, 3, 5, "07")},
      {"back stops at column 1", Csi("3;10H") + Csi("20D"), Head(1, 3, 1, "07")},
      {"forward by the default 1", Csi("C") + Csi("0C"), Head(1, 1, 3, "07")},
      {"forward past 80 goes one line down, at most to column 80", Csi("200C"), Head(1, 2, 80, "07")},
      {"forward past 80 keeps the overshoot", Csi("1;78H") + Csi("5C"), Head(1, 2, 3, "07")},
      {"forward past 80 on the last line stays on it", Csi("5000;78H") + Csi("5C"),
       Head(1, 5000, 3, "07")},
      {"restore returns to a saved line beyond 255", Csi("300;5H") + Csi("s") + Csi("1;1H") + Csi("u") + "X",
       Head(300, 300, 6, "07") + "300:5 \"X\" 07\n"},
      {"restore with nothing saved goes home", Csi("3;3H") + Csi("u"), Head(1, 1, 1, "07")},
      {"a tab steps 8 columns", "\tA", Head(1, 1, 10, "07") + "1:9 \"A\" 07\n"},
      {"a tab stops at column 80", Csi("1;75H") + "\t", Head(1, 1, 80, "07")},
      {"a tab at column 80 stays", Csi("1;80H") + "\t", Head(1, 1, 80, "07")},
      {"carriage return goes to column 1 of the same line", "ABC\rX", Head(1, 1, 2, "07") + "1:1 \"XBC\" 07\n"},
  });
}

// Regression: a parameter too large for the number read as 0, so the
// cursor went one step (or home) and the text after it overwrote cells.
TEST(AnsiLoader, ShouldMoveToTheEdgeForParametersBeyondTheNumbersRange) {
  // Eleven digits exceed int32, so the number saturates to 2147483647 and each move stops at its
  // edge. Forward lands on column 80 of the next line; storing X there wraps the cursor to 5:1,
  // which is why the header shows 4 lines and cursor 5:1.
  const std::string Huge = "99999999999";
  // In the rendition row, the saturated value is just an unknown rendition, so the 0C set before
  // it stays.
  ExpectCases({
      {"forward: column 80, one line down as any move past 80", Csi("3;10H") + Csi(Huge + "C") + "X",
       Head(4, 5, 1, "07") + "4:80 \"X\" 07\n"},
      {"back: column 1", Csi("3;10H") + Csi(Huge + "D") + "X", Head(3, 3, 2, "07") + "3:1 \"X\" 07\n"},
      {"up: line 1", Csi("3;10H") + Csi(Huge + "A") + "X", Head(1, 1, 11, "07") + "1:10 \"X\" 07\n"},
      {"down: the last line", Csi("3;10H") + Csi(Huge + "B") + "X",
       Head(5000, 5000, 11, "07") + "5000:10 \"X\" 07\n"},
      {"position: the last line and column", Csi(Huge + ";" + Huge + "H") + "X",
       Head(5000, 5000, 80, "07") + "5000:80 \"X\" 07\n"},
      {"a huge rendition changes nothing", Csi("1;31m") + Csi(Huge + "m") + "X",
       Head(1, 1, 2, "0C") + "1:1 \"X\" 0C\n"},
  });
}

TEST(AnsiLoader, ShouldEraseAndIgnoreSequences) {
  ExpectCases({
      {"erase at column 80 stores one blank and keeps the cursor", Csi("1;80H") + Csi("K"),
       Head(1, 1, 80, "07") + "1:80 \" \" 07\n"},
      {"erase ignores its parameter and uses the current colour", Csi("5;79H") + Csi("1;31m") + Csi("2K"),
       Head(5, 5, 79, "0C") + "5:79 \"  \" 0C\n"},
      {"clear screen changes nothing", "AB" + Csi("2J"), Head(1, 1, 3, "07") + "1:1 \"AB\" 07\n"},
      {"a private mode set changes nothing", Csi("?7h") + "A", Head(1, 1, 2, "07") + "1:1 \"A\" 07\n"},
      {"ESC and the byte after it vanish", "\x1B" "xA", Head(1, 1, 2, "07") + "1:1 \"A\" 07\n"},
      {"an unknown final ends the sequence and is dropped", Csi("=") + "A",
       Head(1, 1, 2, "07") + "1:1 \"A\" 07\n"},
      {"ESC inside a sequence ends it; what follows is text", Csi("5\x1B") + "[1mA",
       Head(1, 1, 5, "07") + "1:1 \"[1mA\" 07\n"},
      {"a line feed inside a sequence moves and the sequence goes on", Csi("3\n1m") + "A",
       Head(2, 2, 2, "04") + "2:1 \"A\" 04\n"},
      {"a form feed is ignored", "A\fB", Head(1, 1, 3, "07") + "1:1 \"AB\" 07\n"},
      {"#0 and other control bytes are stored", std::string("\x01\x00\x7F", 3),
       Head(1, 1, 4, "07") + "1:1 \"\\x01\\x00\\x7F\" 07\n"},
  });
}

// The high digit holds blink and background, and the low digit holds bright and foreground. For
// 1;34;42 the attribute is 29; reverse clears bright to get 21, then swaps the digits to 12. Only
// the first 255 parameter characters are kept: of 254 ";" plus "5;1", the kept text ends in "5",
// so only blink applies and gives 87.
TEST(AnsiLoader, ShouldSelectGraphicRendition) {
  ExpectCases({
      {"no parameter resets", Csi("1;31m") + Csi("m"), Head(1, 1, 1, "07")},
      {"an empty first parameter resets, then blink", Csi(";5m"), Head(1, 1, 1, "87")},
      {"bright red foreground", Csi("1;31m") + "X", Head(1, 1, 2, "0C") + "1:1 \"X\" 0C\n"},
      {"foreground keeps brightness and background", Csi("1;44;32m"), Head(1, 1, 1, "1A")},
      {"a background keeps blink set before it", Csi("0;5;41m"), Head(1, 1, 1, "C7")},
      {"and after it", Csi("41;5m"), Head(1, 1, 1, "C7")},
      {"only 0 clears blink", Csi("5;41;0m"), Head(1, 1, 1, "07")},
      {"reverse drops bright and swaps the colours", Csi("1;34;42m") + Csi("7m"), Head(1, 1, 1, "12")},
      {"reverse keeps blink", Csi("5;7m"), Head(1, 1, 1, "F0")},
      {"unknown renditions change nothing", Csi("31;2;4;8;22;39;49m"), Head(1, 1, 1, "04")},
      {"a parameter beyond the int32 range is no rendition", Csi("1m") + Csi(std::string(300, '1') + "m"),
       Head(1, 1, 1, "0F")},
      {"255 parameter characters are kept, later ones lost",
       Csi(std::string(254, ';') + "5;1m"), Head(1, 1, 1, "87")},
  });
}

// A "|" followed by two decimal digits from 00 to 23 sets a colour. Codes 00-15 set the
// foreground, and 16-23 set the background as code minus 16, so |20 gives 47; both kinds clear
// blink. Any other text after "|" is stored as text in the current attribute, and the byte that
// broke the code is handled on its own. That is why "||12X" stores one "|" and then reads |12.
TEST(AnsiLoader, ShouldReadPipeColourCodes) {
  ExpectCases({
      {"foreground", "|12X", Head(1, 1, 2, "0C") + "1:1 \"X\" 0C\n"},
      {"00 is a colour too", Csi("44m") + "|00X", Head(1, 1, 2, "10") + "1:1 \"X\" 10\n"},
      {"background, foreground kept", "|20X", Head(1, 1, 2, "47") + "1:1 \"X\" 47\n"},
      {"highest background", "|23", Head(1, 1, 1, "77")},
      {"a pipe background clears blink", Csi("5m") + "|20", Head(1, 1, 1, "47")},
      {"a foreground keeps the background and clears blink", Csi("5;44m") + "|14", Head(1, 1, 1, "1E")},
      {"numbers above 23 are text", "|24", Head(1, 1, 4, "07") + "1:1 \"|24\" 07\n"},
      {"99 is text", "|99", Head(1, 1, 4, "07") + "1:1 \"|99\" 07\n"},
      {"two letters are text, the colour kept", "|CL", Head(1, 1, 4, "07") + "1:1 \"|CL\" 07\n"},
      {"a hexadecimal form is text", "|$F", Head(1, 1, 4, "07") + "1:1 \"|$F\" 07\n"},
      {"text art made of pipes survives", "|__|", Head(1, 1, 5, "07") + "1:1 \"|__|\" 07\n"},
      {"a doubled pipe: the first is text, the second a code", "||12X",
       Head(1, 1, 3, "0C") + "1:1 \"|\" 07\n1:2 \"X\" 0C\n"},
      {"a pipe and one digit before a pipe code", "|1|12X",
       Head(1, 1, 4, "0C") + "1:1 \"|1\" 07\n1:3 \"X\" 0C\n"},
      {"a pipe before an escape sequence", "|" + Csi("1m") + "X",
       Head(1, 1, 3, "0F") + "1:1 \"|\" 07\n1:2 \"X\" 0F\n"},
      {"a pipe and digit before a tab", "|1\tA", Head(1, 1, 12, "07") + "1:1 \"|1\" 07\n1:11 \"A\" 07\n"},
      {"a pipe at the end of the input", "A|", Head(1, 1, 3, "07") + "1:1 \"A|\" 07\n"},
      {"a pipe and digit at the end of the input", "|1", Head(1, 1, 3, "07") + "1:1 \"|1\" 07\n"},
      {"a pipe before byte 26", "A|\x1A" "12", Head(1, 1, 3, "07") + "1:1 \"A|\" 07\n", true},
  });
}

// Framed rows end in "|": a line end or 26 ends a pending code, whose "|"
// and digits stay where they stood, and then acts as usual.
TEST(AnsiLoader, ShouldEndAPipeCodeAtALineEnd) {
  const std::string To80(79, 'x');
  ExpectCases({
      {"before CR LF", "AB|\r\nCD", Head(2, 2, 3, "07") + "1:1 \"AB|\" 07\n2:1 \"CD\" 07\n"},
      {"before LF", "AB|\nCD", Head(2, 2, 3, "07") + "1:1 \"AB|\" 07\n2:1 \"CD\" 07\n"},
      {"before CR: the next text starts the same line again", "AB|\rC",
       Head(1, 1, 2, "07") + "1:1 \"CB|\" 07\n"},
      {"a pipe and one digit before CR LF", "AB|1\r\nCD",
       Head(2, 2, 3, "07") + "1:1 \"AB|1\" 07\n2:1 \"CD\" 07\n"},
      {"a pipe and one digit before byte 26", "AB|1\x1A" "2", Head(1, 1, 5, "07") + "1:1 \"AB|1\" 07\n",
       true},
      {"a line feed between pipe and digits", "|\n12X",
       Head(2, 2, 4, "07") + "1:1 \"|\" 07\n2:1 \"12X\" 07\n"},
      {"a line end between the digits", "|1\r\n2X",
       Head(2, 2, 3, "07") + "1:1 \"|1\" 07\n2:1 \"2X\" 07\n"},
      // Storing column 80 wraps, as for any character there.
      {"at column 80", To80 + "|\r\nC",
       Head(3, 3, 2, "07") + "1:1 \"" + To80 + "|\" 07\n3:1 \"C\" 07\n"},
      {"a colour code on the next line still reads", "AB|\r\n|12C",
       Head(2, 2, 2, "0C") + "1:1 \"AB|\" 07\n2:1 \"C\" 0C\n"},
  });
}

TEST(AnsiLoader, ShouldHoldAtTheLastLine) {
  const std::string ToLast(4999, '\n');
  ExpectCases({
      {"characters after the 80th of line 5000 all land in its last cell",
       ToLast + std::string(80, 'a') + "bc",
       Head(5000, 5000, 80, "07") + "5000:1 \"" + std::string(79, 'a') + "c\" 07\n"},
      {"the 5000th line feed stops and the rest of the block is ignored", ToLast + "\nA",
       Head(1, 5000, 1, "07"), true},
      {"a line feed on the last line stores a pending pipe", ToLast + "AB|\n12",
       Head(5000, 5000, 4, "07") + "5000:1 \"AB|\" 07\n", true},
      {"down clamps at the last line", Csi("4998;1H") + Csi("5B") + "X",
       Head(5000, 5000, 2, "07") + "5000:1 \"X\" 07\n"},
  });
}

// A stream that crosses every state: text, sequences with parameters,
// pipe codes and broken ones, line ends inside both, tabs and the wrap.
const std::string Mixed = "AB|1" + Csi("1;3") + "1m|12C\tD\r\n|" + "\n2" + "0E" + Csi("5;41m") +
                          "F|CL" + Csi("2;7") + "8H" + "GHIJ|" + Csi("s") + Csi("10B") + "K" +
                          Csi("u") + "||0" + "\r5L" + Csi("K") + "\x1B" "x" + "M";

// Tries every split from 0 through the full size, including an empty first or second part. Feed
// with 1 then hands the input over a byte at a time. Each result must equal the whole feed.
TEST(AnsiLoader, ShouldGiveTheSameBufferWhereverTheInputIsSplit) {
  const TFed Whole = Feed(Mixed);
  for (std::size_t Split = 0; Split <= Mixed.size(); ++Split) {
    EXPECT_TRUE(SameResult(FeedSplit(Mixed, Split), Whole)) << "split at " << Split;
  }
  EXPECT_TRUE(SameResult(Feed(Mixed, 1), Whole)) << "byte by byte";
}

TEST(AnsiLoader, ShouldGiveTheSameBufferWhereverACaseIsSplit) {
  // The table cases above, each cut at every offset.
  const std::vector<std::string> Inputs = {
      "|\n12X", "|1\r\n2X", "||12X", "|1|12X", "A|", "|1", "A|\x1A" "12", "AB|\r\nCD", "AB|1\r\nCD",
      "AB|\r\n|12C", Csi("0;5;41m") + "X",
      Csi("300;5H") + Csi("s") + Csi("1;1H") + Csi("u") + "X", Csi("3\n1m") + "A", "\x1B" "xA",
      Csi("5\x1B") + "[1mA", "|" + Csi("1m") + "X",
  };
  // Each short input isolates one pending state, such as a "|" awaiting digits or a line end
  // inside a sequence. A split mismatch therefore points at the state that lost data across calls.
  for (const std::string& Input : Inputs) {
    const TFed Whole = Feed(Input);
    for (std::size_t Split = 0; Split <= Input.size(); ++Split) {
      EXPECT_TRUE(SameResult(FeedSplit(Input, Split), Whole))
          << "input " << Escaped(Input) << " split at " << Split;
    }
  }
}

// Clear empties the cells and sends the cursor home, but the position saved by "s" survives it, so
// a later "u" returns to 7:9. FeedBuffer takes a pointer and a 16-bit length.
TEST(AnsiLoader, ShouldKeepTheSavedCursorAcrossClear) {
  TFed Fed = Feed(Csi("7;9H") + Csi("s"));
  Fed.Ansi->Clear();
  const std::string Restore = Csi("u");
  Fed.Ansi->FeedBuffer(Restore.data(), static_cast<uint16_t>(Restore.size()));
  EXPECT_EQ(Trace(*Fed.Ansi), Head(1, 7, 9, "07"));
}

// TakeNumber reads the leading decimal digits, saturating at 2147483647, and removes them plus one
// following character from the view. Text without a leading digit, such as ";5" or "?25", yields 0
// and loses only its first character. Empty text yields 0 and stays empty.
TEST(AnsiLoader, ShouldTakeNumbersOffTheParameterText) {
  struct TNumberCase {
    std::string_view Text;
    int32_t Number;
    std::string_view Rest;
  };
  const TNumberCase Cases[] = {
      {"12", 12, ""},
      {"5;10", 5, "10"},
      {";5", 0, "5"},
      {"?25", 0, "25"},  // a "?"-led parameter gives 0
      {"7?", 7, ""},
      {"2147483647", 2147483647, ""},
      {"2147483648;1", 2147483647, "1"},  // beyond the int32 range: the largest
      {"99999999999999999999999", 2147483647, ""},
      {"", 0, ""},
  };
  for (const TNumberCase& C : Cases) {
    std::string_view Text = C.Text;
    EXPECT_EQ(TMsgBaseAnsi::TakeNumber(Text), C.Number) << "text \"" << C.Text << "\"";
    EXPECT_EQ(Text, C.Rest) << "text \"" << C.Text << "\"";
  }
}

// A new loader keeps the owner pointer as given, traces as an empty buffer, and holds zero for
// both its saved column and its saved line.
TEST(AnsiLoader, ShouldKeepTheOwnerAndStartEmpty) {
  int Owner = 0;
  auto Ansi = std::make_unique<TMsgBaseAnsi>(&Owner, 0);
  EXPECT_EQ(Ansi->Owner, &Owner);
  EXPECT_EQ(Trace(*Ansi), Head(1, 1, 1, "07"));
  EXPECT_EQ(Ansi->SavedCol, 0);
  EXPECT_EQ(Ansi->SavedLine, 0);
}

}  // namespace
