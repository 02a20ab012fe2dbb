// Saving the layer, the QLX document and the exports: what is written,
// when the document counts as saved, and what a failed write leaves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "FilesRig.h"
#include "quiltrix_ansiloader.h"
#include "quiltrix_files.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zBlock_Loaders.h"

using namespace quiltrix;
using namespace filestest;
using namespace TermKeys;

namespace {

using SaveTest = FilesTest;

// The text with every "\e[" sequence taken out.
std::string WithoutSequences(const std::string& Text) {
  std::string Out;
  for (std::size_t I = 0; I < Text.size(); ++I) {
    if (Text[I] == '\x1B' && I + 1 < Text.size() && Text[I + 1] == '[') {
      I += 2;
      while (I < Text.size() && !(Text[I] >= '@' && Text[I] <= '~')) ++I;
      continue;
    }
    Out += Text[I];
  }
  return Out;
}

// Three layers: a coloured first one, a second whose rows run the whole
// width, and a last one of empty cells (as a loaded file leaves them) used
// down to row 4.
void MakeThreeLayers() {
  AddLayer("Two");
  AddLayer("Three");
  std::memset(&LayerImages[3].Data, 0, sizeof LayerImages[3].Data);
  PutText(1, 1, "top", 0x1E);
  PutText(1, 25, "end of one", 0x4F);
  m_Types::CellAt(LayerImages[1].Data, 12, 3) = {0x9A, '\xDB'};  // blinking: the background stays
  PutText(2, 1, std::string(80, '\xB1'), 0x02);
  PutText(2, 2, "second", 0x70);
  PutText(3, 4, "last", 0x07);
}

// The interpreter's buffer of Bytes.
std::unique_ptr<quiltrix_ansiloader::TMsgBaseAnsi> Interpret(const std::string& Bytes) {
  auto Ansi = std::make_unique<quiltrix_ansiloader::TMsgBaseAnsi>(nullptr, 0);
  constexpr std::size_t Block = 4096;
  for (std::size_t At = 0; At < Bytes.size(); At += Block) {
    const auto Len = static_cast<uint16_t>(std::min(Block, Bytes.size() - At));
    if (Ansi->FeedBuffer(Bytes.data() + At, Len)) return Ansi;
  }
  Ansi->FinishInput();
  return Ansi;
}

// Each cell of the layers as the interpreter reads the export back: the
// same character (an empty cell as a blank) in the same colours, without
// blink, which the writers never write.
void ExpectCellsRead(const quiltrix_ansiloader::TMsgBaseAnsi& Ansi, int LastRows) {
  for (int K = 1; K <= LayerCount; ++K) {
    const int Rows = K == LayerCount ? LastRows : m_Types::ShownLines;
    for (int Y = 1; Y <= Rows; ++Y) {
      for (int X = 1; X <= m_Types::ScreenColumns; ++X) {
        const m_Types::TCharInfo Cell = m_Types::CellAt(LayerImages[K].Data, X, Y);
        const auto& Read = Ansi.CellAt(static_cast<uint16_t>((K - 1) * 25 + Y), static_cast<uint8_t>(X));
        const char Ch = Cell.Ch == 0 ? ' ' : Cell.Ch;
        ASSERT_EQ(Read.Ch, Ch) << "layer " << K << ", cell (" << X << ", " << Y << ")";
        ASSERT_EQ(Read.Attr, Cell.Attr & 0x7F) << "layer " << K << ", cell (" << X << ", " << Y << ")";
      }
    }
  }
}

TEST_F(SaveTest, ShouldExportAllLayersOneUnderTheOtherAsOneStream) {
  MakeThreeLayers();
  Rig.Press(Pick(1));  // no preparation
  ASSERT_TRUE(ExportLayersAnsi(Path("all.ans")));
  const std::string Bytes = Read("all.ans");
  // Every row is written whole, so none takes a line end: a reader wraps.
  EXPECT_EQ(Bytes.find('\r'), std::string::npos);
  EXPECT_EQ(Bytes.find('\n'), std::string::npos);
  EXPECT_EQ(WithoutSequences(Bytes).size(), 80u * (25 + 25 + 4)) << "25 + 25 + the last used row";
  const auto Ansi = Interpret(Bytes);
  EXPECT_EQ(Ansi->Lines, 54);
  ExpectCellsRead(*Ansi, 4);
  EXPECT_EQ(Bytes.find('\x1A'), std::string::npos) << "no SAUCE record, no end-of-file byte";
}

// A picture of Lines lines as art tools write it: each line in its own
// colour, framed by "|" on both sides, with cells left unwritten (a cursor
// move, the end of the short line); the last line has no line end.
std::string FramedArt(int Lines) {
  std::string Art;
  for (int L = 1; L <= Lines; ++L) {
    Art += "\x1B[0;3" + std::to_string(L % 8) + "m|line " + std::to_string(L) + "\x1B[4C|";
    if (L < Lines) Art += "\r\n";
  }
  return Art;
}

// The first cell of lines 1..Lines where Got does not show Want, '' when
// none: a cell Want never had written reads back as a blank in attribute 0.
std::string FirstDifferentCell(const quiltrix_ansiloader::TMsgBaseAnsi& Want,
                               const quiltrix_ansiloader::TMsgBaseAnsi& Got, int Lines) {
  for (int L = 1; L <= Lines; ++L) {
    for (int X = 1; X <= m_Types::ScreenColumns; ++X) {
      const auto& W = Want.CellAt(static_cast<uint16_t>(L), static_cast<uint8_t>(X));
      const auto& G = Got.CellAt(static_cast<uint16_t>(L), static_cast<uint8_t>(X));
      if (G.Ch != (W.Ch == 0 ? ' ' : W.Ch) || G.Attr != W.Attr)
        return "line " + std::to_string(L) + ", column " + std::to_string(X);
    }
  }
  return "";
}

// Opened and exported, a picture comes back with its own lines: the rows
// past its end are empty, not blanks that the export would write.
TEST_F(SaveTest, ShouldExportAnOpenedPictureWithItsOwnLinesAndNoMore) {
  const struct {
    int Lines;
    const char* Answer;  // to "Use other Layers too?"
    int Rows;
  } Cases[] = {{1, "", 1},     {14, "", 14},    {25, "", 25},   {26, "y", 26},
               {27, "y", 27},  {50, "y", 50},   {27, "n", 25}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(std::to_string(C.Lines) + " lines, answer " + C.Answer);
    MenuScreen Keys;
    Put("art.ans", FramedArt(C.Lines));
    Keys.Press(C.Answer + Pick(1));  // no preparation
    zANSI::RecSauceInfo Sauce{};
    ASSERT_EQ(LoadAnsiFile(Path("art.ans"), Sauce), TLoadResult::Loaded);
    ASSERT_TRUE(ExportLayersAnsi(Path("out.ans")));
    EXPECT_FALSE(Keys.RanOutOfKeys());
    const std::string Bytes = Read("out.ans");
    EXPECT_EQ(WithoutSequences(Bytes).size(), 80u * C.Rows) << "whole rows, one per line";
    const auto Exported = Interpret(Bytes);
    EXPECT_EQ(Exported->Lines, C.Rows);
    EXPECT_EQ(FirstDifferentCell(*Interpret(FramedArt(C.Lines)), *Exported, C.Rows), "");
  }
}

// Pictures without blink (never written), text past column 80 or pipe
// codes come back from an export cell for cell and line for line, and an
// export opened and exported again gives the same bytes.
TEST_F(SaveTest, ShouldExportAnOpenedPictureAsItCame) {
  std::string Controls;  // every byte below 32 that the reader stores, and 127
  for (int C = 1; C < 32; ++C)
    if (C != 9 && C != 10 && C != 12 && C != 13 && C != 26 && C != 27) Controls += static_cast<char>(C);
  Controls += '\x7F';
  const std::string Record = RecordBytes(MakeSauce("Round trip"));
  const struct {
    const char* Why;
    std::string Art;
    const char* Answer = "";
  } Cases[] = {
      {"cursor moves, tabs and a saved position",
       "\x1B[3;10Hmiddle\x1B[2Aup\x1B[10Dback\tT\x1B[s\x1B[5;1Hfive\x1B[uU"},
      {"colours, bright, reverse and erasing to the line end",
       "\x1B[1;33;44mbright\x1B[K\r\n\x1B[0;7mreverse\x1B[0;1;30m dark\x1B[0m plain\x1B[0;32;41m"},
      {"a full row without a line end, one with a line end", std::string(80, '\xDB') +
                                                                std::string(80, '\xB1') + "\r\nafter"},
      {"control glyphs and pipes that are text",
       Controls + "\xFF|__| |x ||y\r\n\x1B[1;35mAB|\r\n|1\r\n\x1B[0;36m|\x1B[1;36m|"},
      {"an empty cell in colour on a line of its own", std::string("top\r\n\x1B[44m\0\0\0", 13)},
      {"line ends after the last line, then a SAUCE record", "one\r\ntwo\r\n\r\n\r\n\x1A" + Record},
      {"a line reached by a cursor move only", "\x1B[20;5Hlow"},
      {"line feeds alone and a carriage return over text", "first\nsecond\rS\n\n\x1B[36mfour"},
      {"thirty lines over two layers", "\x1B[2J" + NumberedLines(30) + "\x1B[0m", "y"},
  };
  // Name opened (its layers spread on Answer "y") and exported with no edits.
  const auto OpenedAndExported = [this](const std::string& Name, const std::string& Answer) {
    MenuScreen Keys;
    Keys.Press(Answer + Pick(1));  // no preparation
    if (LoadAnsiFile(Path(Name), SauceRec) != TLoadResult::Loaded) return std::string("<not loaded>");
    if (!ExportLayersAnsi(Path("out.ans")) || Keys.RanOutOfKeys()) return std::string("<not exported>");
    return Read("out.ans");
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Why);
    Put("art.ans", C.Art);
    const std::string Export = OpenedAndExported("art.ans", C.Answer);
    const auto Original = Interpret(C.Art);
    const auto Exported = Interpret(Export);
    EXPECT_EQ(Exported->Lines, Original->Lines);
    EXPECT_EQ(FirstDifferentCell(*Original, *Exported, Original->Lines), "");

    Put("again.ans", Export);
    EXPECT_TRUE(OpenedAndExported("again.ans", C.Answer) == Export) << "the same bytes again";
  }
}

TEST_F(SaveTest, ShouldStillExportEveryRowThatHoldsACharacterOrAColour) {
  const struct {
    const char* Why;
    std::function<void()> Edit;
    std::size_t Rows;
  } Cases[] = {
      {"a drawn layer is blanks down to row 25", [] { PutText(1, 3, "drawn"); }, 25},
      {"an empty cell given a colour is used",
       [this] {
         Put("two.ans", "one\r\ntwo");
         zANSI::RecSauceInfo Sauce{};
         LoadAnsiFile(Path("two.ans"), Sauce);
         m_Types::CellAt(LayerImages[1].Data, 30, 9).Attr = 0x10;
       },
       9},
  };
  for (const auto& C : Cases) {
    MenuScreen Keys;
    C.Edit();
    Keys.Press(Pick(1));
    ASSERT_TRUE(ExportLayersAnsi(Path("out.ans"))) << C.Why;
    EXPECT_EQ(WithoutSequences(Read("out.ans")).size(), 80u * C.Rows) << C.Why;
  }
}

TEST_F(SaveTest, ShouldStopTheLastLayerAtTheEditingCursorsRowWithSaveToCursor) {
  MakeThreeLayers();
  zBlock::SaveToCursor = true;
  GrChar.LoopY = 2;            // the editing cursor
  zConsole::GotoXY(40, 20);    // where a dialog left the console's
  Rig.Press(Pick(1));
  ASSERT_TRUE(ExportLayersAnsi(Path("all.ans")));
  EXPECT_EQ(WithoutSequences(Read("all.ans")).size(), 80u * (25 + 25 + 2));
}

TEST_F(SaveTest, ShouldWriteThePreparationAroundTheArt) {
  const struct {
    const char* Name;
    std::string Keys;
    const char* Before;
    const char* After;
  } Cases[] = {
      {"None", Pick(1), "", ""},
      {"Clear Screen", Pick(2), "\x1B[2J", ""},
      {"Home", Pick(3), "", "\x1B[1;1H"},
      {"Esc writes none", Esc, "", ""},
  };
  for (const auto& C : Cases) {
    MenuScreen Keys;
    Keys.Press(C.Keys);
    ASSERT_TRUE(ExportLayersAnsi(Path("prep.ans"))) << C.Name;
    const std::string Bytes = Read("prep.ans");
    EXPECT_EQ(Bytes.substr(0, std::strlen(C.Before)), C.Before) << C.Name;
    EXPECT_EQ(Bytes.substr(std::strlen(C.Before), 2), "\x1B[") << C.Name << ": then the colours";
    EXPECT_EQ(Bytes.substr(Bytes.size() - std::strlen(C.After)), C.After) << C.Name;
    EXPECT_EQ(WithoutSequences(Bytes).size(), 80u * 25) << C.Name << ": a blank layer uses every row";
  }
}

TEST_F(SaveTest, ShouldEndTheExportWithTheEndOfFileByteAndTheRecord) {
  PutText(1, 1, "art");
  HasSauce = true;
  SauceRec = MakeSauce("Title", 2);
  SauceComments = {"one", "two"};
  Rig.Press(Pick(3));  // Home
  ASSERT_TRUE(ExportLayersAnsi(Path("sauce.ans")));
  const std::string Bytes = Read("sauce.ans");
  ASSERT_GT(Bytes.size(), 129u);
  const std::size_t Art = Bytes.size() - 129;
  EXPECT_EQ(Bytes.substr(Art - 6, 6), "\x1B[1;1H") << "the preparation belongs to the art";
  EXPECT_EQ(Bytes[Art], '\x1A');
  zANSI::RecSauceInfo Written;
  std::memcpy(&Written, Bytes.data() + Art + 1, sizeof Written);
  zANSI::RecSauceInfo Expected = SauceRec;
  Expected.FileSize = static_cast<int32_t>(Art);
  Expected.Comments = 0;  // no comment block is written
  EXPECT_EQ(RecordBytes(Written), RecordBytes(Expected));
  EXPECT_EQ(SauceRec.Comments, 2) << "the document's own record stays";
  const auto Ansi = Interpret(Bytes);
  EXPECT_EQ(Ansi->Lines, 25) << "the reader stops at byte 26";
  EXPECT_EQ(Ansi->CellAt(1, 1).Ch, 'a') << "the record is no text over the art";
}

TEST_F(SaveTest, ShouldSaveEveryLayerAndTheRecordAsQlx) {
  const struct {
    const char* Name;
    int Layers;
    bool Sauce;
    std::size_t Size;
  } Cases[] = {
      {"one layer", 1, false, 8135},
      {"one layer with SAUCE", 1, true, 8263},
      {"three layers with SAUCE", 3, true, 24533},
      {"three layers without", 3, false, 3 * 8135},
  };
  for (const auto& C : Cases) {
    MenuScreen Keys;
    Settings.Path = Dir.Name();
    for (int K = 2; K <= C.Layers; ++K) AddLayer("Layer #" + std::to_string(K));
    PutText(C.Layers, 7, "cells");
    HasSauce = C.Sauce;
    SauceRec = MakeSauce("Kept");
    const std::string Name = "doc" + std::to_string(C.Layers) + (C.Sauce ? "s" : "") + ".qlx";
    Keys.Press(SaveKeys(Name));
    ASSERT_TRUE(SaveQLX()) << C.Name;
    const std::string Bytes = Read(Name);
    ASSERT_EQ(Bytes.size(), C.Size) << C.Name;
    std::string Expected;
    for (int K = 1; K <= C.Layers; ++K) zBlock::AppendLayerPair(Expected, LayerRecs[K], LayerImages[K]);
    if (C.Sauce) Expected += RecordBytes(SauceRec);
    EXPECT_TRUE(Bytes == Expected) << C.Name << ": the pairs as held, then the record";
  }
}

TEST_F(SaveTest, ShouldOfferTheNameAsQlxAndTakeThePathWritten) {
  FileName = Path("picture.ans");
  Put("picture.ans", "the exported picture");
  MarkModified();
  Rig.Press(Tab + Tab + Enter);  // the name offered
  ASSERT_TRUE(SaveQLX());
  EXPECT_EQ(Read("picture.ans"), "the exported picture") << "never the ANSI file";
  EXPECT_EQ(Read("picture.qlx").size(), 8135u);
  EXPECT_EQ(FileName, Path("picture.qlx"));
  EXPECT_FALSE(Modified);
}

TEST_F(SaveTest, ShouldLeaveTheDocumentAsItWasWhenTheSaveIsCancelled) {
  FileName = Path("picture.ans");
  MarkModified();
  Rig.Press(Esc);
  EXPECT_FALSE(SaveQLX());
  EXPECT_TRUE(Modified);
  EXPECT_EQ(FileName, Path("picture.ans"));
}

// Root may write anything: a path through a regular file or a device (by a
// link with the extension, so no extension is added) is what refuses it.
TEST_F(SaveTest, ShouldTellAFailedSaveAndKeepTheDocument) {
  Put("plain", "not a directory");
  ASSERT_EQ(symlink("/dev/full", Path("full.qlx").c_str()), 0);
  const std::string Targets[] = {Path("plain") + "/doc.qlx", Path("full.qlx")};
  for (const std::string& Target : Targets) {
    MenuScreen Keys;
    Settings.Path = Dir.Name();
    FileName = Path("mine.qlx");
    PutText(1, 1, "keep me");
    MarkModified();
    const bool Device = Target == Path("full.qlx");
    Keys.Press(SaveKeys(Target) + (Device ? "y" : ""));
    bool Saved = true;
    RunUntilWaiting([&] { Saved = SaveQLX(); });
    EXPECT_TRUE(Shows(ErrorWritingText)) << Target;
    EXPECT_TRUE(Modified) << Target;
    EXPECT_EQ(FileName, Path("mine.qlx")) << Target;
    EXPECT_EQ(LayerRow(1, 1, 7), "keep me") << Target;
  }
  EXPECT_EQ(Read("plain"), "not a directory");
}

// Only the QLX file holds the whole document: the layer save and the
// exports name it but never make it saved.
TEST_F(SaveTest, ShouldNameTheDocumentAfterALayerSaveOrAnExportButKeepItModified) {
  const struct {
    const char* Name;
    void (*Command)();
    std::string Keys;
    const char* File;
  } Cases[] = {
      {"layer as ANSI", [] { SaveLayerAs(LayerImages[CurLayer]); }, Pick(1) + SaveKeys("l.ans") + Pick(1),
       "l.ans"},
      {"layer as pipe codes", [] { SaveLayerAs(LayerImages[CurLayer]); },
       Pick(2) + SaveKeys("l.mys") + Pick(5), "l.mys"},
      {"layer as text", [] { SaveLayerAs(LayerImages[CurLayer]); }, Pick(3) + SaveKeys("l.asc"),
       "l.asc"},
      {"all layers as ANSI", ExportDialog, Pick(1) + SaveKeys("e.ans") + Pick(1), "e.ans"},
      {"export as pipe codes", ExportDialog, Pick(2) + SaveKeys("e.mys") + Pick(5), "e.mys"},
      {"export as text", ExportDialog, Pick(3) + SaveKeys("e.asc"), "e.asc"},
  };
  for (const auto& C : Cases) {
    MenuScreen Keys;
    Settings.Path = Dir.Name();
    PutText(1, 1, "written");
    MarkModified();
    Keys.Press(C.Keys);
    C.Command();
    EXPECT_FALSE(Keys.RanOutOfKeys()) << C.Name;
    EXPECT_NE(Read(C.File).find("written"), std::string::npos) << C.Name;
    EXPECT_EQ(FileName, Path(C.File)) << C.Name;
    EXPECT_TRUE(Modified) << C.Name;
  }
}

TEST_F(SaveTest, ShouldChangeNothingWhenTheLayerSaveOrExportIsCancelled) {
  const struct {
    const char* Name;
    void (*Command)();
    std::string Keys;
  } Cases[] = {
      {"Esc in the layer save's format list", [] { SaveLayerAs(LayerImages[CurLayer]); }, Esc},
      {"Esc in the layer save's browser", [] { SaveLayerAs(LayerImages[CurLayer]); }, Pick(1) + Esc},
      {"Esc in the export's format list", ExportDialog, Esc},
      {"Esc in the export's browser", ExportDialog, Pick(3) + Esc},
  };
  for (const auto& C : Cases) {
    for (const bool WasModified : {false, true}) {
      MenuScreen Keys;
      Settings.Path = Dir.Name();
      FileName = Path("doc.qlx");
      Modified = WasModified;
      Keys.Press(C.Keys);
      C.Command();
      EXPECT_EQ(Modified, WasModified) << C.Name;
      EXPECT_EQ(FileName, Path("doc.qlx")) << C.Name;
    }
  }
  EXPECT_TRUE(std::filesystem::is_empty(Dir.Name())) << "nothing was written";
}

TEST_F(SaveTest, ShouldOfferTheLayerUnderTheExtensionOfItsFormat) {
  FileName = Path("doc.qlx");
  Put("doc.qlx", "the document");
  PutText(1, 1, "layer");
  Rig.Press(Pick(1) + Tab + Tab + Enter + Pick(1));  // ANSI, the name offered, no preparation
  SaveLayerAs(LayerImages[CurLayer]);
  EXPECT_EQ(Read("doc.qlx"), "the document");
  EXPECT_NE(Read("doc.ans").find("layer"), std::string::npos);
  EXPECT_EQ(FileName, Path("doc.ans"));
}

TEST_F(SaveTest, ShouldTellAFailedLayerSaveOrExportAndKeepTheName) {
  Put("plain", "x");
  const std::string Target = Path("plain") + "/out.ans";
  const struct {
    const char* Name;
    void (*Command)();
    std::string Keys;
  } Cases[] = {
      {"layer save", [] { SaveLayerAs(LayerImages[CurLayer]); }, Pick(1) + SaveKeys(Target) + Pick(1)},
      {"export", ExportDialog, Pick(1) + SaveKeys(Target) + Pick(1)},
      {"text export", ExportDialog, Pick(3) + SaveKeys(Target)},
  };
  for (const auto& C : Cases) {
    MenuScreen Keys;
    Settings.Path = Dir.Name();
    FileName = Path("doc.qlx");
    Keys.Press(C.Keys);
    RunUntilWaiting(C.Command);
    EXPECT_TRUE(Shows(ErrorWritingText)) << C.Name;
    EXPECT_EQ(FileName, Path("doc.qlx")) << C.Name;
  }
}

// Cells of characters a reader acts on are written as blanks; the notice
// comes once, when the file has been written.
int Notices = 0;

TEST_F(SaveTest, ShouldTellOnceAfterTheWriteHowManyCellsWereWrittenAsBlanks) {
  const struct {
    const char* Name;
    std::function<void()> Command;
    std::string Keys;  // up to the notice
    const char* File;
    std::string Notice;
  } Cases[] = {
      {"export", ExportDialog, Pick(1) + SaveKeys("all.ans") + Pick(1), "all.ans",
       std::string("4") + BlankedCellsText},
      {"layer save", [] { SaveLayerAs(LayerImages[CurLayer]); }, Pick(1) + SaveKeys("one.ans") + Pick(1),
       "one.ans", std::string("4") + BlankedCellsText},
      {"pipe codes", ExportDialog, Pick(2) + SaveKeys("one.mys") + Pick(5), "one.mys",
       std::string("4") + BlankedCellsText},
      {"plain text: line ends and 26 only", ExportDialog, Pick(3) + SaveKeys("one.asc"), "one.asc",
       "2 cells hold characters a plain-text file cannot carry: written as blanks"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    for (const bool Counted : {false, true}) {
      MenuScreen Keys;
      Settings.Path = Dir.Name();
      PutText(1, 1, "a\x1A" "b\x1B" "c\x0A" "d\x09" "e", 0x1E);
      std::filesystem::remove(Path(C.File));
      Keys.Press(C.Keys);
      if (!Counted) {
        zBlock::SetBlankedNotice(TellBlankedCells);
        RunUntilWaiting(C.Command);
        EXPECT_TRUE(Shows(C.Notice));
        EXPECT_NE(Read(C.File), "<missing>") << "the file is written first";
        continue;
      }
      Notices = 0;
      zBlock::SetBlankedNotice([](uint32_t, zBlock::TColourCodes) { ++Notices; });
      C.Command();
      EXPECT_EQ(Notices, 1);
      const std::string Row = WithoutSequences(Read(C.File)).substr(0, 9);
      EXPECT_EQ(Row.find_first_of("\x1A\n"), std::string::npos) << "blanks in their place";
    }
  }
}

}  // namespace
