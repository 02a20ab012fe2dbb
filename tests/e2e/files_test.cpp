// The quiltrix binary on a pseudo-terminal: pictures the test writes are
// opened (the tall ones spread over layers), saved as QLX, reopened after
// a new document and exported; the export and the picture it came from are
// both rendered by libvterm and compared cell for cell.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ansi_render.h"
#include "TestFiles.h"
#include "e2e_fixture.h"

using namespace e2e;

namespace {

constexpr int LayerRows = 25;
const std::string CtrlY = "\x19";  // empties a field

// A picture of Lines lines as art tools write them: SGR colours, bold,
// blocks, a cursor move, and every tenth row running the full 80 columns
// without a line end.
std::string MakeArt(int Lines) {
  std::string Art;
  for (int L = 1; L <= Lines; ++L) {
    Art += "\x1B[0;";
    if (L % 3 == 0) Art += "1;";
    Art += "3" + std::to_string(L % 8) + ";4" + std::to_string((L / 8) % 8) + "m";
    if (L % 10 == 0) {
      for (int X = 1; X <= 80; ++X) Art += X % 2 ? '\xB1' : '\xDB';
      continue;
    }
    Art += "row " + std::to_string(L) + " \xB0\xB1\xB2\xDB";
    Art += "\x1B[5C\x1B[0;33mend";
    if (L < Lines) Art += "\r\n";
  }
  return Art + "\x1B[0m";
}

// A SAUCE record as the 128 bytes the file holds, written field by field.
std::string MakeSauce(std::size_t ArtSize, int Lines, uint8_t Comments) {
  std::string Rec(128, '\0');
  const auto Put = [&Rec](std::size_t At, std::string_view Text) { Rec.replace(At, Text.size(), Text); };
  const auto PutNumber = [&Rec](std::size_t At, uint32_t Value, int Size) {
    for (int I = 0; I < Size; ++I) Rec[At + I] = static_cast<char>((Value >> (8 * I)) & 0xFF);
  };
  Put(0, "SAUCE00");
  Put(7, "Tall test picture");  // title
  Put(42, "The test");          // author
  Put(82, "20240101");          // date
  PutNumber(90, static_cast<uint32_t>(ArtSize), 4);
  Rec[94] = 1;  // character art
  Rec[95] = 1;  // ANSI
  PutNumber(96, 80, 2);  // columns
  PutNumber(98, static_cast<uint32_t>(Lines), 2);
  Rec[104] = static_cast<char>(Comments);
  return Rec;
}

// Art, byte 26, a comment block of two lines and the record.
std::string WithSauce(const std::string& Art, int Lines) {
  std::string File = Art + '\x1A' + "COMNT";
  for (const std::string Line : {"made for the test", "second comment line"})
    File += Line + std::string(64 - Line.size(), '\0');
  return File + MakeSauce(Art.size(), Lines, 2);
}

// The cells ANSI text shows: its bytes before an end-of-file byte, without
// its "\e[" sequences. An export writes every row whole, 80 cells.
std::size_t ShownCells(const std::string& Ansi) {
  std::size_t Cells = 0;
  for (std::size_t I = 0; I < Ansi.size() && Ansi[I] != '\x1A'; ++I) {
    if (Ansi[I] == '\x1B' && I + 1 < Ansi.size() && Ansi[I + 1] == '[') {
      I += 2;
      while (I < Ansi.size() && !(Ansi[I] >= '@' && Ansi[I] <= '~')) ++I;
      continue;
    }
    ++Cells;
  }
  return Cells;
}

// Rows 1..Rows of the screen against rows First.. of a rendering, as
// ArtDifference compares them.
std::string ScreenDifference(const TScreen& S, const TArt& Art, int First, int Rows) {
  TArt Shown;
  for (int Y = 1; Y <= Rows; ++Y) {
    std::vector<TArtCell> Row;
    for (int X = 1; X <= ScreenWidth; ++X) {
      const uint8_t Attr = S.AttrAt(X, Y);
      Row.push_back({S.CharAt(X, Y), static_cast<uint8_t>(Attr & 15), static_cast<uint8_t>((Attr >> 4) & 7)});
    }
    Shown.push_back(Row);
  }
  const TArt Part(Art.begin() + First - 1, Art.begin() + First - 1 + Rows);
  return ArtDifference(Part, Shown, Rows);
}

class FileCommands : public TE2eTest {
 protected:
  // The browsers: the mask becomes the name and its one file is taken; the
  // save browser takes the name typed on its bottom line.
  // Unsaved work is offered for saving first: NO.
  bool OpenFile(const std::string& Name, bool Unsaved = false) {
    if (!Alt('o')) return false;
    if (Unsaved && !(WaitFor("Save File?") && Type("n"))) return false;
    return Type("\t\t" + CtrlY + Name + "\r\t\t\r");
  }
  bool TypeSaveName(const std::string& Name) { return Type("\t\t" + CtrlY + Name + "\r"); }

  // A picture of Lines lines opened after File > New, spread over layers
  // when it is taller than one.
  bool OpenPicture(const std::string& Name, int Lines) {
    if (!FileMenu('n') || !OpenFile(Name)) return false;
    if (Lines <= LayerRows) return true;
    return WaitFor("File is bigger than a Layer. Use other Layers too?") && Type("y");
  }

  // Esc opens the pull-down last used, or the bar, where Enter opens File.
  bool FileMenu(char Letter) {
    if (!Key(Esc)) return false;
    if (!Screen().Contains(" Save File ") && !Key(Enter)) return false;
    return Type(std::string(1, Letter));
  }

  bool SaveQlx(const std::string& Name) { return FileMenu('s') && TypeSaveName(Name); }

  // Saving over old.qlx, which holds "the old document", when the save
  // must fail: the message, the old file byte for byte, no temporary file.
  void ExpectTheFailedSaveToKeepTheOldFile() {
    ASSERT_TRUE(Type("new"));  // a snapshot first, where the directory takes its file
    ASSERT_TRUE(SaveQlx("old.qlx"));
    ASSERT_TRUE(WaitFor("File Exists. Overwrite?"));
    ASSERT_TRUE(Type("y"));
    ASSERT_TRUE(WaitFor("Error Writing File!"));
    ASSERT_TRUE(Key(Enter));
    EXPECT_EQ(ReadFile("old.qlx").value_or(""), "the old document");
    std::vector<std::string> Left = Files();
    std::erase(Left, "undo1.ans");
    EXPECT_EQ(Left, std::vector<std::string>{"old.qlx"}) << "no temporary file is left";
    EXPECT_EQ(Screen().Row(1).substr(0, 3), "new");
  }

  bool ExportAnsi(const std::string& Name) {
    return FileMenu('e') && Key(Enter) && TypeSaveName(Name) && Key(Enter);  // ANSI, no preparation
  }

  // Rows 1-24 of the screen against the picture's first rows, '' when they
  // agree.
  std::string LayerShownDifference(const TArt& Expected) {
    const TScreen S = Screen();
    const std::string Difference = ScreenDifference(S, Expected, 1, 24);
    return Difference.empty() ? "" : Difference + "\n" + S.Text();
  }

  // The status bar's layer numbers, "1/3".
  bool ShowsLayers(const std::string& Numbers) {
    return WaitUntil([&](const TScreen& S) { return S.Row(25).find(" " + Numbers) != std::string::npos; },
                     "layers " + Numbers);
  }
};

struct TPicture {
  const char* Name;
  int Lines;
  bool Sauce;
  const char* LayersShown;  // the status bar's numbers once it is open
};

TEST_F(FileCommands, ShouldOpenSaveReopenAndExportPicturesUnchanged) {
  const TPicture Pictures[] = {
      {"tall.ans", 60, true, "1/3"},
      {"pages.ans", 50, false, "1/2"},
      {"small.ans", 12, false, "1/1"},
  };
  for (const TPicture& P : Pictures) {
    SCOPED_TRACE(P.Name);
    const std::string Art = MakeArt(P.Lines);
    const std::string Original = P.Sauce ? WithSauce(Art, P.Lines) : Art;
    ASSERT_TRUE(WriteFile(P.Name, Original));
    ASSERT_EQ(chmod((Dir() + "/" + P.Name).c_str(), 0444), 0) << "a read-only picture opens";
  }
  ASSERT_TRUE(Start());
  for (const TPicture& P : Pictures) {
    SCOPED_TRACE(P.Name);
    const std::string Art = MakeArt(P.Lines);
    const int Layers = (P.Lines + LayerRows - 1) / LayerRows;
    const TArt Expected = RenderArt(Art, Layers * LayerRows + 1);
    const std::string Base = std::string(P.Name).substr(0, std::strlen(P.Name) - 4);

    ASSERT_TRUE(OpenPicture(P.Name, P.Lines));
    ASSERT_TRUE(ShowsLayers(P.LayersShown));
    ASSERT_TRUE(WaitFor(P.Name)) << "the status bar names the document";
    EXPECT_EQ(LayerShownDifference(Expected), "");

    ASSERT_TRUE(SaveQlx(Base + ".qlx"));
    ASSERT_TRUE(WaitFor(Base + ".qlx"));
    const std::string Saved = ReadFile(Base + ".qlx").value_or("");
    ASSERT_EQ(Saved.size(), Layers * 8135u + (P.Sauce ? 128 : 0));
    if (P.Sauce) {
      EXPECT_EQ(Saved.substr(Saved.size() - 128), MakeSauce(Art.size(), P.Lines, 2))
          << "the record, byte for byte";
    }

    ASSERT_TRUE(FileMenu('n'));  // saved: no question
    ASSERT_TRUE(WaitFor("untitled.ans"));
    ASSERT_TRUE(ShowsLayers("1/1"));
    EXPECT_EQ(Screen().Rows(1, 24), std::string(23, '\n')) << Screen().Text();

    ASSERT_TRUE(OpenFile(Base + ".qlx"));
    ASSERT_TRUE(ShowsLayers(P.LayersShown));
    EXPECT_EQ(LayerShownDifference(Expected), "");
    ASSERT_TRUE(SaveQlx(Base + "-again.qlx"));
    EXPECT_TRUE(ReadFile(Base + "-again.qlx").value_or("") == Saved)
        << "every layer cell for cell, and the record";

    ASSERT_TRUE(ExportAnsi(Base + "-export.ans"));
    const std::string Export = ReadFile(Base + "-export.ans").value_or("");
    ASSERT_FALSE(Export.empty());
    const TArt Exported = RenderArt(Export, Layers * LayerRows + 1);
    EXPECT_EQ(ArtDifference(Expected, Exported, P.Lines), "");
    EXPECT_TRUE(ArtRowsBlank(Exported, P.Lines + 1, Layers * LayerRows + 1)) << "only blank rows follow";
    EXPECT_EQ(ShownCells(Export), 80u * P.Lines) << "a whole row for each line of the picture, no more";
    if (P.Sauce) {
      ASSERT_GT(Export.size(), 129u);
      const std::size_t ArtSize = Export.size() - 129;
      EXPECT_EQ(Export[ArtSize], '\x1A');
      EXPECT_EQ(Export.substr(ArtSize + 1), MakeSauce(ArtSize, P.Lines, 0))
          << "the record after the art it describes, without comments";
    } else {
      EXPECT_EQ(Export.find('\x1A'), std::string::npos);
    }
  }
}

// Esc in a preparation list is no cancel: the file is written, with no
// preparation before or after the art.
TEST_F(FileCommands, ShouldWriteTheFileWithoutAPreparationWhenItsListIsLeftWithEsc) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("art"));
  ASSERT_TRUE(FileMenu('e') && Key(Enter) && TypeSaveName("export.ans"));
  ASSERT_TRUE(WaitFor("Clear Screen"));
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Alt('s') && Key(Down) && Key(Enter) && TypeSaveName("layer.mys"));
  ASSERT_TRUE(WaitFor("No Pause"));
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(WaitUntil([&](const TScreen&) { return ReadFile("layer.mys").has_value(); }, "layer.mys"));
  const std::string Ansi = ReadFile("export.ans").value_or("");
  EXPECT_EQ(Ansi.substr(0, 2), "\x1B[") << "colours first, no clear screen";
  EXPECT_EQ(Ansi.find("\x1B[2J"), std::string::npos);
  EXPECT_EQ(Ansi.find("\x1B[1;1H"), std::string::npos);
  EXPECT_EQ(ReadFile("layer.mys").value_or("").substr(0, 9), "|07|16art");
}

// A directory larger than a list: 10,000 of its files are listed, and a
// mask lists the others.
TEST_F(FileCommands, ShouldListTenThousandFilesOfALargerDirectoryAndNarrowThemWithAMask) {
  for (int N = 0; N < 10005; ++N) {
    char Name[16];
    std::snprintf(Name, sizeof Name, "f%05d.ans", N);
    ASSERT_TRUE(WriteFile(Name, ""));
  }
  ASSERT_TRUE(WriteFile("zz.ans", "zz art"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Alt('o'));
  ASSERT_TRUE(WaitFor("(10,000)"));
  ASSERT_TRUE(Type("\t\t" + CtrlY + "zz*\r\t\t\r"));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(1).substr(0, 6) == "zz art"; }, "zz.ans opened"));
}

// Framed rows as BBS screens draw them: "|" closes each line just before
// its line end, once after a "|" and a digit.
std::string FramedArt(int Lines) {
  std::string Art;
  for (int L = 1; L <= Lines; ++L) {
    Art += "\x1B[1;36m|\x1B[0;37m line " + std::to_string(L) + " |9\x1B[1;36m|";
    if (L < Lines) Art += "\r\n";
  }
  return Art;
}

TEST_F(FileCommands, ShouldExportAnOpenedPictureWithItsOwnRowsAndFrames) {
  const struct {
    const char* Name;
    int Lines;
  } Pictures[] = {{"prompt.ans", 2}, {"screen.ans", 27}};
  for (const auto& P : Pictures) ASSERT_TRUE(WriteFile(P.Name, FramedArt(P.Lines)));
  ASSERT_TRUE(Start());
  for (const auto& P : Pictures) {
    SCOPED_TRACE(P.Name);
    const TArt Expected = RenderArt(FramedArt(P.Lines), 2 * LayerRows);
    ASSERT_TRUE(OpenPicture(P.Name, P.Lines));
    ASSERT_TRUE(WaitFor(P.Name));
    EXPECT_EQ(Screen().Row(1).substr(0, 13), "| line 1 |9| ") << Screen().Text();
    EXPECT_EQ(LayerShownDifference(Expected), "");

    const std::string Base = std::string(P.Name).substr(0, std::strlen(P.Name) - 4);
    ASSERT_TRUE(ExportAnsi(Base + "-export.ans"));
    const std::string Export = ReadFile(Base + "-export.ans").value_or("");
    EXPECT_EQ(ShownCells(Export), 80u * P.Lines) << "the picture's own rows, no more";
    const TArt Exported = RenderArt(Export, 2 * LayerRows);
    EXPECT_EQ(ArtDifference(Expected, Exported, 2 * LayerRows), "");
  }
}

// One layer of a QLX file: its record, named "Layer #1", and its image,
// Row1 on row 1 in attribute 0x1E and blanks in attribute 7 elsewhere.
std::string QlxWithRow(const std::string& Row1) {
  std::string Rec(128, '\0');
  Rec.replace(0, 9, "\x08Layer #1");
  Rec[13] = 1;
  std::string Cells;
  for (int Y = 1; Y <= 50; ++Y) {
    for (int X = 1; X <= 80; ++X) {
      if (Y > 25) {
        Cells += std::string(2, '\0');
      } else if (Y == 1 && X <= static_cast<int>(Row1.size())) {
        Cells += std::string{'\x1E', Row1[X - 1]};
      } else {
        Cells += std::string{'\x07', ' '};
      }
    }
  }
  return Rec + Cells + std::string("\x01\x01\x07\x01\x50\x01\x19", 7);
}

TEST_F(FileCommands, ShouldWriteCellsAReaderActsOnAsBlanksAndSaySo) {
  // The glyphs of 9, 10, 12, 13, 26 and 27 between letters and blocks.
  const std::string Row1 = "a\x09" "b\x0A" "c\x0C" "d\x0D" "e\x1A" "f\x1B" "g\xB0" "h\xDB";
  const std::string Document = QlxWithRow(Row1);
  ASSERT_TRUE(WriteFile("controls.qlx", Document));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFile("controls.qlx"));
  ASSERT_TRUE(WaitFor("controls.qlx"));
  EXPECT_EQ(Screen().Row(1).substr(0, Row1.size()), Row1) << "the layer shows their glyphs";

  ASSERT_TRUE(ExportAnsi("controls.ans"));
  ASSERT_TRUE(WaitFor("6 cells hold characters an ANSI file cannot carry: written as blanks"));
  const std::string Export = ReadFile("controls.ans").value_or("");
  ASSERT_FALSE(Export.empty()) << "the notice comes once the file is written";
  ASSERT_TRUE(Key(Enter));
  EXPECT_FALSE(Screen().Contains("cells hold characters")) << "one notice";
  EXPECT_EQ(Screen().Row(1).substr(0, Row1.size()), Row1) << "the layer keeps its characters";

  EXPECT_EQ(ShownCells(Export), 80u * LayerRows) << "no row moved or lost";
  const TArt Exported = RenderArt(Export, LayerRows + 1);
  std::string Shown;
  for (std::size_t X = 0; X < Row1.size(); ++X) Shown += Exported[0][X].Ch;
  EXPECT_EQ(Shown, "a b c d e f g\xB0h\xDB");
  for (std::size_t X = 0; X < Row1.size(); ++X)
    EXPECT_EQ(Exported[0][X].Back, 1) << "column " << X + 1 << " keeps its blue background";
  EXPECT_TRUE(ArtRowsBlank(Exported, 2, LayerRows + 1));

  ASSERT_TRUE(SaveQlx("again.qlx"));
  ASSERT_TRUE(WaitFor("again.qlx"));
  EXPECT_TRUE(ReadFile("again.qlx").value_or("") == Document) << "QLX keeps every byte";
}

// Plain text carries every character but line feed, carriage return and
// 26; the notice names the file for what it is.
TEST_F(FileCommands, ShouldWriteLineEndsAndEndOfFileAsBlanksInPlainTextAndSaySo) {
  const std::string Row1 = "a\x09" "b\x0A" "c\x0D" "d\x1A" "e\x1B" "f";
  ASSERT_TRUE(WriteFile("controls.qlx", QlxWithRow(Row1)));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFile("controls.qlx"));
  ASSERT_TRUE(WaitFor("controls.qlx"));

  ASSERT_TRUE(FileMenu('e') && Key(Down) && Key(Down) && Key(Enter));  // Plain Text
  ASSERT_TRUE(TypeSaveName("controls.asc"));
  ASSERT_TRUE(WaitFor("3 cells hold characters a plain-text file cannot carry: written as blanks"));
  const std::string Export = ReadFile("controls.asc").value_or("");
  ASSERT_TRUE(Key(Enter));
  EXPECT_FALSE(Screen().Contains("cells hold characters")) << "one notice";
  EXPECT_EQ(Export.substr(0, Row1.size() + 1), "a\x09" "b c d e\x1B" "f ");
}

TEST_F(FileCommands, ShouldNameTheLayersOfATallPictureAfterTheFile) {
  ASSERT_TRUE(WriteFile("picture.ans", MakeArt(51)));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFile("picture.ans"));
  ASSERT_TRUE(WaitFor("Use other Layers too?"));
  ASSERT_TRUE(Type("y"));
  ASSERT_TRUE(ShowsLayers("1/3"));
  ASSERT_TRUE(Alt('j'));
  ASSERT_TRUE(Type("\x19" "3\r"));
  ASSERT_TRUE(ShowsLayers("3/3"));
  EXPECT_TRUE(Screen().Contains("picture #3")) << Screen().Text();
  EXPECT_EQ(Screen().Row(1).substr(0, 7), "row 51 ") << Screen().Text();
}

// Opening a picture touches no other file: one named after it with ".tmp"
// is the user's own.
TEST_F(FileCommands, ShouldLeaveAFileNamedAfterAnOpenedPictureAlone) {
  ASSERT_TRUE(WriteFile("art.ans", "art"));
  ASSERT_TRUE(WriteFile("art.ans.tmp", "the user's own"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFile("art.ans"));
  ASSERT_TRUE(WaitUntil([](const TScreen& S) { return S.Row(1).substr(0, 4) == "art "; },
                        "the picture"));
  EXPECT_EQ(ReadFile("art.ans.tmp"), "the user's own");
}

// Regression: a mask with a directory part listed the files of that
// directory but opened the names in the directory shown ("a.ans" gave the
// other a.ans, "only.ans" could not be opened). The browser now enters the
// mask's directory and keeps the rest as its mask.
TEST_F(FileCommands, ShouldOpenTheFileListedByAMaskWithADirectoryPart) {
  ASSERT_EQ(mkdir((Dir() + "/sub").c_str(), 0755), 0);
  ASSERT_TRUE(WriteFile("a.ans", "TOPFILE"));
  ASSERT_TRUE(WriteFile("sub/a.ans", "SUBFILE"));
  ASSERT_TRUE(WriteFile("sub/only.ans", "ONLYFILE"));
  ASSERT_TRUE(Start());
  const struct {
    int Downs;  // to the file chosen
    std::string Shown;
  } Cases[] = {{0, "SUBFILE"}, {1, "ONLYFILE"}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Shown);
    ASSERT_TRUE(Alt('o'));
    ASSERT_TRUE(WaitFor(" Open File "));
    ASSERT_TRUE(Type("\t\t" + CtrlY + "sub/*.ans\r"));
    ASSERT_TRUE(WaitFor(" only.ans "));
    const TScreen Listed = Screen();
    EXPECT_EQ(Listed.Row(10).substr(7, 7), " a.ans ") << Listed.Text();
    EXPECT_EQ(Listed.Row(11).substr(7, 10), " only.ans ") << Listed.Text();
    EXPECT_NE(Listed.Row(7).find("/sub/ "), std::string::npos) << "the path shown is sub's\n"
                                                                 << Listed.Text();
    EXPECT_EQ(Listed.Row(21).substr(7, 6), "*.ans\xB0") << "the mask keeps its names\n"
                                                       << Listed.Text();
    ASSERT_TRUE(Type("\t\t"));
    for (int I = 0; I < C.Downs; ++I) ASSERT_TRUE(Key(Down));
    ASSERT_TRUE(Key(Enter));
    ASSERT_TRUE(WaitUntil([&](const TScreen& S) { return S.Row(1).substr(0, C.Shown.size()) == C.Shown; },
                          "the file of sub opened"));
    EXPECT_FALSE(Screen().Contains("Error Opening File!")) << Screen().Text();
  }
}

TEST_F(FileCommands, ShouldTellWhatCouldNotBeOpenedAndKeepThePicture) {
  ASSERT_TRUE(WriteFile("tall.ans", MakeArt(251)));
  ASSERT_TRUE(WriteFile("notes.txt", "text"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("keep me"));
  const struct {
    const char* Name;
    const char* Told;
  } Cases[] = {
      {"tall.ans", "File has more than 250 lines. Not loaded!"},
      {"notes.txt", "Only ANS and QLX files can be opened!"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    ASSERT_TRUE(OpenFile(C.Name, true));
    ASSERT_TRUE(WaitFor(C.Told));
    ASSERT_TRUE(Key(Enter));
    EXPECT_EQ(Screen().Row(1).substr(0, 7), "keep me") << Screen().Text();
    EXPECT_TRUE(Screen().Contains("untitled.ans")) << Screen().Text();
  }
}

TEST_F(FileCommands, ShouldKeepAnEditedSauceRecordThroughAQlxSave) {
  const std::string Art = MakeArt(60);
  ASSERT_TRUE(WriteFile("tall.ans", WithSauce(Art, 60)));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFile("tall.ans"));
  ASSERT_TRUE(WaitFor("Use other Layers too?"));
  ASSERT_TRUE(Type("y"));
  ASSERT_TRUE(ShowsLayers("1/3"));

  ASSERT_TRUE(FileMenu('u'));
  ASSERT_TRUE(WaitFor(" Sauce Data "));
  ASSERT_TRUE(Type("t" + CtrlY + "A new title\r"));
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(WaitFor("Save changes?"));
  ASSERT_TRUE(Type("y"));
  ASSERT_TRUE(SaveQlx("tall.qlx"));
  ASSERT_TRUE(WaitFor("tall.qlx"));

  std::string Expected = MakeSauce(Art.size(), 60, 2);
  Expected.replace(7, 35, std::string("A new title") + std::string(35 - 11, ' '));  // SAUCE 00 pads with blanks
  const std::string Saved = ReadFile("tall.qlx").value_or("");
  ASSERT_EQ(Saved.size(), 3 * 8135u + 128);
  EXPECT_EQ(Saved.substr(Saved.size() - 128), Expected) << "the new title, every other byte as before";

  ASSERT_TRUE(FileMenu('n'));  // saved: no question
  ASSERT_TRUE(ShowsLayers("1/1"));
  ASSERT_TRUE(OpenFile("tall.qlx"));
  ASSERT_TRUE(ShowsLayers("1/3"));
  ASSERT_TRUE(FileMenu('u'));
  ASSERT_TRUE(WaitFor(" Sauce Data "));
  EXPECT_TRUE(Screen().Contains("A new title")) << Screen().Text();
  EXPECT_TRUE(Screen().Contains("The test")) << Screen().Text();
}

// Regression: a record with no byte 26 before it was read as picture
// cells, and an export then held the old record in the picture and a
// second one after it.
TEST_F(FileCommands, ShouldKeepASauceRecordWithoutAnEndOfFileByteOutOfThePicture) {
  const std::string Art = "\x1B[0;33mfirst line\r\n\x1B[0;36msecond line";
  std::string Block = "COMNT";
  for (const std::string Line : {"one comment", "two comments"}) Block += Line + std::string(64 - Line.size(), ' ');
  const struct {
    const char* Name;
    std::string File;
    const char* Out;
  } Cases[] = {
      {"record.ans", Art + MakeSauce(Art.size(), 2, 0), "out1.ans"},
      {"comments.ans", Art + Block + MakeSauce(Art.size(), 2, 2), "out2.ans"},
  };
  ASSERT_TRUE(Start());
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    ASSERT_TRUE(WriteFile(C.Name, C.File));
    ASSERT_TRUE(FileMenu('n'));
    ASSERT_TRUE(OpenFile(C.Name));
    ASSERT_TRUE(WaitFor(C.Name));
    const TScreen S = Screen();
    EXPECT_EQ(S.Rows(1, 3), "first line\nsecond line\n") << S.Text();

    ASSERT_TRUE(FileMenu('u'));
    ASSERT_TRUE(WaitFor(" Sauce Data "));
    EXPECT_TRUE(Screen().Contains("Tall test picture")) << "the record is the document's\n" << Screen().Text();
    ASSERT_TRUE(Key(Esc));

    const std::string Out = C.Out;
    ASSERT_TRUE(ExportAnsi(Out));
    ASSERT_TRUE(WaitFor(Out));
    const std::string Export = ReadFile(Out).value_or("");
    EXPECT_EQ(ShownCells(Export), 80u * 2) << "the two lines of the picture, no more";
    const std::size_t Record = Export.find("SAUCE00");
    ASSERT_NE(Record, std::string::npos);
    EXPECT_EQ(Export.find("SAUCE00", Record + 1), std::string::npos) << "one record";
    EXPECT_EQ(Record, Export.size() - 128);
    EXPECT_EQ(Export[Record - 1], '\x1A');
    EXPECT_EQ(Export.find("COMNT"), std::string::npos);
  }
}

// Regression: a cursor move whose parameter is too large for the number
// went one step (or home) and the text after it overwrote other cells.
TEST_F(FileCommands, ShouldMoveToTheEdgeForCursorMovesWithHugeParameters) {
  const std::string Huge = "99999999999";
  const std::string Art = "abc\x1B[" + Huge + "DX" +             // back: column 1
                          "\x1B[5;1H12345\x1B[" + Huge + "AZ" +  // up: row 1
                          "\x1B[6;" + Huge + "HW" +               // a column: 80
                          "\x1B[7;70H\x1B[" + Huge + "CY";       // forward: column 80, a line down
  ASSERT_TRUE(WriteFile("moves.ans", Art));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFile("moves.ans"));
  ASSERT_TRUE(WaitFor("moves.ans"));
  const TScreen S = Screen();
  EXPECT_EQ(S.Row(1).substr(0, 7), "Xbc  Z ") << S.Text();
  EXPECT_EQ(S.Row(5).substr(0, 5), "12345") << S.Text();
  EXPECT_EQ(S.CharAt(80, 6), 'W') << S.Text();
  EXPECT_EQ(S.CharAt(80, 8), 'Y') << S.Text();
  EXPECT_EQ(S.Rows(6, 8), std::string(79, ' ') + "W\n\n" + std::string(79, ' ') + "Y") << S.Text();
}

// Root may write anything: a path through a regular file and a device (by
// a link with the extension, so none is added) are what refuse it here.
TEST_F(FileCommands, ShouldTellAFailedSaveAndKeepThePicture) {
  ASSERT_TRUE(WriteFile("plain", "not a directory"));
  ASSERT_EQ(symlink("/dev/full", (Dir() + "/full.qlx").c_str()), 0);
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("keep me"));
  const struct {
    std::string Name;
    bool Exists;
  } Cases[] = {{Dir() + "/plain/doc.qlx", false}, {"full.qlx", true}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    ASSERT_TRUE(SaveQlx(C.Name));
    if (C.Exists) {
      ASSERT_TRUE(WaitFor("File Exists. Overwrite?"));
      ASSERT_TRUE(Type("y"));
    }
    ASSERT_TRUE(WaitFor("Error Writing File!"));
    ASSERT_TRUE(Key(Enter));
    const TScreen S = Screen();
    EXPECT_EQ(S.Row(1).substr(0, 7), "keep me") << S.Text();
    EXPECT_TRUE(S.Contains("untitled.ans")) << S.Text();
  }
  ASSERT_TRUE(Type(" still"));
  EXPECT_EQ(Screen().Row(1).substr(0, 13), "keep me still");
  EXPECT_EQ(ReadFile("plain").value_or(""), "not a directory");
}

// The editor runs as nobody: the working directory takes no new file, but
// the old one may be written. Writing over it in its place would lose it to
// a write that fails half way: the save fails and the old file stays.
TEST_F(FileCommands, ShouldNeverWriteOverTheOldFileWhereNoNewFileCanBeMade) {
  ASSERT_TRUE(WriteFile("old.qlx", "the old document"));
  ASSERT_EQ(chmod((Dir() + "/old.qlx").c_str(), 0666), 0);
  SetLaunch({.SubDir = "", .Environment = {}, .AsNobody = true});
  ASSERT_TRUE(Start());
  ExpectTheFailedSaveToKeepTheOldFile();
}

// Each writer's browser gives a typed name without an extension the one of
// its format, so that the file opens again; a name with one keeps it.
TEST_F(FileCommands, ShouldGiveATypedNameWithoutAnExtensionThatOfItsFormat) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("picture"));
  enum TCommand { SaveFile, SaveLayer, Export };
  const std::string Ansi = "\r";
  const std::string Mystic = "\x1B[B\r";
  const std::string Text = "\x1B[B\x1B[B\r";
  const struct {
    const char* Format;
    TCommand Command;
    std::string Choice;  // the format chosen before the browser
    std::string Name;
    std::string After;  // the preparation asked after the browser
    std::string Written;
  } Cases[] = {
      {"QLX", SaveFile, "", "noext", "", "noext.qlx"},
      {"QLX, a name with an extension", SaveFile, "", "keep.txt", "", "keep.txt"},
      {"QLX, a name ending in a dot", SaveFile, "", "dot.", "", "dot.qlx"},
      {"ANSI", SaveLayer, Ansi, "layer", "\r", "layer.ans"},
      {"Mystic", SaveLayer, Mystic, "layer", "\r", "layer.mys"},
      {"Text", SaveLayer, Text, "layer", "", "layer.asc"},
      {"ANSI, a name with its extension", SaveLayer, Ansi, "own.ans", "\r", "own.ans"},
      {"Mystic, a name with another", SaveLayer, Mystic, "own.txt", "\r", "own.txt"},
      {"Text, a name with its extension", SaveLayer, Text, "own.asc", "", "own.asc"},
      {"export, ANSI", Export, Ansi, "export", "\r", "export.ans"},
      {"export, Mystic", Export, Mystic, "export", "\r", "export.mys"},
      {"export, Text", Export, Text, "export", "", "export.asc"},
      {"export, ANSI, a name with its extension", Export, Ansi, "whole.ans", "\r", "whole.ans"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Format);
    if (C.Command == SaveFile) {
      ASSERT_TRUE(FileMenu('s'));
    } else {
      ASSERT_TRUE(C.Command == SaveLayer ? Alt('s') : FileMenu('e'));
      ASSERT_TRUE(Type(C.Choice));
    }
    ASSERT_TRUE(TypeSaveName(C.Name));
    if (!C.After.empty()) {
      ASSERT_TRUE(Type(C.After));
    }
    ASSERT_TRUE(WaitFor(C.Written)) << "the status bar names the file written";
    EXPECT_TRUE(ReadFile(C.Written).has_value());
    if (C.Name != C.Written) {
      EXPECT_FALSE(ReadFile(C.Name).has_value()) << "no file without the extension";
    }
  }
  ASSERT_TRUE(FileMenu('n'));
  ASSERT_TRUE(OpenFile("noext.qlx"));
  ASSERT_TRUE(WaitFor("noext.qlx"));
  EXPECT_EQ(Screen().Row(1).substr(0, 7), "picture") << Screen().Text();
}

// The three questions whose YES destroys a layer or a file start on NO.
TEST_F(FileCommands, ShouldKeepTheLayerAndTheFileWhenADestroyingQuestionIsAnsweredByEnter) {
  ASSERT_TRUE(WriteFile("old.ans", "the old picture"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("keep me"));
  ASSERT_TRUE(Key(Esc));
  ASSERT_TRUE(Type("la"));  // a second layer, for Delete Layer
  ASSERT_TRUE(WaitFor("Layer #2"));
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitFor(" 1/2"));
  ASSERT_TRUE(Key(Esc));  // the Layer pull-down again
  for (const char Item : {'c', 't'}) {
    SCOPED_TRACE(Item);
    ASSERT_TRUE(Type(std::string(1, Item)));
    ASSERT_TRUE(WaitFor(Item == 'c' ? "All Data Will be Lost" : "Delete Layer? Sure?"));
    ASSERT_TRUE(Key(Enter));
    ASSERT_TRUE(WaitFor(" Delete Layer ")) << "NO stays in the pull-down";
  }
  ASSERT_TRUE(Key(Esc));
  EXPECT_EQ(Screen().Row(1).substr(0, 7), "keep me") << Screen().Text();
  EXPECT_TRUE(Screen().Contains(" 1/2")) << Screen().Text();

  ASSERT_TRUE(Alt('s'));
  ASSERT_TRUE(Key(Enter));  // ANSI
  ASSERT_TRUE(TypeSaveName("old.ans"));
  ASSERT_TRUE(WaitFor("File Exists. Overwrite?"));
  ASSERT_TRUE(Key(Enter));
  ASSERT_TRUE(WaitFor("File Name")) << "still in the browser";
  ASSERT_TRUE(Key(Esc));
  EXPECT_EQ(ReadFile("old.ans").value_or(""), "the old picture");
  EXPECT_TRUE(Screen().Contains("untitled.ans")) << Screen().Text();
}

// Started in a directory whose path is longer than 255 and than 512
// characters, the editor lists it, saves and keeps its undo file there,
// never in a directory above.
TEST_F(FileCommands, ShouldWorkInAWorkingDirectoryOfAnyLength) {
  for (const std::size_t Length : {300u, 600u}) {
    SCOPED_TRACE(Length);
    TPtySession Deep;
    const std::string Path = TestFiles::MakeDeepDir(Deep.Dir(), Length);
    const std::string Below = Path.substr(Deep.Dir().size() + 1);
    ASSERT_TRUE(Deep.WriteFile(Below + "/there.ans", "there"));
    Deep.SetLaunch({.SubDir = Below, .Environment = {}, .AsNobody = false});
    ASSERT_TRUE(Deep.StartProgram(QuiltrixBinary()));
    ASSERT_TRUE(Deep.WaitFor("Ins:"));
    ASSERT_TRUE(Deep.Type("twelve chars"));  // an undo snapshot
    ASSERT_TRUE(Deep.ReadFile(Below + "/undo1.ans").has_value());
    ASSERT_TRUE(Deep.Key(Esc));
    ASSERT_TRUE(Deep.Type("\rs\t\t" + CtrlY + "deep\r"));  // File > Save File as "deep"
    ASSERT_TRUE(Deep.WaitFor("deep.qlx"));
    EXPECT_TRUE(Deep.ReadFile(Below + "/deep.qlx").has_value());
    ASSERT_TRUE(Deep.Alt('o'));
    ASSERT_TRUE(Deep.WaitFor("there.ans")) << "the open browser lists the directory";
    EXPECT_TRUE(Deep.Screen().Contains("deep.qlx"));
    ASSERT_TRUE(Deep.Key(Esc));
    ASSERT_TRUE(Deep.Alt('x'));
    ASSERT_TRUE(Deep.WaitFor("Are you sure?"));
    ASSERT_TRUE(Deep.Key(Left));
    ASSERT_TRUE(Deep.Key(Enter));
    EXPECT_EQ(Deep.WaitForExit(), 0);
    EXPECT_FALSE(Deep.ReadFile(Below + "/undo1.ans").has_value());
    EXPECT_TRUE(Deep.ReadFile(Below + "/quiltrix.ini").has_value());
    EXPECT_EQ(Deep.Files(), std::vector<std::string>{std::string(100, 'a')}) << "nothing above";
  }
}

// The program may not make files larger than a few kilobytes: the QLX save
// fails on writing, and the old file must come through unchanged.
TEST_F(FileCommands, ShouldLeaveTheOldFileAsItWasWhenTheWriteFails) {
  ASSERT_TRUE(WriteFile("old.qlx", "the old document"));
  rlimit Before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Before), 0);
  const rlimit Small{6000, Before.rlim_max};
  // The limit and the ignored signal pass to the program; a write past the
  // limit then fails with EFBIG instead of killing it.
  const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
  const bool Started = Start();
  setrlimit(RLIMIT_FSIZE, &Before);
  std::signal(SIGXFSZ, OldHandler);
  ASSERT_TRUE(Started);
  ExpectTheFailedSaveToKeepTheOldFile();
}

}  // namespace
