/*
 * Tests the ANSI loaders. LoadAnsiToImage and LoadAnsiWithSauce read a file into a
 * TConsoleImageRec, and CopyBufferLines copies lines from an interpreted buffer into rows. The
 * ANSI and pipe-code writers are checked by loading their output back. LoadAnsiToImage must start
 * from an empty image, fill at most 25 rows, never take a SAUCE record or comment block for text,
 * and reset the cursor and window bytes; LoadAnsiWithSauce keeps those bytes and returns the
 * record. A failed load must leave the image as it was. Writer notices reach a shared vector
 * through a callback, and each test clears it before a write.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "TestFiles.h"
#include "ansi_trace.h"
#include "quiltrix_ansiloader.h"
#include "test_images.h"
#include "zANSI_Sauce.h"
#include "zBlock_Loaders.h"
#include "zBlock_Writers.h"
#include "zConsole_Rig.h"

using namespace zBlock;
using namespace test_images;
using namespace TestFiles;
using m_Types::CellAt;
using m_Types::TConsoleImageRec;
using ansi_trace::Escaped;

namespace {

// Builds the record as raw bytes: a zeroed RecSauceInfo with only the ID, the title and the
// comment count set, so the string is sizeof(RecSauceInfo) long, which a later test equates with
// 128 NULs.
std::string SauceBytes(const char* Title, uint8_t Comments = 0) {
  zANSI::RecSauceInfo Rec{};
  std::memcpy(Rec.ID, "SAUCE00", 7);
  std::memcpy(Rec.Title, Title, std::strlen(Title));
  Rec.Comments = Comments;
  return std::string(reinterpret_cast<const char*>(&Rec), sizeof Rec);
}

std::string Repeated(const std::string& S, int Count) {
  std::string Out;
  for (int I = 0; I < Count; ++I) Out += S;
  return Out;
}

// A SAUCE comment block: the "COMNT" marker, then 64 bytes per comment line, all 'c' here. The
// cases below pair CommentBlock(1) with a record whose comment count is 1.
std::string CommentBlock(int Lines) { return "COMNT" + std::string(64 * Lines, 'c'); }

// The image a loader makes of these lines: each line's text in attribute 7
// on a row of empty cells, the rows after the last line empty too.
TConsoleImageRec Loaded(const std::vector<std::string>& Lines) {
  TConsoleImageRec Image = Empty();
  for (std::size_t I = 0; I < Lines.size() && I < 25; ++I) Put(Image, 1, static_cast<int>(I) + 1, 7, Lines[I]);
  return Image;
}

// The first cell where two images differ, or "" when rows 1-25 agree.
std::string FirstDifference(const TConsoleImageRec& Got, const TConsoleImageRec& Want) {
  for (int Y = 1; Y <= 25; ++Y) {
    for (int X = 1; X <= 80; ++X) {
      const m_Types::TCharInfo& G = CellAt(Got.Data, X, Y);
      const m_Types::TCharInfo& W = CellAt(Want.Data, X, Y);
      if (G.Attr != W.Attr || G.Ch != W.Ch) {
        // Characters are printed as unsigned numbers, so control and high bytes stay readable in
        // the message.
        return "cell " + std::to_string(X) + "," + std::to_string(Y) + ": got " + std::to_string(G.Attr) +
               "/" + std::to_string(static_cast<unsigned char>(G.Ch)) + ", want " + std::to_string(W.Attr) +
               "/" + std::to_string(static_cast<unsigned char>(W.Ch));
      }
    }
  }
  return "";
}

class AnsiLoad : public ::testing::Test {
 protected:
  // TearDown runs even after a failed assertion, so ResetWriters is called on both sides of every
  // test in this fixture.
  void SetUp() override { ResetWriters(); }
  void TearDown() override { ResetWriters(); }

  ConsoleRig Rig;
  TestDir Tmp;
};

TEST_F(AnsiLoad, ShouldPutTheFirst25LinesIntoAnEmptyImage) {
  std::string Forty;
  std::vector<std::string> FortyLines;
  for (int I = 1; I <= 40; ++I) {
    FortyLines.push_back("line " + std::to_string(I));
    Forty += FortyLines.back() + "\r\n";
  }
  // In the read-block case, 1360 three-byte resets plus "art\r\n" put the record at bytes 4085 to
  // 4212. In the last case the trailing "!" makes the record plain text: its 128 bytes run past
  // column 80, so row 2 holds the first 80 and row 3 the other 48 followed by the "!".
  const struct {
    const char* Why;
    std::string File;
    TConsoleImageRec Image;
  } Cases[] = {
      {"an empty file still has one line of empty cells", "", Loaded({""})},
      {"three lines leave rows 4-25 empty", "one\r\ntwo\r\nthree\r\n", Loaded({"one", "two", "three"})},
      {"forty lines: the first 25", Forty, Loaded(FortyLines)},
      {"a SAUCE record after byte 26 is not read", "art\r\n\x1A" + SauceBytes("title"), Loaded({"art"})},
      {"one without byte 26 is not read either", "art\r\nmore\r\n" + SauceBytes("title"),
       Loaded({"art", "more"})},
      {"nor is a comment block before it",
       "art\r\nmore" + CommentBlock(1) + SauceBytes("title", 1), Loaded({"art", "more"})},
      {"art longer than a read block stops at the record, which crosses into the next block",
       Repeated("\x1B[m", 1360) + "art\r\n" + SauceBytes("title"), Loaded({"art"})},
      {"a record that is not the file's end is text", "art\r\n" + SauceBytes("title") + "!",
       Loaded({"art", SauceBytes("title").substr(0, 80), SauceBytes("title").substr(80) + "!"})},
  };
  for (const auto& C : Cases) {
    // Every case writes the same name, replacing the previous case's file.
    const std::string Name = Tmp.Write("art.ans", C.File);
    TConsoleImageRec Image = Blank();  // a drawn picture: nothing of it stays
    // "old" in 0x1F on row 25 must be gone after the load, since every case expects row 25 empty.
    Put(Image, 1, 25, 0x1F, "old");
    ASSERT_TRUE(LoadAnsiToImage(Name, Image)) << C.Why;
    EXPECT_EQ(FirstDifference(Image, C.Image), "") << C.Why;
    // The seven bytes after the 8000 cell bytes are the cursor X, Y and attribute, then the window
    // X1, X2, Y1, Y2, as the layer test lays them out. A plain load sets them to a fresh screen's
    // whatever they held.
    EXPECT_EQ(std::memcmp(reinterpret_cast<const uint8_t*>(&Image) + 8000, "\x01\x01\x07\x01\x50\x01\x19", 7),
              0)
        << C.Why << ": the cursor and window of a fresh screen";
  }
}

TEST_F(AnsiLoad, ShouldSetTheConsoleAttributeBeforeAnything) {
  // The console attribute is moved away from 7 first, so the check below shows the load reset it
  // even though the file is missing.
  zConsole::SetTextAttr(0x1F);
  Rig.Stream();
  TConsoleImageRec Image = Blank();
  EXPECT_FALSE(LoadAnsiToImage(Tmp / "missing.ans", Image));
  EXPECT_EQ(zConsole::GetTextAttr(), 7);
  EXPECT_TRUE(SameImage(Image, Blank())) << "a missing file leaves the image";
  // Moved again so the second loader is checked on its own.
  zConsole::SetTextAttr(0x1F);
  zANSI::RecSauceInfo Sauce{};
  EXPECT_FALSE(LoadAnsiWithSauce(Tmp / "missing.ans", Image, Sauce));
  EXPECT_EQ(zConsole::GetTextAttr(), 7);
}

TEST_F(AnsiLoad, ShouldRefuseWhatCannotBeRead) {
  Tmp.Write("plain", "x");
  // Three names that are no readable regular file: a directory, a path whose middle part is a
  // regular file, and a FIFO, which under POSIX blocks an open for reading until a writer appears.
  mkdir((Tmp / "dir.ans").c_str(), 0755);
  ASSERT_EQ(mkfifo((Tmp / "fifo.ans").c_str(), 0644), 0);
  for (const std::string& Name : {Tmp / "dir.ans", Tmp / "plain/x.ans", Tmp / "fifo.ans"}) {
    // In a child, so that a read that blocks fails the test.
    const int Code = RunInChild([&] {
      TConsoleImageRec Image = Empty();
      zANSI::RecSauceInfo Sauce{};
      // Exit codes: 1 means a loader claimed success, 2 that the image was changed, and
      // ChildTimedOut that a call blocked past the limit.
      if (LoadAnsiToImage(Name, Image) || LoadAnsiWithSauce(Name, Image, Sauce)) return 1;
      return SameImage(Image, Empty()) ? 0 : 2;
    }, 5000);
    EXPECT_EQ(Code, 0) << Name << (Code == ChildTimedOut ? ": blocked" : "");
  }
}

TEST_F(AnsiLoad, ShouldReadAPictureItMayNotWrite) {
  const std::string Name = Tmp.Write("locked.ans", "read only");
  ASSERT_EQ(chmod(Name.c_str(), 0444), 0);
  const int Code = RunInChild([&] {
    // A process running as root ignores mode bits, so the child gives up its rights first; 2
    // reports that it could not.
    if (!DropToNobody()) return 2;
    TConsoleImageRec Image = Empty();
    if (!LoadAnsiToImage(Name, Image)) return 1;
    return FirstDifference(Image, Loaded({"read only"})).empty() ? 0 : 3;
  });
  EXPECT_EQ(Code, 0);
}

TEST_F(AnsiLoad, ShouldLoadAllRowsAndTheRecordWithSauce) {
  // The record follows byte 26 and ends the file, so LoadAnsiWithSauce returns it.
  const std::string Name = Tmp.Write("art.ans", "two\r\nlines\x1A" + SauceBytes("The title"));
  // A stray file with the .tmp suffix must survive the load untouched.
  Tmp.Write("art.ans.tmp", "left behind");
  TConsoleImageRec Image = Blank();
  // The cursor and window bytes differ from a blank's, so the check below can tell kept from
  // reset.
  Image.CursorX = 40;
  Image.X2 = 33;  // kept as it is
  const TConsoleImageRec Before = Image;
  zANSI::RecSauceInfo Sauce{};
  ASSERT_TRUE(LoadAnsiWithSauce(Name, Image, Sauce));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&Sauce), sizeof Sauce), SauceBytes("The title"));
  // Want keeps Before's trailer with every cell cleared, then gets the two lines in attribute 7.
  TConsoleImageRec Want = Before;
  for (int Y = 1; Y <= 25; ++Y)
    for (int X = 1; X <= 80; ++X) CellAt(Want.Data, X, Y) = {0, 0};  // past the file: empty cells
  Put(Want, 1, 1, 7, "two");
  Put(Want, 1, 2, 7, "lines");
  EXPECT_EQ(FirstDifference(Image, Want), "");
  EXPECT_EQ(std::memcmp(reinterpret_cast<const uint8_t*>(&Image) + 8000,
                        reinterpret_cast<const uint8_t*>(&Before) + 8000, 7),
            0)
      << "the cursor and window bytes are kept";
  EXPECT_EQ(Tmp.Listing(), "art.ans art.ans.tmp ") << "the user's .tmp file stays";

  // Without a record, Sauce is all zeros.
  Tmp.Write("plain.ans", "no record here");
  // Filling the record with 'x' first shows that the loader zeroes it when no record is found,
  // rather than leaving it as given.
  std::memset(&Sauce, 'x', sizeof Sauce);
  ASSERT_TRUE(LoadAnsiWithSauce(Tmp / "plain.ans", Image, Sauce));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&Sauce), sizeof Sauce), std::string(128, '\0'));
}

TEST_F(AnsiLoad, ShouldCopyBufferLinesIntoImageRows) {
  std::string Text;
  // Lines "1" to "5000", with CRLF between them but none after the last, so the buffer holds
  // exactly 5000 lines.
  for (int Line = 1; Line <= 5000; ++Line) Text += std::to_string(Line) + (Line < 5000 ? "\r\n" : "");
  const ansi_trace::TFed Fed = ansi_trace::Feed(Text);
  ASSERT_EQ(Fed.Ansi->Lines, 5000);
  const struct {
    const char* Why;
    uint16_t FirstLine;
    uint8_t Rows;
    int FirstRow, LastRow;  // the rows that get lines, from FirstLine on
  } Cases[] = {
      {"a second chunk of 25", 26, 25, 1, 25},
      {"rows beyond 25 are not touched", 26, 30, 1, 25},
      {"the buffer ends at line 5000", 4990, 25, 1, 11},
      {"no line 0", 0, 25, 0, 0},
      {"no rows", 1, 0, 0, 0},
  };
  for (const auto& C : Cases) {
    TConsoleImageRec Image = Blank();
    CopyBufferLines(*Fed.Ansi, C.FirstLine, C.Rows, Image);
    for (int Row = 1; Row <= 25; ++Row) {
      const bool Copied = Row >= C.FirstRow && Row <= C.LastRow && C.FirstRow > 0;
      const std::string Number = std::to_string(C.FirstLine + Row - 1);
      std::string Want(80, ' ');
      // A copied row holds the line's digits, then NUL cells to column 80. A row not copied keeps
      // the blank's 80 spaces.
      if (Copied) Want = Number + std::string(80 - Number.size(), '\0');
      std::string Got;
      for (int X = 1; X <= 80; ++X) Got += CellAt(Image.Data, X, Row).Ch;
      EXPECT_EQ(Escaped(Got), Escaped(Want)) << C.Why << ", row " << Row;
    }
  }
}

// Random pictures with every attribute but blink and every character the
// readers take as text: 32-255 without "|", which starts a colour code.
TConsoleImageRec RandomImage(std::mt19937& Random) {
  // Attributes 0-127 leave out the blink bit 0x80. Characters are drawn from 223 values and then
  // shifted past "|".
  std::uniform_int_distribution<int> Attr(0, 127), Ch(32, 254);
  TConsoleImageRec Image = Blank();
  for (int Y = 1; Y <= 25; ++Y) {
    for (int X = 1; X <= 80; ++X) {
      int C = Ch(Random);
      // Example: a draw of 124 becomes 125 and 254 becomes 255, so 124 never appears and 255 can.
      if (C >= '|') ++C;  // 32-255 without "|"
      CellAt(Image.Data, X, Y) = {static_cast<uint8_t>(Attr(Random)), static_cast<char>(C)};
    }
  }
  return Image;
}

TEST_F(AnsiLoad, ShouldLoadWhatTheWritersWroteCellForCell) {
  // A fixed seed, so every run checks the same twenty pictures.
  std::mt19937 Random(20240601);
  for (int Round = 0; Round < 20; ++Round) {
    const TConsoleImageRec Image = RandomImage(Random);
    // The target starts as Empty(), so any cell the load missed would differ from the picture.
    TConsoleImageRec Read = Empty();
    ASSERT_TRUE(ExportAnsi(Tmp / "round.ans", Image, false));
    ASSERT_TRUE(LoadAnsiToImage(Tmp / "round.ans", Read));
    EXPECT_EQ(FirstDifference(Read, Image), "") << "ANSI, round " << Round;
    Read = Empty();
    ASSERT_TRUE(ExportPipe(Tmp / "round.mys", Image));
    ASSERT_TRUE(LoadAnsiToImage(Tmp / "round.mys", Read));
    EXPECT_EQ(FirstDifference(Read, Image), "") << "pipe codes, round " << Round;
  }
}

// The notices of the writers: per notice the count and the form.
using TNotices = std::vector<std::pair<uint32_t, TColourCodes>>;
// Shared by RecordNotice and the test that installs it, which clears it before each write it
// checks.
TNotices Notices;
void RecordNotice(uint32_t Cells, TColourCodes Codes) { Notices.emplace_back(Cells, Codes); }

// Characters 1-31 at their own columns of row 1, each in its own colour,
// blanks around them and ordinary text on row 2.
TConsoleImageRec ControlCharacters() {
  TConsoleImageRec Image = Empty();
  Put(Image, 1, 1, 7, std::string(80, ' '));
  Put(Image, 1, 2, 0x1E, "after the controls" + std::string(62, '.'));
  // Example: C=9 gives (9%7+1)*16 + 9 = 3*16 + 9 = 0x39, background 3 and foreground 9.
  // Backgrounds run 1-7 and are never 0, so a blank in the cell's colours stays distinct.
  for (int C = 1; C <= 31; ++C)
    CellAt(Image.Data, C, 1) = {static_cast<uint8_t>((C % 7 + 1) * 16 + C % 16), static_cast<char>(C)};
  return Image;
}

// A reader acts on tab, line feed, form feed, carriage return, 26 and ESC:
// the writers put a blank in the cell's own colours and say how many.
TEST_F(AnsiLoad, ShouldWriteCellsThatAReaderActsOnAsBlanksAndSaySo) {
  const TConsoleImageRec Image = ControlCharacters();
  TConsoleImageRec Want = Image;
  // Tab 9, line feed 10, form feed 12, carriage return 13, 26 and ESC 27 become blanks that keep
  // their attribute. Every other control character must come back as written.
  for (int C : {9, 10, 12, 13, 26, 27}) CellAt(Want.Data, C, 1).Ch = ' ';
  const struct {
    const char* Form;
    bool (*Write)(const std::string&, const TConsoleImageRec&);
    TColourCodes Codes;
  } Forms[] = {
      {"ANSI", [](const std::string& Name, const TConsoleImageRec& I) { return ExportAnsi(Name, I, false); },
       TColourCodes::Sgr},
      {"pipe codes", ExportPipe, TColourCodes::Pipe},
  };
  SetBlankedNotice(RecordNotice);
  for (const auto& F : Forms) {
    Notices.clear();
    ASSERT_TRUE(F.Write(Tmp / "controls.ans", Image)) << F.Form;
    // The writer reports once per file, giving the count of blanked cells and the colour-code
    // form.
    EXPECT_EQ(Notices, (TNotices{{6, F.Codes}})) << F.Form << ": one notice, after the file";
    TConsoleImageRec Read = Blank();
    ASSERT_TRUE(LoadAnsiToImage(Tmp / "controls.ans", Read)) << F.Form;
    EXPECT_EQ(FirstDifference(Read, Want), "") << F.Form;

    Notices.clear();
    // Writing Want, whose six cells already hold blanks, must give no notice.
    ASSERT_TRUE(F.Write(Tmp / "carried.ans", Want)) << F.Form;
    EXPECT_TRUE(Notices.empty()) << F.Form << ": every other character is carried";
  }

  // Plain text has no escape sequences and no tab stops of its own.
  Notices.clear();
  ASSERT_TRUE(ExportText(Tmp / "controls.asc", Image));
  // Only three cells are blanked here, 10, 13 and 26; tab, form feed and ESC are written as they
  // are.
  EXPECT_EQ(Notices, (TNotices{{3, TColourCodes::None}}));
  std::string Row1;
  // The expected text holds columns 1-79 of rows 1 and 2 and nothing of the empty rows below.
  for (int C = 1; C <= 79; ++C) Row1 += C == 10 || C == 13 || C == 26 ? ' ' : CellAt(Image.Data, C, 1).Ch;
  EXPECT_EQ(Escaped(ReadAll(Tmp / "controls.asc")),
            Escaped(Row1 + "\r\n" + "after the controls" + std::string(61, '.')));

  Notices.clear();
  // A path through the regular file controls.asc cannot be created.
  EXPECT_FALSE(ExportAnsi(Tmp / "controls.asc" + "/below.ans", Image, false));  // ENOTDIR
  EXPECT_TRUE(Notices.empty()) << "a file not written tells nothing but its failure";
}

uint16_t LinesOf(const std::string& Name) {
  // A fresh interpreter buffer, cleared before use, so Lines counts only this file's lines.
  auto Ansi = std::make_unique<quiltrix_ansiloader::TMsgBaseAnsi>(nullptr, 0);
  Ansi->Clear();
  // EXPECT rather than ASSERT, since gtest's ASSERT needs a function returning void; a failed read
  // still reports the name.
  EXPECT_TRUE(InterpretAnsiFile(Name, *Ansi)) << Name;
  return Ansi->Lines;
}

TEST_F(AnsiLoad, ShouldReloadExportsWithTheirTrueLineCount) {
  TConsoleImageRec Image = Empty();
  for (int Row = 1; Row <= 10; ++Row) Put(Image, 1, Row, 0x1E, std::string(80, char('a' + Row)));
  // The preparation question is answered with PrepareHome without asking anyone.
  zBlock::SetPrepareQuestion([](TPreparationList) -> uint8_t { return PrepareHome; });
  ASSERT_TRUE(ExportAnsi(Tmp / "home.ans", Image, true));
  // Ten rows of 80 characters must reload as ten lines, not more.
  EXPECT_EQ(LinesOf(Tmp / "home.ans"), 10) << "the Home preparation";

  ASSERT_TRUE(ExportAnsi(Tmp / "sauce.ans", Image, false));
  std::string File = ReadAll(Tmp / "sauce.ans");
  zANSI::RecSauceInfo Rec{};
  std::memcpy(Rec.ID, "SAUCE00", 7);
  // Appends a record holding only the ID to a plain export.
  zANSI::AppendSauceRecord(File, Rec);
  Tmp.Write("sauce.ans", File);
  EXPECT_EQ(LinesOf(Tmp / "sauce.ans"), 10) << "a SAUCE record";
  ASSERT_TRUE(zANSI::ReadSauce(Tmp / "sauce.ans", Rec)) << "the record still ends the file";
}

}  // namespace
