#include "quiltrix_undo.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zBlock_AnsiText.h"
#include "zBlock_LayerRec.h"
#include "zBlock_Rows.h"
#include "zFileIO.h"
#include "zStrings.h"

namespace quiltrix {

using m_Types::TConsoleImageRec;

namespace {

// Snapshots go up to this slot number.
constexpr uint8_t LastUndoFile = 20;

// A layer's image as it was, by the layer's serial.
struct THeldLayer {
  uint32_t Serial = 0;
  TConsoleImageRec Image;
};

// The document before an edit: its layers bottom first (serials and
// records), the current layer, and the images of the layers the edit
// changes; every other layer is taken as it is when the snapshot goes back.
struct TSnapshot {
  std::vector<uint32_t> Serials;
  std::vector<zBlock::TLayerRec> Recs;
  int8_t Current = 1;
  std::vector<THeldLayer> Held;
};

// Element k is slot k's snapshot; empty once put back or forgotten.
std::array<std::optional<TSnapshot>, LastUndoFile + 1> Snapshots;

// The layer as ANSI text, every used row from column 1.
std::string SnapshotText(const TConsoleImageRec& Layer) {
  std::string Out;
  zBlock::TStreamColours Colours;
  const zBlock::TCellRange Rows{1, m_Types::ScreenColumns, 1, zBlock::LastUsedRow(Layer)};
  zBlock::AppendRows(Out, Layer, Rows, zBlock::TColourCodes::Sgr, Colours);
  return Out;
}

// The slot before Slot, 1 stepping back to Limit - 1.
uint8_t PreviousSlot(uint8_t Slot) {
  return Slot <= 1 || Slot >= UndoRing.Limit ? static_cast<uint8_t>(UndoRing.Limit - 1)
                                             : static_cast<uint8_t>(Slot - 1);
}

TSnapshot DocumentSnapshot(TLayerRange Held) {
  TSnapshot Snapshot;
  Snapshot.Serials.assign(LayerSerials.begin() + 1, LayerSerials.end());
  Snapshot.Recs.assign(LayerRecs.begin() + 1, LayerRecs.end());
  Snapshot.Current = CurLayer;
  const int First = std::max(Held.First, 1);
  const int Last = std::min(Held.Last, static_cast<int>(LayerCount));
  for (int K = First; K <= Last; ++K) Snapshot.Held.push_back({LayerSerials[K], LayerImages[K]});
  return Snapshot;
}

// Layer into the slot's file and the document into the slot, then on to
// the next slot.
void TakeSnapshot(const TConsoleImageRec& Layer, TLayerRange Held) {
  const uint8_t Slot = UndoRing.Slot;
  if (Slot >= 1 && Slot <= LastUndoFile) {
    // The memory copy is the one put back; the file is a copy on disk.
    WriteUndoFile(Slot, SnapshotText(Layer));
    Snapshots[Slot] = DocumentSnapshot(Held);
  }
  ++UndoRing.Slot;
  if (UndoRing.Slot >= UndoRing.Limit) UndoRing.Slot = 1;
}

const TConsoleImageRec* HeldImage(const TSnapshot& Snapshot, uint32_t Serial) {
  for (const THeldLayer& Layer : Snapshot.Held)
    if (Layer.Serial == Serial) return &Layer.Image;
  return nullptr;
}

// Edits of a layer the newest snapshot does not hold are not covered by it.
bool NewestHoldsCurrentLayer() {
  const std::optional<TSnapshot>& Newest = Snapshots[PreviousSlot(UndoRing.Slot)];
  return Newest && HeldImage(*Newest, LayerSerials[CurLayer]) != nullptr;
}

// The layers as Snapshot lists them; false, with nothing changed, when a
// layer it lists but does not hold is gone.
bool PutBack(const TSnapshot& Snapshot) {
  const std::size_t Count = Snapshot.Serials.size();
  std::vector<TConsoleImageRec> Images;
  Images.reserve(Count);
  for (const uint32_t Serial : Snapshot.Serials) {
    if (const TConsoleImageRec* Held = HeldImage(Snapshot, Serial)) {
      Images.push_back(*Held);
      continue;
    }
    const uint8_t Layer = LayerOfSerial(Serial);
    if (Layer == 0) return false;
    Images.push_back(LayerImages[Layer]);
  }
  // Within the room reserved for every layer: the store is not moved.
  LayerImages.resize(Count + 1);
  LayerRecs.resize(Count + 1);
  LayerSerials.resize(Count + 1);
  std::copy(Images.begin(), Images.end(), LayerImages.begin() + 1);
  std::copy(Snapshot.Recs.begin(), Snapshot.Recs.end(), LayerRecs.begin() + 1);
  std::copy(Snapshot.Serials.begin(), Snapshot.Serials.end(), LayerSerials.begin() + 1);
  LayerCount = static_cast<uint8_t>(Count);
  CurLayer = Snapshot.Current;
  return true;
}

}  // namespace

std::string UndoFileName(uint8_t Slot) {
  const std::string Dir = Settings.Path.empty() ? "" : zFileIO::EnsureTrailingSlash(Settings.Path);
  return Dir + "undo" + zStrings::LongToStr(Slot) + ".ans";
}

void UndoTick(uint8_t Weight, const TConsoleImageRec& Layer, TLayerRange Held) {
  const bool Covered = UndoRing.Weight < UndoRing.Limit && Weight < UndoRing.Limit &&
                       NewestHoldsCurrentLayer();
  if (!Covered) {
    TakeSnapshot(Layer, Held);
    UndoRing.Weight = 0;
  }
  UndoRing.Weight = static_cast<uint8_t>(std::min(UndoRing.Weight + Weight, int{UndoRing.Limit}));
}

void UndoTick(uint8_t Weight, const TConsoleImageRec& Layer) {
  UndoTick(Weight, Layer, {CurLayer, CurLayer});
}

// The limit's weight is a snapshot of its own.
void SnapshotLayers(int First, int Last) {
  UndoTick(UndoRing.Limit, LayerImages[CurLayer], {First, Last});
}

void SnapshotCurrentLayer() { SnapshotLayers(CurLayer, CurLayer); }

void SnapshotLayerList() { SnapshotLayers(1, 0); }

void Undo() {
  // Each pass empties a slot, so this ends after every slot at the most.
  for (;;) {
    const uint8_t Slot = PreviousSlot(UndoRing.Slot);
    if (!Snapshots[Slot]) return;
    const TSnapshot Snapshot = std::move(*Snapshots[Slot]);
    Snapshots[Slot].reset();
    UndoRing.Slot = Slot;
    if (!PutBack(Snapshot)) continue;
    // The next edit takes a snapshot of the picture brought back.
    UndoRing.Weight = UndoRing.Limit;
    ShowImage(LayerImages[CurLayer]);
    MarkModified();
    return;
  }
}

void ClearUndoMemory() {
  for (auto& Snapshot : Snapshots) Snapshot.reset();
  UndoRing.Weight = UndoRing.Limit;
}

}  // namespace quiltrix
