/*
 * Tests the four export writers on small console images: ANSI with colour escapes, pipe colour
 * codes, 79-column plain text, and a Pascal source array. Before each test a fake preparation
 * question is installed. It records which list each writer asks about and hands back the answers
 * queued in Answers. ResetWriters runs around every test so settings such as SaveToCursor do not
 * leak between tests. Files go to a per-test temporary directory and are compared through Escaped,
 * so failures show control bytes.
 */
#include "zBlock_Writers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFiles.h"
#include "ansi_trace.h"
#include "test_images.h"

using namespace zBlock;
using namespace test_images;
using namespace TestFiles;
using ansi_trace::Escaped;
using m_Types::TConsoleImageRec;

namespace {

// A CSI escape: Esc and '[' followed by Rest, e.g. Esc("2J").
std::string Esc(const std::string& Rest) { return "\x1B[" + Rest; }

// What the first cell of a stream in attribute 7 writes.
const std::string Grey = Esc("0;37m") + Esc("40m") + Esc("40m");

// The fake preparation question: records which lists were asked and
// answers with the next of Answers.
std::vector<TPreparationList> Asked;
std::vector<uint8_t> Answers;

// The queue is consumed from the front, one answer per question. When it is empty the fake answers
// 0, which the writers treat like Esc.
uint8_t FakeQuestion(TPreparationList List) {
  Asked.push_back(List);
  if (Answers.empty()) return 0;
  const uint8_t Answer = Answers.front();
  Answers.erase(Answers.begin());
  return Answer;
}

class Writers : public ::testing::Test {
 protected:
  // The fake is installed after ResetWriters so it is in place for every test; a test wanting no
  // question at all replaces it with nullptr.
  void SetUp() override {
    ResetWriters();
    Asked.clear();
    Answers.clear();
    SetPrepareQuestion(FakeQuestion);
  }
  void TearDown() override { ResetWriters(); }

  // With AskPreparation, ExportAnsi asks the Ansi list before writing; the file is read back whole
  // and escaped for the comparison.
  std::string Ansi(const TConsoleImageRec& Image, bool AskPreparation = false) {
    EXPECT_TRUE(ExportAnsi(Tmp / "out.ans", Image, AskPreparation));
    return Escaped(ReadAll(Tmp / "out.ans"));
  }
  std::string Pipe(const TConsoleImageRec& Image) {
    EXPECT_TRUE(ExportPipe(Tmp / "out.mys", Image));
    return Escaped(ReadAll(Tmp / "out.mys"));
  }
  std::string Text(const TConsoleImageRec& Image) {
    EXPECT_TRUE(ExportText(Tmp / "out.asc", Image));
    return Escaped(ReadAll(Tmp / "out.asc"));
  }

  TestDir Tmp;
};

// An image whose row 1 holds Text in attribute 7 and whose other rows are empty.
TConsoleImageRec OneRow(const std::string& Text) {
  TConsoleImageRec Image = Empty();
  Put(Image, 1, 1, 7, Text);
  return Image;
}

// Only rows up to the last used one are written, each as wide as the window. Empty cells are
// written as blanks in attribute 0, that is 0;30m on 40m. A full-width row gets no line end. The
// SGR codes follow the attribute: 0x1F is 1;37m on 44m and 0x4E is 1;33m on 41m.
TEST_F(Writers, ShouldWriteTheAnsiFormOfSmallImages) {
  const std::string Spaces(80, ' ');
  TConsoleImageRec TwoColours = Empty();
  Put(TwoColours, 1, 1, 0x1F, "Hi");
  Put(TwoColours, 3, 1, 0x17, std::string(78, '-'));
  Put(TwoColours, 1, 2, 0x4E, "x");

  TConsoleImageRec ShortRows = Blank();
  ShortRows.X1 = 77;  // a window from column 77: rows of 4 cells
  TConsoleImageRec WildWindow = OneRow(std::string(80, 'w'));
  WildWindow.X1 = 0;  // no column: taken as 1

  // Row 25 is used while rows 1-24 are empty, so 24 * 80 blanks in attribute 0 come before "end".
  TConsoleImageRec Last = Empty();
  Put(Last, 1, 25, 7, "end");

  const struct {
    const char* Why;
    TConsoleImageRec Image;
    std::string File;
  } Cases[] = {
      {"rows 2-25 empty: one row, its empty cells as blanks, no line end", OneRow("Hi"),
       Grey + "Hi" + Esc("0;30m") + Esc("40m") + std::string(78, ' ')},
      {"an empty image: one row of blanks that still writes its colours", Empty(),
       Esc("0;30m") + Esc("40m") + Esc("40m") + Spaces},
      {"full rows run on without line ends", TwoColours,
       Esc("1;37m") + Esc("44m") + "Hi" + Esc("0;37m") + Esc("44m") + std::string(78, '-') +
           Esc("1;33m") + Esc("41m") + "x" + Esc("0;30m") + Esc("40m") + Esc("40m") + std::string(79, ' ')},
      {"a blank image: 2000 blanks", Blank(), Grey + std::string(2000, ' ')},
      {"rows shorter than the screen end with a line end, the last excepted", ShortRows,
       Grey + "    " + [] {
         std::string Rows;
         for (int Row = 2; Row <= 25; ++Row) Rows += "\r\n    ";
         return Rows;
       }()},
      {"the window byte is kept to the screen", WildWindow, Grey + std::string(80, 'w')},
      {"the last used row is 25: it ends the file", Last,
       Esc("0;30m") + Esc("40m") + Esc("40m") + std::string(24 * 80, ' ') + Esc("0;37m") + Esc("40m") +
           "end" + Esc("0;30m") + Esc("40m") + std::string(77, ' ')},
  };
  for (const auto& C : Cases) EXPECT_EQ(Ansi(C.Image), Escaped(C.File)) << C.Why;
  EXPECT_TRUE(Asked.empty()) << "no preparation asked without AskPreparation";
}

TEST_F(Writers, ShouldWriteTheChosenAnsiPreparation) {
  // Answer 2 writes a clear-screen escape before the picture, and 3 a cursor-home escape after it;
  // 1 and 0 write the picture alone.
  const TConsoleImageRec Image = OneRow(std::string(80, 'a'));
  const std::string Row = Grey + std::string(80, 'a');
  const struct {
    uint8_t Answer;
    std::string File;
  } Cases[] = {
      {1, Row},                          // None
      {2, Esc("2J") + Row},              // Clear Screen
      {3, Row + Esc("1;1H")},            // Home
      {0, Row},                          // Esc still writes the file
  };
  for (const auto& C : Cases) {
    Asked.clear();
    Answers = {C.Answer};
    EXPECT_EQ(Ansi(Image, true), Escaped(C.File)) << "answer " << int(C.Answer);
    EXPECT_EQ(Asked, std::vector<TPreparationList>{TPreparationList::Ansi});
  }
}

// With an empty name, ExportAnsi (asked to prepare) and ExportPipe still ask their question. Then
// each writer returns true without making any file, and ExportText and ExportPascalImage ask
// nothing.
TEST_F(Writers, ShouldAskBeforeLookingAtTheName) {
  const TConsoleImageRec Image = Blank();
  EXPECT_TRUE(ExportAnsi("", Image, true));
  EXPECT_TRUE(ExportPipe("", Image));
  EXPECT_TRUE(ExportText("", Image));
  EXPECT_TRUE(ExportPascalImage("", Image));
  EXPECT_EQ(Asked, (std::vector<TPreparationList>{TPreparationList::Ansi, TPreparationList::Pipe}));
  EXPECT_EQ(Tmp.Listing(), "");
}

TEST_F(Writers, ShouldAnswerEveryQuestionWithEscWhenNoneIsInstalled) {
  // With no question installed, every writer acts as if Esc was answered and adds no preparation.
  SetPrepareQuestion(nullptr);
  EXPECT_EQ(Ansi(OneRow(std::string(80, 'a')), true), Escaped(Grey + std::string(80, 'a')));
  EXPECT_EQ(Pipe(OneRow(std::string(80, 'a'))), Escaped("|07|16" + std::string(80, 'a')));
}

TEST_F(Writers, ShouldStopAtTheEditingCursorRow) {
  TConsoleImageRec Image = Empty();
  for (int Row = 1; Row <= 25; ++Row) Put(Image, 1, Row, 7, std::string(79, char('A' + Row - 1)));
  // Count rows of Cols copies of each row's letter, joined by CR LF as the text writer ends its
  // rows.
  auto Rows = [](int Count, int Cols) {
    std::string Out;
    for (int Row = 1; Row <= Count; ++Row) {
      if (Row > 1) Out += "\r\n";
      Out += std::string(Cols, char('A' + Row - 1));
    }
    return Out;
  };
  const struct {
    bool On;
    uint8_t Row;
    int Rows;
  } Cases[] = {
      {true, 10, 10}, {true, 1, 1}, {true, 25, 25},
      {true, 0, 1},    // kept to the picture's rows
      {true, 200, 25},
      {false, 10, 25},
  };
  // With SaveToCursor on, SaveToCursorRow is kept to 1-25, so 0 gives 1 and 200 gives 25; with it
  // off, the last used row, 25, decides.
  for (const auto& C : Cases) {
    SaveToCursor = C.On;
    SaveToCursorRow = C.Row;
    EXPECT_EQ(int(RowsToWrite(Image)), C.Rows);
    // Text keeps 79 columns: the same rows with their line ends.
    EXPECT_EQ(Text(Image), Escaped(Rows(C.Rows, 79))) << "cursor row " << int(C.Row);
  }
  SaveToCursor = true;
  SaveToCursorRow = 2;
  // Each row writes 80 cells (the 80th empty), so no line end follows it.
  EXPECT_EQ(Ansi(Image), Escaped(Grey + std::string(79, 'A') + Esc("0;30m") + Esc("40m") + " " +
                                 Esc("0;37m") + Esc("40m") + std::string(79, 'B') + Esc("0;30m") +
                                 Esc("40m") + " "));
  // |07 and |16 set foreground 7 and background 0. A code is written only for the half of the
  // attribute that changes, so the empty 80th cell adds just |00 and the next row just |07.
  EXPECT_EQ(Pipe(Image), Escaped("|07|16" + std::string(79, 'A') + "|00 |07" + std::string(79, 'B') + "|00 "));
}

TEST_F(Writers, ShouldWriteThePipeForm) {
  TConsoleImageRec Image = Empty();
  Put(Image, 1, 1, 0x1F, "|5");
  Put(Image, 3, 1, 0x9F, std::string(78, 'x'));
  // 0x1F writes |15|17, foreground 15 and background 16 + 1. The switch to 0x9F keeps foreground
  // 15 and writes only |25, that is 16 + 9. A '|' in the text goes out unchanged.
  const std::string Row = "|15|17|5|25" + std::string(78, 'x');
  const struct {
    uint8_t Answer;
    std::string File;
  } Cases[] = {
      {1, "|CL" + Row},
      {2, "|PO" + Row},
      {3, "|CL|PO" + Row},
      {4, Row + "|[X01|[Y01"},
      {5, Row},
      {0, Row},
  };
  // Answers 1 and 2 put |CL or |PO before the picture and 3 puts both. Answer 4 puts |[X01|[Y01
  // after it, and 5 and 0 add nothing.
  for (const auto& C : Cases) {
    Asked.clear();
    Answers = {C.Answer};
    EXPECT_EQ(Pipe(Image), Escaped(C.File)) << "answer " << int(C.Answer);
    EXPECT_EQ(Asked, std::vector<TPreparationList>{TPreparationList::Pipe});
  }
}

TEST_F(Writers, ShouldWriteThePlainTextForm) {
  TConsoleImageRec Image = Empty();
  Put(Image, 1, 1, 0x1F, std::string(80, 'x'));
  Put(Image, 2, 2, 0x4E, "mid");
  // The 80th 'x' is dropped, each written row is padded with blanks to 79, and even an empty image
  // gives one row.
  EXPECT_EQ(Text(Image), Escaped(std::string(79, 'x') + "\r\n mid" + std::string(75, ' ')))
      << "79 columns, empty cells as blanks, no colours";
  EXPECT_EQ(Text(Empty()), Escaped(std::string(79, ' ')));
}

TEST_F(Writers, ShouldWriteThePascalScreenImage) {
  TConsoleImageRec Image = Blank();
  Put(Image, 1, 1, 0x1F, "'");
  Put(Image, 2, 1, 0, std::string(1, '\0'));
  Put(Image, 3, 1, 200, "A");
  Put(Image, 80, 25, 0x4E, "z");
  // Each cell takes ten bytes: the character between quotes and " ,", then '#' and the attribute
  // padded to three places, then a comma. Six cells fill a line, and the last cell ends with " );"
  // instead. A zero character is written as a blank.
  ASSERT_TRUE(ExportPascalImage(Tmp / "out.pas", Image));
  const std::string File = ReadAll(Tmp / "out.pas");
  const std::string Head =
      "{ TheDraw Pascal Screen Image. }\n"
      "IMAGEDATA_WIDTH=80;\n"
      "IMAGEDATA_DEPTH=25;\n"
      "IMAGEDATA_LENGTH=4000;\n"
      "IMAGEDATA : array [1..4000] of Char = (\n";
  const std::string Blank7 = "' ' ,#7  ,";
  const std::string FirstLine = "''' ,#31 ,' ' ,#0  ,'A' ,#200," + Blank7 + Blank7 + Blank7 + "\n";
  ASSERT_EQ(File.substr(0, Head.size() + FirstLine.size()), Head + FirstLine);
  const std::string Tail = Blank7 + "\n' ' ,#7  ,'z' ,#78 );\n";
  ASSERT_GE(File.size(), Tail.size());
  EXPECT_EQ(File.substr(File.size() - Tail.size()), Tail);
  // 333 lines of six cells, then one of two.
  int Lines = 0;
  for (char Ch : File.substr(Head.size())) Lines += Ch == '\n';
  EXPECT_EQ(Lines, 334);
  EXPECT_EQ(File.size(), Head.size() + 2000 * 10 + 1 + 334) << "10 bytes a cell, the last 11";
}

TEST_F(Writers, ShouldReportAFileThatCannotBeWritten) {
  // A path under a plain file cannot be created, so every writer returns false and that file keeps
  // its old bytes.
  const std::string Name = Tmp.Write("plain", "old");
  const TConsoleImageRec Image = Blank();
  EXPECT_FALSE(ExportAnsi(Name + "/out.ans", Image, false));
  EXPECT_FALSE(ExportPipe(Name + "/out.mys", Image));
  EXPECT_FALSE(ExportText(Name + "/out.asc", Image));
  EXPECT_FALSE(ExportPascalImage(Name + "/out.pas", Image));
  EXPECT_EQ(ReadAll(Name), "old");
}

}  // namespace
