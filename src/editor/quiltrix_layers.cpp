/*
 * Keeps the document's layers in three parallel vectors (images, records, serials), indexed
 * 1..LayerCount, with element 0 a spare. It also holds at most one stash of a whole earlier
 * document. InitLayers must run before any other routine: it reserves MaxLayers + 1 elements so
 * references into the store survive AddLayer. The write and read routines act on CurLayer. Merging
 * tests cells against the transparency key in Settings. Serials give each layer an identity that
 * outlives the renumbering done by DeleteLayer and FlattenLayers.
 */
#include "quiltrix_layers.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "m_Output.h"
#include "quiltrix_state.h"
#include "zBlock_LayerRec.h"
#include "zConsole.h"
#include "zStrings.h"

namespace quiltrix {

using m_Output_Linux::TOutputLinux;
using m_Types::CellAt;
using m_Types::TCharInfo;
using m_Types::TConsoleImageRec;

namespace {

// The serial of the next layer made.
uint32_t NextSerial = 1;

// A document's layers, put aside while another one is loaded.
struct TLayerStore {
  // The three vectors as taken from the store, element 0 included; Count and Current are
  // LayerCount and CurLayer at that moment.
  std::vector<TConsoleImageRec> Images;
  std::vector<zBlock::TLayerRec> Recs;
  std::vector<uint32_t> Serials;
  uint8_t Count = 0;
  int8_t Current = 0;
};

// Empty while nothing is put aside; a second SetLayersAside drops the first stash, since
// InitLayers resets this before the new one is stored.
std::optional<TLayerStore> Aside;

bool IsLayer(int Layer) { return Layer >= 1 && Layer <= LayerCount; }

bool IsPictureCell(int X, int Y) {
  return X >= 1 && X <= m_Types::ScreenColumns && Y >= 1 && Y <= m_Types::ShownLines;
}

// Character 0 on a black background shows nothing: a loaded picture leaves
// such cells where it drew nothing.
bool IsEmptyCell(const TCharInfo& Cell) { return Cell.Ch == 0 && (Cell.Attr & 0x70) == 0; }

// Both key fields must match exactly. For example, character 0 in attribute 0x8F counts as empty,
// since the 0x70 mask leaves out bit 7, but in 0x1F it does not.
bool IsTransparent(const TCharInfo& Cell) {
  return (Cell.Ch == Settings.TransChar && Cell.Attr == Settings.TransAttr) || IsEmptyCell(Cell);
}

}  // namespace

void InitLayers() {
  Aside.reset();
  LayerImages.clear();
  LayerRecs.clear();
  LayerSerials.clear();
  // Room for every layer up front: a reference into the store stays good
  // while layers are added.
  LayerImages.reserve(MaxLayers + 1);
  LayerRecs.reserve(MaxLayers + 1);
  LayerSerials.reserve(MaxLayers + 1);
  LayerCount = 0;
  // AddLayer counts the spare, so LayerCount is reset to 0; the spare still uses up a serial.
  // Layer #1 then gets record Index 1 and a count of 1.
  AddLayer("unused");
  LayerCount = 0;
  AddLayer("Layer #1");
  CurLayer = 1;
}

void FreeLayers() {
  Aside.reset();
  // After this the store has no element 0 either, so InitLayers must run again before any layer
  // routine.
  LayerImages = {};
  LayerRecs = {};
  LayerSerials = {};
  SauceComments = {};
}

void SetLayersAside() {
  // The old document is moved out before InitLayers, which resets Aside; Aside is filled only
  // afterwards.
  TLayerStore Old{std::move(LayerImages), std::move(LayerRecs), std::move(LayerSerials), LayerCount,
                  CurLayer};
  InitLayers();
  Aside = std::move(Old);
}

void PutLayersBack() {
  if (!Aside) return;
  // Whatever the load put into the store is replaced wholesale.
  LayerImages = std::move(Aside->Images);
  LayerRecs = std::move(Aside->Recs);
  LayerSerials = std::move(Aside->Serials);
  LayerCount = Aside->Count;
  CurLayer = Aside->Current;
  Aside.reset();
}

void DropLayersAside() { Aside.reset(); }

void LayerWriteChar(uint8_t X, uint8_t Y, uint8_t Attr, char Ch) {
  TOutputLinux::WriteCharToImage(LayerImages[CurLayer], X, Y, Attr, Ch);
}

void LayerWriteStr(uint8_t X, uint8_t Y, uint8_t Attr, const std::string& S) {
  TOutputLinux::WriteStrToImage(LayerImages[CurLayer], X, Y, Attr, S);
}

TCharInfo LayerCellAt(uint8_t X, uint8_t Y) {
  // Braces are in field order: attribute 7, character blank.
  if (!IsPictureCell(X, Y)) return TCharInfo{7, ' '};
  return CellAt(LayerImages[CurLayer].Data, X, Y);
}

// Painted, not written as text: a picture's character 8, 10 or 13 is a
// glyph, not a cursor move.
void DrawCell(uint8_t X, uint8_t Y, uint8_t Attr, char Ch) {
  LayerWriteChar(X, Y, Attr, Ch);
  const uint8_t CursorX = zConsole::WhereX();
  const uint8_t CursorY = zConsole::WhereY();
  const uint8_t TextAttr = zConsole::GetTextAttr();
  zConsole::Screen->PaintCells(X, Y, Attr, std::string(1, Ch));
  zConsole::SetTextAttr(TextAttr);
  zConsole::GotoXY(CursorX, CursorY);
}

void ShowImage(const TConsoleImageRec& Image) {
  // ShowImage overwrites the SaveCursor bookmark (GrChar.SavedX, SavedY), so a position saved
  // there earlier is lost.
  SaveCursor();
  zConsole::RestoreScreen(Image);
  RestoreCursor();
}

void SaveCursor() {
  GrChar.SavedX = zConsole::WhereX();
  GrChar.SavedY = zConsole::WhereY();
}

void RestoreCursor() { zConsole::GotoXY(GrChar.SavedX, GrChar.SavedY); }

void WriteCenteredText(const std::string& S, uint8_t Y) {
  // A text wider than the screen starts at column 1.
  const uint8_t X = static_cast<uint8_t>(std::max(1, 40 - zStrings::VisibleLength(S) / 2));
  zConsole::WriteXY(X, Y, 7, S);
  LayerWriteStr(X, Y, 7, S);
}

bool AddLayer(const std::string& Name) {
  // Count check only; element 0 is not counted, so the vectors reach MaxLayers + 1 elements.
  if (LayerCount >= MaxLayers) return false;
  zBlock::TLayerRec Rec{};
  zBlock::SetLayerName(Rec, Name);
  // The index is the vector position the record takes: 0 for the spare, 1 for the first real
  // layer.
  Rec.Index = static_cast<uint8_t>(LayerRecs.size());
  TConsoleImageRec Image{};
  zConsole::BlankImage(Image);
  LayerRecs.push_back(Rec);
  LayerImages.push_back(Image);
  // Serials only go up, so a layer that is gone is never confused with a newer one.
  LayerSerials.push_back(NextSerial++);
  ++LayerCount;
  return true;
}

void DeleteLayer(uint8_t Layer) {
  if (!IsLayer(Layer)) return;
  // The vectors keep their length of 2, and CurLayer, which can only be 1, stays.
  if (LayerCount == 1) {
    zConsole::BlankImage(LayerImages[1]);
    zBlock::SetLayerName(LayerRecs[1], "Layer #1");
    LayerRecs[1].Index = 1;
    // A fresh layer in the old one's place.
    LayerSerials[1] = NextSerial++;
    return;
  }
  LayerImages.erase(LayerImages.begin() + Layer);
  LayerRecs.erase(LayerRecs.begin() + Layer);
  LayerSerials.erase(LayerSerials.begin() + Layer);
  // CurLayer steps down one whichever layer was removed; for example, with 4 layers and current 3,
  // deleting layer 4 leaves layer 2 current out of 3.
  CurLayer = CurLayer > 1 ? CurLayer - 1 : 1;
  --LayerCount;
  ShowImage(LayerImages[CurLayer]);
}

void MergeLayerDown(uint8_t Layer) {
  // Layer 1 has nothing beneath it.
  if (Layer <= 1 || !IsLayer(Layer)) return;
  const TConsoleImageRec& Upper = LayerImages[Layer];
  TConsoleImageRec& Lower = LayerImages[Layer - 1];
  for (int Y = 1; Y <= m_Types::ShownLines; ++Y) {
    for (int X = 1; X <= m_Types::ScreenColumns; ++X) {
      const TCharInfo& Cell = CellAt(Upper.Data, X, Y);
      // A cell that is copied overwrites both the character and the attribute below it.
      if (!IsTransparent(Cell)) CellAt(Lower.Data, X, Y) = Cell;
    }
  }
}

void CopyLayerTo(uint8_t Dest) {
  if (!IsLayer(Dest) || !IsLayer(CurLayer)) return;
  const TConsoleImageRec& Source = LayerImages[CurLayer];
  TConsoleImageRec& Target = LayerImages[Dest];
  // Whole row records are copied, so each of the 25 rows takes all 80 of its cells at once.
  for (int Y = 1; Y <= m_Types::ShownLines; ++Y) Target.Data.Line[Y - 1] = Source.Data.Line[Y - 1];
}

void FlattenLayers() {
  if (LayerCount <= 1) return;
  // K is always the last element, so pop_back removes exactly the layer just merged. With 3
  // layers, 3 goes onto 2 and is popped, then 2 onto 1.
  for (int K = LayerCount; K >= 2; --K) {
    MergeLayerDown(static_cast<uint8_t>(K));
    LayerImages.pop_back();
    LayerRecs.pop_back();
    LayerSerials.pop_back();
  }
  LayerCount = 1;
  CurLayer = 1;
  ShowImage(LayerImages[1]);
}

uint8_t LayerOfSerial(uint32_t Serial) {
  // Starts at 1, so the spare's serial never matches; 0 is no layer number and so means none.
  for (int K = 1; K <= LayerCount; ++K)
    if (LayerSerials[K] == Serial) return static_cast<uint8_t>(K);
  return 0;
}

void SaveLoopCursor() {
  // Uses the same bookmark as SaveCursor, so ShowImage between these calls overwrites it.
  GrChar.SavedX = GrChar.LoopX;
  GrChar.SavedY = GrChar.LoopY;
}

void RestoreLoopCursor() {
  GrChar.LoopX = GrChar.SavedX;
  GrChar.LoopY = GrChar.SavedY;
}

}  // namespace quiltrix
