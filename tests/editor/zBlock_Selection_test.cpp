#include "zBlock_Selection.h"

#include <gtest/gtest.h>

#include <string>

#include "ScreenKeys.h"
#include "TempDir.h"
#include "quiltrix_files.h"
#include "zBlock_Loaders.h"
#include "zBlock_Writers.h"
#include "zBlock_Mode.h"
#include "zBlock_TestRig.h"
#include "zFieldInput.h"

using namespace zBlock;
using namespace BlockRig;

namespace {

const std::string BrightYellow = "\x1B[1;33m";
const std::string BlueBack = "\x1B[44m";
const std::string Grey7 = "\x1B[0;37m\x1B[40m";  // the reset brings black back with it
const std::string BlackBack = "\x1B[40m";
const std::string Black0 = "\x1B[0;30m\x1B[40m";

std::string TextOf(const TConsoleImageRec& Image, const TBlock& Sel) {
  TStreamColours Colours;
  return SelectionText(Image, Sel, Colours);
}

TEST(BlockSelection, ShouldWriteTheCellsAsAnsiText) {
  TConsoleImageRec Image = FilledImage(' ', Grey);
  PutRows(Image, 2, 2, {"AB"}, 0x1E);
  PutRows(Image, 2, 3, {"CD"}, Grey);
  m_Types::CellAt(Image.Data, 3, 3).Attr = 0x9E;  // blinking
  m_Types::CellAt(Image.Data, 2, 4) = {0x1E, 0};  // empty
  m_Types::CellAt(Image.Data, 3, 4) = {0x1E, 'E'};
  PutRows(Image, 20, 20, {"xy"}, 0);
  struct TextCase {
    const char* Name;
    TBlock Sel;
    std::string Text;
  };
  const TextCase Cases[] = {
      // The first cell writes both colours, then only what changes; the
      // blinking cell keeps its blue background; each row ends in a line feed.
      {"two colours", {2, 2, 3, 3}, BrightYellow + BlueBack + "AB\n" + Grey7 + BlackBack + "C" +
                                        BrightYellow + BlueBack + "D\n"},
      {"drawn backwards", {3, 3, 2, 2}, BrightYellow + BlueBack + "AB\n" + Grey7 + BlackBack +
                                            "C" + BrightYellow + BlueBack + "D\n"},
      {"one cell", {3, 2, 3, 2}, BrightYellow + BlueBack + "B\n"},
      // The colours carry over from row to row; #0 is a blank.
      {"an empty cell", {2, 3, 3, 4},
       Grey7 + BlackBack + "C" + BrightYellow + BlueBack + "D\n" + BlueBack + " E\n"},
      // The first cell writes its colours also when they are 0.
      {"attribute 0", {20, 20, 21, 20}, Black0 + BlackBack + "xy\n"},
  };
  for (const TextCase& C : Cases) EXPECT_EQ(TextOf(Image, C.Sel), C.Text) << C.Name;
}

TEST(BlockSelection, ShouldEndNoRowOfAllEightyColumns) {
  TConsoleImageRec Image = FilledImage('-', Grey);
  const std::string Text = TextOf(Image, {1, 1, 80, 2});
  EXPECT_EQ(Text, Grey7 + BlackBack + std::string(160, '-'));
}

// What is saved reads back as the same cells.
TEST(BlockSelection, ShouldReadBackAsItWasSaved) {
  ScreenKeys Rig;  // the loader sets the console's attribute
  Rig.Press("");
  TTempDir Dir;
  ASSERT_TRUE(Dir.Ok());
  TConsoleImageRec Image = FilledImage(' ', Grey);
  PutRows(Image, 5, 3, {"Top#", "Mid "}, 0x1E);
  PutRows(Image, 7, 4, {"dle"}, 0x4C);
  PutRows(Image, 1, 10, {std::string(80, '=')}, 0x2A);
  struct ReadCase {
    const char* Name;
    TBlock Sel;
  };
  const ReadCase Cases[] = {{"four by two", {5, 3, 8, 4}}, {"all 80 columns", {1, 9, 80, 11}}};
  for (const ReadCase& C : Cases) {
    const std::string Name = Dir.Path("read.ans");
    PutFile(Name, TextOf(Image, C.Sel));
    TConsoleImageRec Read = FilledImage(' ', Grey);
    ASSERT_TRUE(LoadAnsiToImage(Name, Read)) << C.Name;
    const int W = C.Sel.X2 - C.Sel.X1 + 1;
    const int H = C.Sel.Y2 - C.Sel.Y1 + 1;
    for (int J = 0; J < H; ++J)
      for (int I = 0; I < W; ++I) {
        const auto& Saved = m_Types::CellAt(Image.Data, C.Sel.X1 + I, C.Sel.Y1 + J);
        const auto& Back = m_Types::CellAt(Read.Data, 1 + I, 1 + J);
        EXPECT_EQ(Back.Ch, Saved.Ch) << C.Name << " (" << I + 1 << ", " << J + 1 << ")";
        EXPECT_EQ(Back.Attr, Saved.Attr) << C.Name << " (" << I + 1 << ", " << J + 1 << ")";
      }
    EXPECT_EQ(CharRow(Read, H + 1, 1, 80), std::string(80, ' ')) << C.Name << ": the row after";
  }
}

// Save in the copy submode: the cells under the floating block.
class SaveSelectionTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.Ok());
    zFieldInput::ResetFieldInput();
    Image = FilledImage(' ', Grey);
    PutRows(Image, 10, 5, {"ab", "cd"}, 0x1E);
  }

  // Block mode from (10, 5) with the two-by-two block selected, then Keys.
  bool Run(const std::string& Keys, const std::string& After = "") {
    ScreenKeys Rig;
    ResetBlockState();
    Rig.Press(Right + Down + Keys);
    std::unique_ptr<TMoreKeys> More;
    if (!After.empty()) More = std::make_unique<TMoreKeys>(After);
    zConsole::GotoXY(10, 5);
    const bool Result = BlockMode(Image, 0x4C, 1);
    EXPECT_FALSE(Rig.RanOutOfKeys());
    if (More) {
      EXPECT_TRUE(More->Reached());
      BoxRow = More->KeptChars(12, 1, 80);
    }
    return Result;
  }

  TTempDir Dir;
  TChangeDir InDir{Dir.Name()};
  TConsoleImageRec Image{};
  std::string BoxRow;
};

TEST_F(SaveSelectionTest, ShouldSaveUnderTheDefaultName) {
  const TConsoleImageRec Before = Image;
  // Tab twice to the name line, which holds "selection.ans"; Enter saves.
  EXPECT_TRUE(Run("C" + Left + "s" + Tab + Tab + Enter + Esc));
  // The block had moved one column left: its cells are " a" and " c".
  EXPECT_EQ(FileText(Dir.Path("selection.ans")),
            Grey7 + BlackBack + " " + BrightYellow + BlueBack + "a\n" + Grey7 + BlackBack + " " +
                BrightYellow + BlueBack + "c\n");
  EXPECT_EQ(Differences(Image, Before), "");
}

TEST_F(SaveSelectionTest, ShouldWriteNothingOnEsc) {
  EXPECT_TRUE(Run("C" + std::string("S") + Esc + Esc));
  EXPECT_EQ(FileText(Dir.Path("selection.ans")), "<missing>");
}

TEST_F(SaveSelectionTest, ShouldTellOfAFailedWrite) {
  PutFile(Dir.Path("plain"), "text");
  // A path through a regular file cannot be written.
  const std::string Target = Dir.Path("plain/x.ans");
  EXPECT_TRUE(Run("C" + std::string("S") + Tab + Tab + CtrlY + Target + Enter + Enter, Esc));
  EXPECT_NE(BoxRow.find("Error Writing File!"), std::string::npos) << BoxRow;
  EXPECT_EQ(FileText(Dir.Path("plain")), "text");
}

TEST_F(SaveSelectionTest, ShouldWriteCellsThatAReaderActsOnAsBlanksAndSaySo) {
  zBlock::SetBlankedNotice(quiltrix::TellBlankedCells);
  m_Types::CellAt(Image.Data, 11, 5).Ch = '\x1A';
  m_Types::CellAt(Image.Data, 10, 6).Ch = '\x0D';
  // Enter answers the notice; a second one would take the Esc that ends the copy.
  EXPECT_TRUE(Run("C" + std::string("s") + Tab + Tab + Enter + Enter, Esc));
  zBlock::SetBlankedNotice(nullptr);
  EXPECT_NE(BoxRow.find(std::string("2") + quiltrix::BlankedCellsText), std::string::npos) << BoxRow;
  EXPECT_EQ(FileText(Dir.Path("selection.ans")), BrightYellow + BlueBack + "a \n d\n");
}

}  // namespace
