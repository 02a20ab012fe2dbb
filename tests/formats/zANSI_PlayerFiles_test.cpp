#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>
#include <string>

#include "TestFiles.h"
#include "ansi_trace.h"
#include "zANSI_Player.h"
#include "zANSI_TestScreen.h"
#include "zConsole.h"

using namespace zANSI;

namespace {

// A file played from (1, 1): where the cursor ends, and the text of row
// RowY from column RowX.
struct TFileCase {
  const char* Name;
  std::string Bytes;
  uint8_t X, Y;
  uint8_t RowY, RowX;
  std::string Row;
};

class PlayerFileTest : public AnsiScreenTest {
 protected:
  void ExpectPlayed(const TFileCase& Case) {
    SCOPED_TRACE(Case.Name);
    InitializeAnsi();
    zConsole::ClearScreen();
    ShowAnsiFile(Dir.Write("played.ans", Case.Bytes));
    EXPECT_EQ(zConsole::WhereX(), Case.X);
    EXPECT_EQ(zConsole::WhereY(), Case.Y);
    EXPECT_EQ(ConsoleRig::RowText(Case.RowX, Case.RowY, static_cast<int>(Case.Row.size())), Case.Row);
  }

  TestFiles::TestDir Dir;
};

std::string Repeat(const std::string& S, int Count) {
  std::string Text;
  for (int I = 0; I < Count; ++I) Text += S;
  return Text;
}

TEST_F(PlayerFileTest, EveryLineEndButTheLastIsANewLine) {
  const TFileCase Cases[] = {
      {"CR LF", "A\r\nB", 2, 2, 2, 1, "B "},
      {"LF alone, no staircase", "A\nB", 2, 2, 2, 1, "B "},
      {"CR alone", "A\rB", 2, 2, 2, 1, "B "},
      {"a line end last", "A\r\nB\r\n", 2, 2, 2, 1, "B "},
      {"an empty line", "A\r\n\r\nB", 2, 3, 3, 1, "B "},
      {"only a line end", "\r\n", 1, 1, 1, 1, "  "},
      {"empty", "", 1, 1, 1, 1, "  "},
      // CR the last byte of a 4096-byte block, LF the first of the next:
      // one line end.
      {"CR LF across blocks", Repeat("\x1B[m", 1365) + "\r\nB", 2, 2, 2, 1, "B "},
  };
  for (const TFileCase& Case : Cases) ExpectPlayed(Case);
}

TEST_F(PlayerFileTest, LongLinesAndFilesWithoutALineEndPlayWhole) {
  const TFileCase Cases[] = {
      {"no line end", "A\x1B[10;10HB", 11, 10, 10, 9, " B "},
      // A line far longer than 255 characters, with a sequence split where
      // the line is handed on in pieces.
      {"a long line", std::string(4095, ' ') + "\x1B[5;7HQ", 8, 5, 5, 6, " Q "},
      {"a longer line", std::string(20000, ' ') + "\x1B[1;31mZ", 2, 25, 25, 1, "Z"},
  };
  for (const TFileCase& Case : Cases) ExpectPlayed(Case);
}

// A SAUCE record (and a comment block before it), with or without the
// byte 26 that Export writes before it, is no part of the picture.
TEST_F(PlayerFileTest, TheSauceDataIsNotPlayed) {
  std::string Record(128, '\0');
  Record.replace(0, 12, "SAUCE00Title");
  std::string Counted = Record;
  Counted[104] = 1;  // one comment line
  const TFileCase Cases[] = {
      {"a record after the art", "AB\r\nCD" + Record, 3, 2, 2, 1, "CD "},
      {"a comment block and its record", "AB" + ("COMNT" + std::string(64, 'c')) + Counted, 3, 1, 1, 1,
       "AB "},
      {"byte 26 and a record, as Export writes them", "HELLO\x1A" + Record, 6, 1, 1, 1, "HELLO "},
      {"byte 26 before a comment block", "AB\x1A" + ("COMNT" + std::string(64, 'c')) + Counted, 3, 1,
       1, 1, "AB "},
      // Cut before the record, the art's own line end is its last byte.
      {"a line end before the record", "AB\r\n" + Record, 3, 1, 2, 1, "  "},
  };
  for (const TFileCase& Case : Cases) ExpectPlayed(Case);
}

TEST_F(PlayerFileTest, AFileThatCannotBeOpenedShowsNothing) {
  const std::string Fifo = Dir / "fifo";
  ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
  const std::string Names[] = {Dir / "missing.ans", Dir.Write("file", "x") + "/below.ans", Dir / "", Fifo};
  for (const std::string& Name : Names) {
    SCOPED_TRACE(Name);
    Rig.Stream();
    // A FIFO must not make the player wait for a writer.
    EXPECT_EQ(TestFiles::RunInChild([&] {
                ShowAnsiFile(Name);
                AnimateAnsiFile(Name, 0);
                return 0;
              }),
              0);
    ShowAnsiFile(Name);
    EXPECT_EQ(Rig.Stream(), "");
  }
}

TEST_F(PlayerFileTest, HostileBytesPlayWithoutSequencesReachingTheTerminal) {
  std::mt19937 Random(1234);
  std::string Bytes(100000, '\0');
  for (char& B : Bytes) B = static_cast<char>(Random() & 0xFF);
  // Escapes and brackets often, so that many sequences open.
  for (std::size_t I = 0; I + 1 < Bytes.size(); I += 37) Bytes.replace(I, 2, "\x1B[");
  ShowAnsiFile(Dir.Write("random.ans", Bytes));
  EXPECT_LE(AnsiParamText.size(), MaxAnsiParamText);
  EXPECT_EQ(ForeignSequence(Rig.Stream()), "");

  InitializeAnsi();
  Start(5, 9, 7);
  ShowAnsiFile(Dir.Write("digits.ans", "\x1B[" + std::string(100000, '4') + "AQ"));
  EXPECT_LE(AnsiParamText.capacity(), 2 * MaxAnsiParamText);
  EXPECT_EQ(ConsoleRig::RowText(5, 1, 1), "Q") << "so many digits count as the largest number";
  EXPECT_EQ(ForeignSequence(Rig.Stream()), "");
}

TEST_F(PlayerFileTest, AnimateAnsiFileReadsAKeyAfterEachWholeLine) {
  // Esc after the first line, which is handed on in several pieces: the
  // whole of it is shown, and nothing after it.
  const std::string Long = Repeat("\x1B[m", 3000) + "\x1B[20;1HEND";
  // A control byte after Esc tells it is no sequence.
  Rig.Type("\x1B\r");
  AnimateAnsiFile(Dir.Write("anim.ans", Long + "\r\nnext"), 0);
  EXPECT_EQ(ConsoleRig::RowText(1, 20, 3), "END");
  EXPECT_EQ(ConsoleRig::RowText(1, 21, 4), "    ");
}

TEST_F(PlayerFileTest, AnimateAnsiFileGoesOnPastOtherKeys) {
  // Up arrives as 0 and a scan code, read together.
  Rig.Type("x+\x1B[A-");
  AnimateAnsiFile(Dir.Write("anim.ans", "1\r\n2\r\n3\r\n4"), 0);
  EXPECT_EQ(ConsoleRig::RowText(1, 1, 1) + ConsoleRig::RowText(1, 4, 1), "14");
  EXPECT_FALSE(zConsole::KeyPressed());
}

}  // namespace
