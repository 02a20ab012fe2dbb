// Ctrl-Z after a command that changes the layers, and after typing: the
// document comes back exactly as it was before, through the keys of the
// key loop and the menus.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "EditorRig.h"
#include "FilesRig.h"
#include "MenuScreen.h"
#include "TempDir.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "quiltrix_undo.h"
#include "zBlock_LayerRec.h"
#include "zConsole.h"

using namespace quiltrix;
using m_Types::CellAt;
using m_Types::TConsoleImageRec;
using zBlock::TLayerRec;

namespace {

const std::string CtrlZ = "\x1A";
const std::string CtrlY = "\x19";

// The pull-down N of the bar (1 File .. 7 Help), then its item's letter.
// Esc before a letter would be Alt and the letter: Enter opens File.
std::string Menu(int N, const std::string& Item) {
  return keys::Esc + keys::Enter + TermKeys::Times(N - 1, keys::Right) + Item;
}

// What Ctrl-Z must bring back: every layer's image and record, and the
// current layer.
struct TDocument {
  std::vector<TConsoleImageRec> Images;
  std::vector<TLayerRec> Recs;
  int Current = 0;
};

TDocument Document() { return {LayerImages, LayerRecs, CurLayer}; }

// Where B differs from A, '' when it does not.
std::string Difference(const TDocument& A, const TDocument& B) {
  if (A.Images.size() != B.Images.size())
    return std::to_string(A.Images.size() - 1) + " layers, not " + std::to_string(B.Images.size() - 1);
  std::string Found;
  for (std::size_t K = 1; K < A.Images.size(); ++K) {
    if (std::memcmp(&A.Images[K], &B.Images[K], sizeof A.Images[K]) != 0)
      Found += "layer " + std::to_string(K) + "'s image; ";
    if (std::memcmp(&A.Recs[K], &B.Recs[K], sizeof A.Recs[K]) != 0)
      Found += "layer " + std::to_string(K) + "'s record; ";
  }
  if (A.Current != B.Current)
    Found += "current layer " + std::to_string(B.Current) + ", not " + std::to_string(A.Current);
  return Found;
}

// Layers layers, named, every cell telling its layer and place apart and
// none transparent; layer 2 (or the only one) current.
void MakeLayers(int Layers) {
  for (int K = 2; K <= Layers; ++K) ASSERT_TRUE(AddLayer("Layer " + std::string(1, char('0' + K))));
  for (int K = 1; K <= Layers; ++K)
    for (int Y = 1; Y <= 25; ++Y)
      for (int X = 1; X <= 80; ++X)
        CellAt(LayerImages[K].Data, X, Y) = {static_cast<uint8_t>(K * 16 + X % 15 + 1),
                                             static_cast<char>('a' + (X + Y + K) % 26)};
  CurLayer = static_cast<int8_t>(Layers >= 2 ? 2 : 1);
  ShowImage(LayerImages[CurLayer]);
  EditorRig::GoTo(10, 5);
}

class UndoCommands : public ::testing::Test {
 protected:
  UndoCommands() : Into(Dir.Name()) {
    MakeMenuForm();
    Settings.Path = Dir.Name();
  }
  ~UndoCommands() override { FreeMenuForm(); }

  TTempDir Dir;
  TChangeDir Into;  // the ROM browsers start in the current directory
  EditorRig Rig;
};

TEST_F(UndoCommands, ShouldBringTheDocumentBackAsItWasBeforeEachCommand) {
  PutFile(Dir.Path("other.ans"), "\x1B[1;33mother picture");
  PutFile(Dir.Path("tiles.gb"), std::string(64, '\xFF'));
  const struct {
    const char* Name;
    int Layers;
    std::string Keys;
  } Cases[] = {
      {"Layer > Clear", 3, Menu(2, "c") + "y"},
      {"Layer > Merge Down", 3, Menu(2, "m")},
      {"Layer > Copy To layer 3", 3, Menu(2, "y") + CtrlY + "3" + keys::Enter + keys::Esc},
      {"Layer > Flatten Img.", 3, Menu(2, "f")},
      {"Layer > Delete Layer", 3, Menu(2, "t") + "y"},
      {"Layer > Delete Layer of the only layer", 1, Menu(2, "t") + "y"},
      {"Layer > Add Layer", 3, Menu(2, "a") + keys::Enter},
      {"Layer > Rename Layer", 3, Menu(2, "x") + CtrlY + "Renamed" + keys::Enter},
      {"Layer > Open Layer", 3, Menu(2, "o") + filestest::OpenKeys("other.ans")},
      {"Screen > Insert Line", 3, Menu(3, "i")},
      {"Screen > Delete Line", 3, Menu(3, "d")},
      {"Screen > Insert Col.", 3, Menu(3, "n")},
      {"Screen > Delete Col.", 3, Menu(3, "e")},
      {"Screen > Move Left", 3, Menu(3, "l")},
      {"Screen > Move Right", 3, Menu(3, "r")},
      {"Screen > Move Up", 3, Menu(3, "p")},
      {"Screen > Move Down", 3, Menu(3, "w")},
      {"Tools > Global, Fill With Current Color", 3, Menu(5, "g") + TermKeys::Times(3, keys::Down) + keys::Enter},
      {"Tools > GameBoy Exp., the screen taken", 3, Menu(5, "e") + keys::Enter + keys::Enter},
      {"Tools > Mystic Codes", 3, Menu(5, "m") + keys::Enter + keys::Enter + keys::Esc},
      {"Alt-N", 3, keys::Alt('n')},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    ResetEditorState();
    Settings.Path = Dir.Name();
    MakeLayers(C.Layers);
    // An older snapshot first: one Ctrl-Z must stop at the command's.
    Rig.Keys("typed");
    SnapshotCurrentLayer();
    Modified = false;
    const TDocument Before = Document();
    Rig.Keys(C.Keys);
    ASSERT_NE(Difference(Before, Document()), "") << "the command changed nothing";
    EXPECT_TRUE(Modified);
    Rig.Keys(CtrlZ);
    EXPECT_EQ(Difference(Before, Document()), "");
    EXPECT_EQ(EditorRig::ScreenCell(2, 2).Ch, CellAt(LayerImages[CurLayer].Data, 2, 2).Ch)
        << "the current layer is shown";
  }
}

// The snapshot of typing holds only the layer typed on: the others stay as
// they are when it is put back. Typing on another layer takes a snapshot of
// that layer first.
TEST_F(UndoCommands, ShouldLeaveTheLayersASnapshotDoesNotHold) {
  MakeLayers(2);
  CurLayer = 1;
  const TConsoleImageRec LayerOne = LayerImages[1];
  const TConsoleImageRec LayerTwo = LayerImages[2];
  Rig.Keys("one");
  const TConsoleImageRec TypedOne = LayerImages[1];
  CurLayer = 2;
  Rig.Keys("two");
  Rig.Keys(CtrlZ);
  EXPECT_EQ(CurLayer, 2);
  EXPECT_EQ(std::memcmp(&LayerImages[1], &TypedOne, sizeof TypedOne), 0);
  EXPECT_EQ(std::memcmp(&LayerImages[2], &LayerTwo, sizeof LayerTwo), 0);
  Rig.Keys(CtrlZ);
  EXPECT_EQ(CurLayer, 1);
  EXPECT_EQ(std::memcmp(&LayerImages[1], &LayerOne, sizeof LayerOne), 0);
  EXPECT_EQ(std::memcmp(&LayerImages[2], &LayerTwo, sizeof LayerTwo), 0);
}

// Each Ctrl-Z goes one command further back, also across commands that
// change which layers there are.
TEST_F(UndoCommands, ShouldStepBackThroughSeveralLayerCommands) {
  MakeLayers(3);
  const TDocument Start = Document();
  Rig.Keys(Menu(2, "t") + "y");  // layer 2 deleted, layer 1 current
  const TDocument Deleted = Document();
  // Each from the bar, not from the pull-down last used.
  OpenMenu = 0;
  Rig.Keys(Menu(2, "a") + keys::Enter);
  ASSERT_EQ(LayerCount, 3);
  OpenMenu = 0;
  Rig.Keys(Menu(2, "f"));
  ASSERT_EQ(LayerCount, 1);
  Rig.Keys(CtrlZ + CtrlZ);
  EXPECT_EQ(Difference(Deleted, Document()), "");
  Rig.Keys(CtrlZ);
  EXPECT_EQ(Difference(Start, Document()), "");
  Rig.Keys(CtrlZ);
  EXPECT_EQ(Difference(Start, Document()), "") << "no snapshot is left";
}

// Backspace and the moves that draw in Line and Colour mode add no weight,
// but take the snapshot due before an edit: after start-up or an opened
// picture, after a command, once typing reached the limit, and on another
// layer. Ctrl-Z then brings back the document as it was before them.
TEST_F(UndoCommands, ShouldBringBackTheDocumentBeforeEditsOfNoWeight) {
  const std::string Right = keys::Right;
  const struct {
    const char* Name;
    std::function<void()> Before;  // the editing so far
    std::string Keys;
  } Cases[] = {
      {"Backspace in an opened picture",
       [] {
         LayerWriteStr(1, 1, 0x07, "Hello art");
         ShowImage(LayerImages[CurLayer]);
         ClearUndoMemory();
         EditorRig::GoTo(6, 1);
       },
       TermKeys::Times(5, keys::Backspace)},
      {"Line mode after start-up", [] { DrawMode = dmLine; }, TermKeys::Times(5, Right)},
      {"Line mode, a corner and Enter", [] { DrawMode = dmLine; }, Right + Right + keys::Down + keys::Enter},
      {"Colour mode moves, End, Home and Enter",
       [] {
         LayerWriteStr(1, 1, 0x07, "Hello art");
         ShowImage(LayerImages[CurLayer]);
         DrawMode = dmColor;
         GrChar.Attr = 0x1E;
       },
       Right + keys::Down + keys::End + keys::Home + keys::Enter},
      {"Backspace after a command", [&] { Rig.Keys("ab" + keys::Alt('n')); }, keys::Backspace},
      {"Backspace once typing reached the limit", [&] { Rig.Keys("abcdefghij"); }, keys::Backspace},
      {"Backspace on another layer",
       [&] {
         Rig.Keys("ab");
         ASSERT_TRUE(AddLayer("Layer 2"));
         CurLayer = 2;
         Rig.Keys("x");
         CurLayer = 1;
         ShowImage(LayerImages[CurLayer]);
         EditorRig::GoTo(3, 1);
       },
       keys::Backspace},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    ResetEditorState();
    Settings.Path = Dir.Name();
    ShowImage(LayerImages[CurLayer]);
    EditorRig::GoTo(1, 1);
    C.Before();
    const TDocument Before = Document();
    Rig.Keys(C.Keys);
    ASSERT_NE(Difference(Before, Document()), "") << "the keys changed nothing";
    Rig.Keys(CtrlZ);
    EXPECT_EQ(Difference(Before, Document()), "");
  }
}

// In insert mode both weights of a character are counted before the row
// shifts, so a snapshot holds the row as the screen showed it.
TEST_F(UndoCommands, ShouldUndoInsertModeTypingToARowTheScreenShowed) {
  Rig.Keys("XYZ" + keys::Home + keys::Ins + "abc");
  EXPECT_EQ(EditorRig::LayerText(1, 1, 7), "abcXYZ ");
  EXPECT_EQ(UndoRing.Weight, 18);
  Rig.Keys("d");  // its first weight reaches the limit, its second takes a snapshot
  EXPECT_EQ(EditorRig::LayerText(1, 1, 7), "abcdXYZ");
  Rig.Keys(CtrlZ);
  EXPECT_EQ(EditorRig::LayerText(1, 1, 7), "abcXYZ ");
  EXPECT_EQ(EditorRig::ScreenText(1, 1, 7), "abcXYZ ");
}

}  // namespace
