/*
 * Exercises the layer store. LayerImages and LayerRecs are parallel vectors: element 0 is a spare
 * named "unused", layers 1 to LayerCount follow it, and CurLayer names the layer being edited.
 * Adding, deleting, merging, flattening and copying keep both vectors in step and move each record
 * with its image, and only the first 25 of an image's 50 rows take part. The write and draw
 * helpers act on the current layer, some on the screen too. The cursor helpers share one bookmark,
 * GrChar.SavedX and SavedY, between the loop position and the screen cursor.
 */
#include "quiltrix_layers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EditorRig.h"
#include "quiltrix_state.h"
#include "zConsole.h"

using namespace quiltrix;
using m_Types::CellAt;
using m_Types::TCharInfo;
using m_Types::TConsoleImageRec;
using zBlock::GetLayerName;
using zBlock::TLayerRec;

namespace {

// The console is there because some operations redraw.
class Layers : public ::testing::Test {
 protected:
  EditorRig Rig;
};

// Reads a cell of any layer by number straight from its image, not through the current layer.
TCharInfo Cell(int Layer, int X, int Y) { return CellAt(LayerImages[Layer].Data, X, Y); }

// Writes straight into the image, so unlike LayerWriteChar it doesn't need the layer to be current
// and doesn't move the layer's cursor.
void Put(int Layer, int X, int Y, uint8_t Attr, char Ch) {
  CellAt(LayerImages[Layer].Data, X, Y) = TCharInfo{Attr, Ch};
}

// Compares every byte of the two records, so cursor fields and rows past 25 count too.
bool SameImage(const TConsoleImageRec& A, const TConsoleImageRec& B) {
  return std::memcmp(&A, &B, sizeof(A)) == 0;
}

// A fresh layer has a blank in 7 in every cell of rows 1-25 and its cursor at (1, 1) in 7. Rows
// 26-50 are left out because a new image starts them as zero bytes.
bool IsBlank(const TConsoleImageRec& Image) {
  for (int Y = 1; Y <= 25; ++Y) {
    for (int X = 1; X <= 80; ++X) {
      const TCharInfo& C = CellAt(Image.Data, X, Y);
      if (C.Attr != 7 || C.Ch != ' ') return false;
    }
  }
  return Image.CursorX == 1 && Image.CursorY == 1 && Image.CursorA == 7;
}

// Names each new layer L plus its number, so the k-th layer created is Lk. On failure, ASSERT_TRUE
// returns from this helper only, not from the test.
void AddLayers(int Count) {
  for (int I = 0; I < Count; ++I) ASSERT_TRUE(AddLayer("L" + std::to_string(LayerCount + 1)));
}

// Marks layer k with its number at (1, 1) in attribute $1F.
void MarkLayers() {
  // Put bypasses the current layer, so every layer is marked without CurLayer changing.
  for (int K = 1; K <= LayerCount; ++K) Put(K, 1, 1, 0x1F, static_cast<char>('0' + K));
}

TEST_F(Layers, ShouldStartWithTheSpareAndOneBlankLayer) {
  ASSERT_EQ(LayerImages.size(), 2u);
  ASSERT_EQ(LayerRecs.size(), 2u);
  EXPECT_EQ(LayerCount, 1);
  EXPECT_EQ(CurLayer, 1);
  EXPECT_EQ(GetLayerName(LayerRecs[0]), "unused");
  EXPECT_EQ(LayerRecs[0].Index, 0);
  EXPECT_EQ(GetLayerName(LayerRecs[1]), "Layer #1");
  EXPECT_EQ(LayerRecs[1].Index, 1);
  EXPECT_TRUE(IsBlank(LayerImages[1]));
  // Rows 26-50 of a new image are zero bytes.
  EXPECT_EQ(Cell(1, 1, 26).Attr, 0);
  EXPECT_EQ(Cell(1, 80, 50).Ch, 0);
}

TEST_F(Layers, ShouldAddAZeroFilledRecordWithACutName) {
  Put(1, 1, 1, 0x1F, 'A');
  // A stray value in layer 1's reserved bytes must not carry into the new record.
  LayerRecs[1].Reserved[5] = 9;
  ASSERT_TRUE(AddLayer("A name too long for it"));
  ASSERT_EQ(LayerRecs.size(), 3u);
  EXPECT_EQ(LayerCount, 2);
  EXPECT_EQ(CurLayer, 1) << "the current layer must not change";
  // The name is cut to its first 12 characters.
  EXPECT_EQ(GetLayerName(LayerRecs[2]), "A name too l");
  EXPECT_EQ(LayerRecs[2].Index, 2);
  // A value-initialised record with only the name and Index set is the expected new record, byte
  // for byte.
  TLayerRec Expected{};
  zBlock::SetLayerName(Expected, "A name too long for it");
  Expected.Index = 2;
  EXPECT_EQ(std::memcmp(&LayerRecs[2], &Expected, sizeof(TLayerRec)), 0);
  EXPECT_TRUE(IsBlank(LayerImages[2]));
  EXPECT_EQ(Cell(1, 1, 1).Ch, 'A');
}

TEST_F(Layers, ShouldRefuseAThirtyFirstLayer) {
  // Adding MaxLayers - 1 to the one layer fills the store; with the spare, both vectors then hold
  // 31 elements.
  AddLayers(MaxLayers - 1);
  EXPECT_EQ(LayerCount, MaxLayers);
  EXPECT_EQ(LayerRecs[MaxLayers].Index, MaxLayers);
  EXPECT_FALSE(AddLayer("one too many"));
  EXPECT_EQ(LayerCount, MaxLayers);
  EXPECT_EQ(LayerImages.size(), 31u);
  EXPECT_EQ(LayerRecs.size(), 31u);
}

TEST_F(Layers, ShouldKeepAReferenceIntoTheStoreGoodWhileLayersAreAdded) {
  // Holding a reference across 29 additions requires the store not to move its elements as it
  // grows.
  TConsoleImageRec& First = LayerImages[1];
  AddLayers(MaxLayers - 1);
  CellAt(First.Data, 2, 2) = TCharInfo{0x1F, 'R'};
  EXPECT_EQ(Cell(1, 2, 2).Ch, 'R');
}

TEST_F(Layers, ShouldBlankAndRenameTheOnlyLayerOnDelete) {
  Put(1, 40, 12, 0x4E, '*');
  zConsole::RestoreScreen(LayerImages[1]);
  zBlock::SetLayerName(LayerRecs[1], "Sky");
  LayerRecs[1].Index = 9;
  // Deleting the only layer leaves one blank layer named "Layer #1" with Index 1, even though it
  // had been renamed and renumbered.
  DeleteLayer(1);
  ASSERT_EQ(LayerImages.size(), 2u);
  EXPECT_EQ(LayerCount, 1);
  EXPECT_EQ(CurLayer, 1);
  EXPECT_TRUE(IsBlank(LayerImages[1]));
  EXPECT_EQ(GetLayerName(LayerRecs[1]), "Layer #1");
  EXPECT_EQ(LayerRecs[1].Index, 1);
  EXPECT_EQ(EditorRig::ScreenCell(40, 12).Ch, '*') << "nothing is redrawn";
}

TEST_F(Layers, ShouldMoveTheLayersAboveDownOnDelete) {
  struct DeleteCase {
    int Count;
    int Current;
    int Deleted;
    int NewCurrent;
    const char* Marks;  // what (1, 1) of each layer holds afterwards
  };
  const DeleteCase Cases[] = {
      {3, 2, 2, 1, "13"},   // the middle layer while it is current
      {3, 3, 3, 2, "12"},   // the last layer
      {3, 1, 1, 1, "23"},   // the first layer: the current one stays 1
      {3, 1, 3, 1, "12"},   // a layer above the current one
      {4, 4, 2, 3, "134"},
  };
  // For example, with four layers, current 4, deleting 2 slides layers 3 and 4 down to 2 and 3,
  // and the current one follows its picture to 3, so the marks read 134. Deleting the current
  // layer moves to the one below, except that layer 1 stays 1.
  for (const DeleteCase& C : Cases) {
    // Each case starts again from a single blank layer.
    ResetEditorState();
    AddLayers(C.Count - 1);
    MarkLayers();
    CurLayer = static_cast<int8_t>(C.Current);
    EditorRig::GoTo(30, 20);
    DeleteLayer(static_cast<uint8_t>(C.Deleted));

    const std::string Marks = C.Marks;
    SCOPED_TRACE("delete " + std::to_string(C.Deleted) + " of " + std::to_string(C.Count) +
                 ", current " + std::to_string(C.Current));
    EXPECT_EQ(LayerCount, Marks.size());
    ASSERT_EQ(LayerImages.size(), Marks.size() + 1);
    ASSERT_EQ(LayerRecs.size(), Marks.size() + 1);
    EXPECT_EQ(CurLayer, C.NewCurrent);
    for (std::size_t K = 1; K <= Marks.size(); ++K) {
      EXPECT_EQ(Cell(static_cast<int>(K), 1, 1).Ch, Marks[K - 1]) << "layer " << K;
      // The records move with their images; Index keeps the creation number.
      int Created = Marks[K - 1] - '0';
      EXPECT_EQ(LayerRecs[K].Index, Created) << "layer " << K;
      // Layer 1 keeps its default name; every other layer was named by AddLayers after its
      // creation number.
      EXPECT_EQ(GetLayerName(LayerRecs[K]), Created == 1 ? "Layer #1" : "L" + std::to_string(Created));
    }
    EXPECT_EQ(EditorRig::ScreenCell(1, 1).Ch, Marks[C.NewCurrent - 1]) << "the new current layer is shown";
    EXPECT_EQ(EditorRig::Cursor(), "(30, 20)");
  }
}

TEST_F(Layers, ShouldIgnoreADeleteOfNoLayer) {
  AddLayers(1);
  DeleteLayer(0);
  // With two layers, 0 and 3 name no layer.
  DeleteLayer(3);
  EXPECT_EQ(LayerCount, 2);
  EXPECT_EQ(LayerImages.size(), 3u);
}

struct MergeCase {
  char TransChar;
  uint8_t TransAttr;
  uint8_t Attr;
  char Ch;
  bool Copied;
  const char* Why;
};

// Only the blank cells of a fresh layer and empty cells are transparent
// with the default key (blank, 7): everything the user typed or coloured
// comes down.
TEST_F(Layers, ShouldMergeEveryCellButTheTransparentKeyAndEmptyCells) {
  const MergeCase Cases[] = {
      {' ', 7, 7, 'A', true, "a letter in the default grey"},
      {' ', 7, 0x1F, ' ', true, "a blank on blue"},
      {' ', 7, 0x1F, 'A', true, "a letter in another attribute"},
      {' ', 7, 7, ' ', false, "the default blank"},
      {' ', 7, 0, '\0', false, "an empty cell, as a loaded picture leaves it"},
      {' ', 7, 0x8C, '\0', false, "character 0 on black, blinking red: shows nothing"},
      {' ', 7, 0x10, '\0', true, "character 0 on blue shows blue"},
      {'x', 0x1F, 0x1F, 'x', false, "the key x on $1F"},
      {'x', 0x1F, 7, ' ', true, "a default blank once the key is x on $1F"},
      {'x', 0x1F, 0x4E, 'x', true, "the key's character in another attribute"},
      {'x', 0x1F, 0x1F, 'Q', true, "another character in the key's attribute"},
      {0, 0, 0, 'Z', true, "a letter in attribute 0 with a NUL key"},
  };
  for (const MergeCase& C : Cases) {
    ResetEditorState();
    AddLayers(1);
    Settings.TransChar = C.TransChar;
    Settings.TransAttr = C.TransAttr;
    // Layer 1 gets '#' in 0x2C under the tested cell, so a cell that is not copied leaves that
    // mark in place.
    Put(1, 10, 5, 0x2C, '#');
    Put(2, 10, 5, C.Attr, C.Ch);
    const TConsoleImageRec Upper = LayerImages[2];
    MergeLayerDown(2);
    const TCharInfo Result = Cell(1, 10, 5);
    if (C.Copied) {
      EXPECT_TRUE(Result.Attr == C.Attr && Result.Ch == C.Ch) << C.Why;
    } else {
      EXPECT_TRUE(Result.Attr == 0x2C && Result.Ch == '#') << C.Why;
    }
    // The upper layer is only read, and merging doesn't remove it.
    EXPECT_TRUE(SameImage(LayerImages[2], Upper)) << "the merged layer changed: " << C.Why;
    EXPECT_EQ(LayerCount, 2) << C.Why;
  }
}

TEST_F(Layers, ShouldMergeTheWholePictureButNotTheCursorOrLaterRows) {
  // All 50 rows of layer 2 are filled, but only rows 1-25 reach layer 1, and layer 1's cursor
  // field stays at 1.
  AddLayers(1);
  for (int Y = 1; Y <= 50; ++Y) {
    for (int X = 1; X <= 80; ++X) Put(2, X, Y, 0x1F, 'M');
  }
  LayerImages[2].CursorX = 33;
  MergeLayerDown(2);
  EXPECT_EQ(Cell(1, 1, 1).Ch, 'M');
  EXPECT_EQ(Cell(1, 80, 25).Ch, 'M');
  EXPECT_EQ(Cell(1, 1, 26).Ch, 0);
  EXPECT_EQ(LayerImages[1].CursorX, 1);
}

TEST_F(Layers, ShouldChangeNothingWhenMergingLayerOneDown) {
  AddLayers(1);
  Put(1, 3, 3, 0x1F, 'A');
  const std::vector<TConsoleImageRec> Before = LayerImages;
  MergeLayerDown(1);
  // Layer 1 has no layer below it, and 0 and 3 name no layer, so all three calls leave every image
  // unchanged, the spare included.
  MergeLayerDown(0);
  MergeLayerDown(3);
  for (std::size_t K = 0; K < Before.size(); ++K) {
    EXPECT_TRUE(SameImage(LayerImages[K], Before[K])) << "element " << K;
  }
}

TEST_F(Layers, ShouldFlattenFromTheTopDown) {
  AddLayers(2);
  zBlock::SetLayerName(LayerRecs[1], "Base");
  // Column 1: all three opaque; 2: the top transparent; 3: the top two
  // transparent; 4: only the top opaque.
  Put(1, 1, 1, 0x11, 'a');
  Put(2, 1, 1, 0x22, 'b');
  Put(3, 1, 1, 0x33, 'c');
  Put(1, 2, 1, 0x11, 'a');
  Put(2, 2, 1, 0x22, 'b');
  Put(3, 2, 1, 0x07, ' ');
  Put(1, 3, 1, 0x11, 'a');
  Put(2, 3, 1, 0x07, ' ');
  Put(3, 3, 1, 0x00, '\0');
  Put(1, 4, 1, 0x11, 'a');
  Put(3, 4, 1, 0x33, 'c');
  // Column 4 of layer 2 is a fresh blank, which is transparent, so the top 'c' shows there. Even
  // with layer 3 current, the result lands in layer 1.
  CurLayer = 3;
  EditorRig::GoTo(9, 9);
  FlattenLayers();
  EXPECT_EQ(EditorRig::ScreenText(1, 1, 4), "cbac") << "layer 1 is shown";
  EXPECT_EQ(EditorRig::Cursor(), "(9, 9)");
  EXPECT_EQ(LayerCount, 1);
  EXPECT_EQ(CurLayer, 1);
  ASSERT_EQ(LayerImages.size(), 2u);
  ASSERT_EQ(LayerRecs.size(), 2u);
  // Layer 1 keeps its own name.
  EXPECT_EQ(GetLayerName(LayerRecs[1]), "Base");
  EXPECT_EQ(GetLayerName(LayerRecs[0]), "unused");
  // Each column takes its topmost opaque cell: c, then b, then a, then c, each with its own
  // attribute.
  const char* Expected = "cbac";
  const uint8_t ExpectedAttr[] = {0x33, 0x22, 0x11, 0x33};
  for (int X = 1; X <= 4; ++X) {
    EXPECT_EQ(Cell(1, X, 1).Ch, Expected[X - 1]) << "column " << X;
    EXPECT_EQ(Cell(1, X, 1).Attr, ExpectedAttr[X - 1]) << "column " << X;
  }
}

TEST_F(Layers, ShouldFlattenASingleLayerToItself) {
  Put(1, 1, 1, 0x1F, 'A');
  // With one layer there is nothing above to merge, so the image stays the same byte for byte.
  const TConsoleImageRec Before = LayerImages[1];
  FlattenLayers();
  EXPECT_EQ(LayerCount, 1);
  EXPECT_TRUE(SameImage(LayerImages[1], Before));
}

TEST_F(Layers, ShouldCopyTheCurrentLayerIntoAnotherOne) {
  AddLayers(2);
  Put(1, 1, 1, 0x1F, 'A');
  Put(1, 80, 25, 0x2E, 'Z');
  Put(1, 5, 30, 0x1F, 'R');  // beyond the picture
  LayerImages[1].CursorX = 40;
  Put(3, 2, 2, 0x4F, 'Q');
  LayerImages[3].CursorX = 9;
  LayerImages[3].X2 = 70;
  // CurLayer is 1, so layer 1 is copied into layer 3. Only the cells of rows 1-25 are copied, and
  // layer 3 keeps its own cursor and X2 fields.
  CopyLayerTo(3);
  EXPECT_EQ(Cell(3, 1, 1).Ch, 'A');
  EXPECT_EQ(Cell(3, 80, 25).Attr, 0x2E);
  EXPECT_EQ(Cell(3, 2, 2).Ch, ' ') << "a blank cell is copied too";
  EXPECT_EQ(Cell(3, 5, 30).Ch, 0) << "rows past 25 are not copied";
  EXPECT_EQ(LayerImages[3].CursorX, 9);
  EXPECT_EQ(LayerImages[3].X2, 70);
}

TEST_F(Layers, ShouldIgnoreACopyToNoLayer) {
  AddLayers(1);
  Put(1, 1, 1, 0x1F, 'A');
  const std::vector<TConsoleImageRec> Before = LayerImages;
  const uint8_t Targets[] = {0, 3, 255};
  // 0, 3 (beyond the two layers) and 255 are refused; copying layer 1 onto itself also leaves it
  // unchanged.
  for (uint8_t Dest : Targets) {
    CopyLayerTo(Dest);
    for (std::size_t K = 0; K < Before.size(); ++K) {
      EXPECT_TRUE(SameImage(LayerImages[K], Before[K])) << "dest " << int{Dest} << " element " << K;
    }
  }
  CopyLayerTo(1);
  EXPECT_TRUE(SameImage(LayerImages[1], Before[1])) << "a copy onto itself";
}

TEST_F(Layers, ShouldWriteIntoTheCurrentLayerOnly) {
  AddLayers(1);
  CurLayer = 2;
  // LayerWriteChar advances the layer's own cursor, so from column 80 it goes to 81, past the
  // right edge.
  LayerWriteChar(80, 3, 0x1E, 'q');
  EXPECT_EQ(Cell(2, 80, 3).Ch, 'q');
  EXPECT_EQ(Cell(2, 80, 3).Attr, 0x1E);
  EXPECT_EQ(LayerImages[2].CursorX, 81);
  // From (78, 5), a, b and c fill columns 78-80, and d, e and f go on at columns 1-3 of row 6.
  LayerWriteStr(78, 5, 0x0C, "abcdef");
  EXPECT_EQ(Cell(2, 80, 5).Ch, 'c');
  EXPECT_EQ(Cell(2, 3, 6).Ch, 'f') << "a long string goes on in the next row";
  EXPECT_TRUE(IsBlank(LayerImages[1]));
}

TEST_F(Layers, ShouldShareOneBookmarkBetweenTheLoopCursorPair) {
  GrChar.LoopX = 17;
  GrChar.LoopY = 9;
  // SaveLoopCursor and RestoreLoopCursor copy between the loop position and the bookmark, one in
  // each direction.
  SaveLoopCursor();
  EXPECT_EQ(GrChar.SavedX, 17);
  EXPECT_EQ(GrChar.SavedY, 9);
  GrChar.LoopX = 1;
  GrChar.LoopY = 1;
  RestoreLoopCursor();
  EXPECT_EQ(GrChar.LoopX, 17);
  EXPECT_EQ(GrChar.LoopY, 9);
}

TEST_F(Layers, ShouldShowAnImageAndPutTheCursorBack) {
  Put(1, 80, 25, 0x4E, '*');
  LayerImages[1].CursorX = 70;
  LayerImages[1].CursorY = 2;
  EditorRig::GoTo(12, 13);
  GrChar.SavedX = 3;
  // ShowImage holds the screen cursor in the bookmark while it draws, so the old value 3 is
  // replaced by 12. The image's own cursor at (70, 2) is not used.
  ShowImage(LayerImages[1]);
  EXPECT_EQ(EditorRig::ScreenCell(80, 25).Ch, '*');
  EXPECT_EQ(EditorRig::ScreenCell(80, 25).Attr, 0x4E);
  EXPECT_EQ(EditorRig::Cursor(), "(12, 13)");
  EXPECT_EQ(GrChar.SavedX, 12) << "the bookmark is used on the way";
  EXPECT_EQ(GrChar.SavedY, 13);
}

TEST_F(Layers, ShouldMoveTheCursorToTheLoopPositionThroughTheSharedBookmark) {
  GrChar.LoopX = 44;
  GrChar.LoopY = 21;
  // SaveLoopCursor fills the same bookmark that RestoreCursor reads, so the screen cursor moves to
  // (44, 21). SaveCursor fills that bookmark from the screen cursor.
  SaveLoopCursor();
  RestoreCursor();
  EXPECT_EQ(EditorRig::Cursor(), "(44, 21)");
  EditorRig::GoTo(5, 6);
  SaveCursor();
  EditorRig::GoTo(1, 1);
  RestoreCursor();
  EXPECT_EQ(EditorRig::Cursor(), "(5, 6)");
}

TEST_F(Layers, ShouldDrawACellOnTheScreenAndInTheLayer) {
  AddLayers(1);
  CurLayer = 2;
  EditorRig::GoTo(3, 3);
  zConsole::SetTextAttr(0x1A);
  // Line feed and carriage return too are characters of a picture.
  const char Chars[] = {'A', '\n', '\r', '\b', static_cast<char>(219)};
  // Control bytes are stored and shown as they are. The cursor stays at (3, 3) and column 41 stays
  // blank, so nothing moves on.
  for (char Ch : Chars) {
    DrawCell(40, 10, 0x2F, Ch);
    EXPECT_EQ(EditorRig::ScreenCell(40, 10).Ch, Ch) << int(Ch);
    EXPECT_EQ(EditorRig::ScreenCell(40, 10).Attr, 0x2F) << int(Ch);
    EXPECT_EQ(Cell(2, 40, 10).Ch, Ch) << int(Ch);
    EXPECT_EQ(Cell(2, 40, 10).Attr, 0x2F) << int(Ch);
    EXPECT_EQ(EditorRig::Cursor(), "(3, 3)") << int(Ch);
    EXPECT_EQ(zConsole::GetTextAttr(), 0x1A) << int(Ch);
    EXPECT_EQ(EditorRig::ScreenCell(41, 10).Ch, ' ') << int(Ch);
  }
  EXPECT_TRUE(IsBlank(LayerImages[1]));
}

TEST_F(Layers, ShouldReadABlankOutsideThePicture) {
  Put(1, 80, 25, 0x4E, '*');
  EXPECT_EQ(LayerCellAt(80, 25).Ch, '*');
  // Columns 0 and 81, rows 0 and 26, and 255 for both lie outside the 80 by 25 picture and read as
  // a blank in 7.
  for (auto [X, Y] : {std::pair{0, 1}, {81, 1}, {1, 0}, {1, 26}, {255, 255}}) {
    const TCharInfo C = LayerCellAt(static_cast<uint8_t>(X), static_cast<uint8_t>(Y));
    EXPECT_EQ(C.Ch, ' ') << X << ", " << Y;
    EXPECT_EQ(C.Attr, 7) << X << ", " << Y;
  }
}

TEST_F(Layers, ShouldWriteCenteredTextOnTheScreenAndInTheLayer) {
  EditorRig::GoTo(2, 2);
  // Only five of the eight bytes count for centring (40 - 5 / 2 = 38), yet all eight are written
  // in 7, both on the screen and in the layer.
  WriteCenteredText("|04Hello", 3);  // five columns show: from 40 - 2
  EXPECT_EQ(EditorRig::ScreenText(38, 3, 8), "|04Hello");
  EXPECT_EQ(EditorRig::LayerText(38, 3, 8), "|04Hello");
  EXPECT_EQ(EditorRig::ScreenCell(38, 3).Attr, 7);
  EXPECT_EQ(EditorRig::Cursor(), "(2, 2)");
  // A 90-byte text would start before column 1, so it starts at column 1 instead.
  WriteCenteredText(std::string(90, 'w'), 5);
  EXPECT_EQ(EditorRig::LayerText(1, 5, 3), "www") << "a text wider than the screen starts at column 1";
}

TEST_F(Layers, ShouldResetTheStoreWithTheEditorState) {
  AddLayers(4);
  CurLayer = 3;
  Put(1, 1, 1, 0x1F, 'A');
  // Resetting drops the added layers and blanks layer 1, which restores the starting store.
  ResetEditorState();
  EXPECT_EQ(LayerCount, 1);
  EXPECT_EQ(CurLayer, 1);
  EXPECT_EQ(LayerImages.size(), 2u);
  EXPECT_TRUE(IsBlank(LayerImages[1]));
}

}  // namespace
