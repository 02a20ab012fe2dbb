#include "quiltrix_undo.h"

#include <array>
#include <optional>

#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zBlock_AnsiText.h"
#include "zBlock_Rows.h"
#include "zFileIO.h"
#include "zStrings.h"

namespace quiltrix {

using m_Types::TConsoleImageRec;

namespace {

// Snapshots go up to this slot number.
constexpr uint8_t LastUndoFile = 20;

struct TSnapshot {
  TConsoleImageRec Image;
  uint32_t Serial = 0;  // of the layer it was taken of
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

}  // namespace

std::string UndoFileName(uint8_t Slot) {
  const std::string Dir = Settings.Path.empty() ? "" : zFileIO::EnsureTrailingSlash(Settings.Path);
  return Dir + "undo" + zStrings::LongToStr(Slot) + ".ans";
}

void UndoTick(uint8_t Weight, const TConsoleImageRec& Layer) {
  UndoRing.Weight = static_cast<uint8_t>(UndoRing.Weight + Weight);
  if (UndoRing.Weight < UndoRing.Limit) return;
  const uint8_t Slot = UndoRing.Slot;
  if (Slot >= 1 && Slot <= LastUndoFile) {
    // The memory copy is the one put back; the file is a copy on disk.
    WriteUndoFile(Slot, SnapshotText(Layer));
    Snapshots[Slot] = TSnapshot{Layer, LayerSerials[CurLayer]};
  }
  ++UndoRing.Slot;
  if (UndoRing.Slot >= UndoRing.Limit) UndoRing.Slot = 1;
  UndoRing.Weight = 1;
}

void Undo() {
  // Each pass empties a slot, so this ends after every slot at the most.
  for (;;) {
    const uint8_t Slot = PreviousSlot(UndoRing.Slot);
    if (!Snapshots[Slot]) return;
    const TSnapshot Snapshot = *Snapshots[Slot];
    Snapshots[Slot].reset();
    UndoRing.Slot = Slot;
    const uint8_t Layer = LayerOfSerial(Snapshot.Serial);
    if (Layer == 0) continue;
    CurLayer = static_cast<int8_t>(Layer);
    LayerImages[Layer] = Snapshot.Image;
    // The layer is as the snapshot left it: weights start again.
    UndoRing.Weight = 1;
    ShowImage(LayerImages[Layer]);
    MarkModified();
    return;
  }
}

void ClearUndoMemory() {
  for (auto& Snapshot : Snapshots) Snapshot.reset();
}

}  // namespace quiltrix
