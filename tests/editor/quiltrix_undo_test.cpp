#include "quiltrix_undo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "EditorRig.h"
#include "TempDir.h"
#include "quiltrix_keyloop.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zBlock_LayerRec.h"
#include "zBlock_Writers.h"
#include "zConsole.h"

using namespace quiltrix;
using m_Types::CellAt;
using m_Types::TCharInfo;
using m_Types::TConsoleImageRec;

namespace {

const std::string CtrlZ = "\x1A";

int Notices = 0;  // of cells written as blanks

bool SameImage(const TConsoleImageRec& A, const TConsoleImageRec& B) {
  return std::memcmp(&A, &B, sizeof A) == 0;
}

// A picture that tells snapshots apart: Mark in column 1 of row Row of
// the current layer.
void MarkLayer(char Mark, int Row = 1, uint8_t Attr = 7) {
  CellAt(LayerImages[CurLayer].Data, 1, Row) = TCharInfo{Attr, Mark};
}

class Undo : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.Ok());
    Settings.Path = Dir.Name();
  }
  void TearDown() override { zBlock::ResetWriters(); }

  // What the ANSI writer makes of Image with every used row.
  std::string AnsiOf(const TConsoleImageRec& Image) {
    const bool Saved = zBlock::SaveToCursor;
    zBlock::SaveToCursor = false;
    const std::string Name = Dir.Path("expected.ans");
    EXPECT_TRUE(zBlock::ExportAnsi(Name, Image, false));
    zBlock::SaveToCursor = Saved;
    return FileText(Name);
  }
  std::string UndoFile(int Slot) { return FileText(Dir.Path("undo" + std::to_string(Slot) + ".ans")); }

  // The undo files in the directory, as "1 2 ..".
  std::string UndoFiles() {
    std::string Found;
    for (int K = 1; K <= 25; ++K) {
      if (!std::filesystem::exists(Dir.Path("undo" + std::to_string(K) + ".ans"))) continue;
      if (!Found.empty()) Found += ' ';
      Found += std::to_string(K);
    }
    return Found;
  }

  EditorRig Rig;
  TTempDir Dir;
};

// The first edit takes a snapshot; the weights of the edits it covers
// gather until they reach the limit, and the edit after that takes the
// next one. An edit of the limit's weight always takes its own.
TEST_F(Undo, ShouldSnapshotBeforeTheFirstEditAndAgainOnceTheWeightsReachTheLimit) {
  const std::string AllSlots = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19";
  struct {
    std::vector<uint8_t> Weights;
    int Slot;
    int Weight;
    std::string Files;
  } const Cases[] = {
      {{}, 1, 20, ""},
      {{2}, 2, 2, "1"},
      {std::vector<uint8_t>(10, 2), 2, 20, "1"},
      {std::vector<uint8_t>(11, 2), 3, 2, "1 2"},
      {std::vector<uint8_t>(40, 2), 5, 20, "1 2 3 4"},
      {{20, 20}, 3, 20, "1 2"},
      {{2, 20}, 3, 20, "1 2"},
      {{20, 2}, 3, 2, "1 2"},
      {{10, 10}, 2, 20, "1"},
      {{10, 10, 10}, 3, 10, "1 2"},
      {{6, 6, 6, 6}, 2, 20, "1"},
      {{19, 1}, 2, 20, "1"},
      // Edits of no weight take the snapshot that is due and add nothing.
      {{0}, 2, 0, "1"},
      {{2, 0, 2}, 2, 4, "1"},
      {{20, 0}, 3, 0, "1 2"},
      {{0, 20, 0, 2}, 4, 2, "1 2 3"},
      {std::vector<uint8_t>(18, 20), 19, 20, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18"},
      {std::vector<uint8_t>(19, 20), 1, 20, AllSlots},
      {std::vector<uint8_t>(21, 20), 3, 20, AllSlots},
  };
  for (const auto& Case : Cases) {
    std::string Row = "weights";
    for (uint8_t W : Case.Weights) Row += " " + std::to_string(W);
    std::filesystem::remove_all(Dir.Name());
    std::filesystem::create_directory(Dir.Name());
    ResetEditorState();
    Settings.Path = Dir.Name();
    for (uint8_t W : Case.Weights) UndoTick(W, LayerImages[CurLayer]);
    EXPECT_EQ(UndoRing.Slot, Case.Slot) << Row;
    EXPECT_EQ(UndoRing.Weight, Case.Weight) << Row;
    EXPECT_EQ(UndoFiles(), Case.Files) << Row;
  }
}

TEST_F(Undo, ShouldSnapshotTheLayerBeforeTheFirstAndTheEleventhCharacter) {
  const TConsoleImageRec Empty = LayerImages[CurLayer];
  Rig.Keys("a");
  EXPECT_EQ(UndoFiles(), "1");
  EXPECT_EQ(UndoFile(1), AnsiOf(Empty));
  Rig.Keys("bcdefghij");
  EXPECT_EQ(UndoFiles(), "1");
  const TConsoleImageRec Ten = LayerImages[CurLayer];
  Rig.Keys("k");
  EXPECT_EQ(EditorRig::LayerText(1, 1, 11), "abcdefghijk");
  EXPECT_EQ(UndoFiles(), "1 2");
  EXPECT_EQ(UndoFile(2), AnsiOf(Ten));
  EXPECT_NE(UndoFile(2).find("abcdefghij"), std::string::npos);
  EXPECT_EQ(UndoFile(2).find("abcdefghijk"), std::string::npos);
}

// Ctrl-Z after typing brings back the picture before the typing, about ten
// letters at a time, and a command's snapshot after the typing's.
TEST_F(Undo, ShouldStepBackThroughTypingToThePictureBeforeIt) {
  struct {
    const char* Why;
    std::string Keys;
    std::vector<std::string> Rows;  // row 1 after each Ctrl-Z
  } const Cases[] = {
      {"four letters", "abcd", {""}},
      {"forty letters", std::string(40, 'x'),
       {std::string(30, 'x'), std::string(20, 'x'), std::string(10, 'x'), "", ""}},
      {"typing after undo", "abcd" + CtrlZ + "ef", {""}},
  };
  for (const auto& Case : Cases) {
    ResetEditorState();
    Settings.Path = Dir.Name();
    EditorRig::GoTo(1, 1);
    Rig.Keys(Case.Keys);
    for (std::size_t K = 0; K < Case.Rows.size(); ++K) {
      Rig.Keys(CtrlZ);
      EXPECT_EQ(EditorRig::LayerText(1, 1, 40), Case.Rows[K] + std::string(40 - Case.Rows[K].size(), ' '))
          << Case.Why << ", Ctrl-Z " << K + 1;
    }
  }
}

TEST_F(Undo, ShouldTakeBackTheTypingAfterACommandBeforeTheCommand) {
  MarkLayer('a', 1);
  MarkLayer('b', 2);
  const TConsoleImageRec Before = LayerImages[CurLayer];
  EditorRig::GoTo(1, 1);
  Rig.Keys(keys::Alt('n'));  // a blank row at the cursor
  const TConsoleImageRec Inserted = LayerImages[CurLayer];
  Rig.Keys("xyz");
  Rig.Keys(CtrlZ);
  EXPECT_TRUE(SameImage(LayerImages[CurLayer], Inserted)) << "the typing goes first";
  Rig.Keys(CtrlZ);
  EXPECT_TRUE(SameImage(LayerImages[CurLayer], Before)) << "then the command";
}

TEST_F(Undo, ShouldWriteEachSnapshotWithTheLayerBeforeItsEdit) {
  std::vector<std::string> Expected(20);
  for (int K = 1; K <= 21; ++K) {
    MarkLayer(static_cast<char>('A' + K));
    if (K <= 19) Expected[K] = AnsiOf(LayerImages[CurLayer]);
    if (K == 20) Expected[1] = AnsiOf(LayerImages[CurLayer]);
    if (K == 21) Expected[2] = AnsiOf(LayerImages[CurLayer]);
    UndoTick(20, LayerImages[CurLayer]);
  }
  for (int K = 1; K <= 19; ++K) EXPECT_EQ(UndoFile(K), Expected[K]) << "slot " << K;
  EXPECT_EQ(UndoFile(20), "<missing>");
}

TEST_F(Undo, ShouldSnapshotEveryUsedRowWhateverSaveToCursorSays) {
  MarkLayer('T', 1);
  MarkLayer('B', 20);
  zBlock::SaveToCursor = true;
  zBlock::SaveToCursorRow = 2;
  const std::string Expected = AnsiOf(LayerImages[CurLayer]);
  UndoTick(20, LayerImages[CurLayer]);
  EXPECT_EQ(UndoFile(1), Expected);
  EXPECT_NE(UndoFile(1).find('B'), std::string::npos);
}

TEST_F(Undo, ShouldRestoreTheLayerExactlyWithCtrlZ) {
  // Blink, the attribute 0 and characters no ANSI file keeps.
  MarkLayer('\0', 1, 0x8F);
  MarkLayer('\x1B', 2, 0xC4);
  MarkLayer('\x1A', 3, 0x00);
  CellAt(LayerImages[CurLayer].Data, 80, 25) = TCharInfo{0xF0, '\xFF'};
  const TConsoleImageRec Before = LayerImages[CurLayer];
  Notices = 0;
  zBlock::SetBlankedNotice([](uint32_t, zBlock::TColourCodes) { ++Notices; });
  UndoTick(20, LayerImages[CurLayer]);
  EXPECT_EQ(Notices, 0) << "a snapshot is written without a word";
  EXPECT_EQ(UndoFile(1).find('\x1A'), std::string::npos) << "its file holds a blank there";
  EditorRig::GoTo(30, 12);
  Rig.Keys("Hello");
  Modified = false;
  Rig.Keys(CtrlZ);
  EXPECT_TRUE(SameImage(LayerImages[CurLayer], Before));
  EXPECT_EQ(EditorRig::ScreenText(30, 12, 5), std::string(5, ' '));
  EXPECT_EQ(EditorRig::ScreenCell(1, 1).Attr, 0x8F);
  EXPECT_EQ(EditorRig::ScreenCell(80, 25).Ch, '\xFF');
  EXPECT_TRUE(Modified);
  EXPECT_EQ(EditorRig::Cursor(), "(35, 12)");
}

TEST_F(Undo, ShouldRunUndoForScanCode26) {
  MarkLayer('x');
  const TConsoleImageRec Before = LayerImages[CurLayer];
  UndoTick(20, LayerImages[CurLayer]);
  MarkLayer('y');
  DispatchExtendedKey(scLeftBracket);
  EXPECT_TRUE(SameImage(LayerImages[CurLayer], Before));
}

TEST_F(Undo, ShouldWalkBackThroughTheSnapshotsNewestFirst) {
  for (char Mark : {'A', 'B', 'C'}) {
    MarkLayer(Mark);
    UndoTick(20, LayerImages[CurLayer]);
  }
  MarkLayer('D');
  for (char Mark : {'C', 'B', 'A', 'A'}) {
    Rig.Keys(CtrlZ);
    EXPECT_EQ(EditorRig::LayerCell(1, 1).Ch, Mark);
  }
  EXPECT_EQ(UndoRing.Slot, 1);
  // The next snapshot takes the slot just put back, and is the next undone.
  MarkLayer('E');
  UndoTick(20, LayerImages[CurLayer]);
  EXPECT_EQ(UndoFile(1), AnsiOf(LayerImages[CurLayer]));
  MarkLayer('F');
  Rig.Keys(CtrlZ + CtrlZ);
  EXPECT_EQ(EditorRig::LayerCell(1, 1).Ch, 'E');
}

TEST_F(Undo, ShouldStepBackAcrossTheWrapWhileSnapshotsAreLeft) {
  // 21 snapshots: slots 1 and 2 hold the last two, slots 3..19 the rest.
  for (int K = 1; K <= 21; ++K) {
    MarkLayer(static_cast<char>('A' + K));
    UndoTick(20, LayerImages[CurLayer]);
  }
  MarkLayer('!');
  for (int K = 21; K >= 3; --K) {
    Rig.Keys(CtrlZ);
    EXPECT_EQ(EditorRig::LayerCell(1, 1).Ch, static_cast<char>('A' + K)) << "snapshot " << K;
  }
  Modified = false;
  Rig.Keys(CtrlZ);
  EXPECT_EQ(EditorRig::LayerCell(1, 1).Ch, static_cast<char>('A' + 3));
  EXPECT_FALSE(Modified);
}

TEST_F(Undo, ShouldDoNothingWithoutASnapshot) {
  MarkLayer('x');
  const TConsoleImageRec Before = LayerImages[CurLayer];
  Rig.Keys(CtrlZ);
  EXPECT_TRUE(SameImage(LayerImages[CurLayer], Before));
  EXPECT_FALSE(Modified);
  EXPECT_EQ(UndoRing.Slot, 1);
}

// A snapshot lists the layers by their serials: one that moved is found
// where it is, and comes back to its place as it is now.
TEST_F(Undo, ShouldFollowALayerWhenTheLayersBelowItGoAndComeBack) {
  ASSERT_TRUE(AddLayer("two"));
  ASSERT_TRUE(AddLayer("three"));
  CurLayer = 2;
  MarkLayer('2');
  const TConsoleImageRec Two = LayerImages[2];
  SnapshotCurrentLayer();
  DeleteLayer(2);  // as Layer > Delete Layer does
  CurLayer = 2;
  MarkLayer('3', 2);  // the layer that was 3, changed without a snapshot
  const TConsoleImageRec Three = LayerImages[2];
  Rig.Keys(CtrlZ);
  ASSERT_EQ(LayerCount, 3);
  EXPECT_EQ(CurLayer, 2);
  EXPECT_TRUE(SameImage(LayerImages[2], Two));
  EXPECT_TRUE(SameImage(LayerImages[3], Three));
  EXPECT_EQ(zBlock::GetLayerName(LayerRecs[3]), "three");
}

// A snapshot that lists a layer which went without a snapshot of its own
// cannot bring the document back; it is passed over.
TEST_F(Undo, ShouldPassOverASnapshotWhoseLayersCannotComeBack) {
  ASSERT_TRUE(AddLayer("two"));
  MarkLayer('a');
  UndoTick(20, LayerImages[CurLayer]);
  CurLayer = 2;
  MarkLayer('b', 3);
  FlattenLayers();
  const TConsoleImageRec Flat = LayerImages[1];
  Rig.Keys(CtrlZ);
  EXPECT_EQ(LayerCount, 1);
  EXPECT_TRUE(SameImage(LayerImages[1], Flat));
  EXPECT_FALSE(Modified);
  EXPECT_EQ(UndoRing.Slot, 1);
}

TEST_F(Undo, ShouldUndoFromMemoryWhenTheFileCannotBeWritten) {
  ASSERT_TRUE(std::filesystem::create_directory(Dir.Path("undo1.ans")));
  MarkLayer('a');
  const TConsoleImageRec Before = LayerImages[CurLayer];
  UndoTick(20, LayerImages[CurLayer]);
  EXPECT_TRUE(std::filesystem::is_directory(Dir.Path("undo1.ans")));
  EXPECT_EQ(UndoRing.Slot, 2);
  MarkLayer('b');
  UndoTick(20, LayerImages[CurLayer]);
  EXPECT_EQ(UndoFile(2), AnsiOf(LayerImages[CurLayer]));
  MarkLayer('c');
  Rig.Keys(CtrlZ + CtrlZ);
  EXPECT_TRUE(SameImage(LayerImages[CurLayer], Before));
}

TEST_F(Undo, ShouldForgetTheSnapshotsForANewDocument) {
  MarkLayer('a');
  UndoTick(20, LayerImages[CurLayer]);
  ClearUndoMemory();
  MarkLayer('b');
  Rig.Keys(CtrlZ);
  EXPECT_EQ(EditorRig::LayerCell(1, 1).Ch, 'b');
  EXPECT_EQ(UndoFiles(), "1");
}

// A ring never reset starts as start-up leaves it: an undo stays within the
// snapshots, and the first edit takes the snapshot of slot 1.
TEST_F(Undo, ShouldStartTheRingAtItsStartUpValues) {
  UndoRing = TUndo{};
  ClearUndoMemory();
  quiltrix::Undo();
  EXPECT_EQ(UndoRing.Slot, 1);
  Rig.Keys("a");
  EXPECT_EQ(UndoFiles(), "1");
  EXPECT_EQ(UndoRing.Slot, 2);
}

TEST(UndoFileName, ShouldNameTheSlotInTheWorkingDirectory) {
  struct {
    std::string Path;
    uint8_t Slot;
    std::string Name;
  } const Cases[] = {
      {"/tmp/art", 1, "/tmp/art/undo1.ans"},
      {"/tmp/art/", 19, "/tmp/art/undo19.ans"},
      {"", 7, "undo7.ans"},
  };
  for (const auto& Case : Cases) {
    Settings.Path = Case.Path;
    EXPECT_EQ(UndoFileName(Case.Slot), Case.Name) << "path '" << Case.Path << "'";
  }
  Settings.Path.clear();
}

}  // namespace
