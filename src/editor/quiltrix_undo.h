// The undo snapshots: edits add their weight before they change a layer,
// the first of them taking a snapshot, and commands that change layers take
// one of their own first. A snapshot writes
// the current layer to the next undo file and keeps in memory the layers
// the edit changes, with the list of layers, their records and the current
// layer; the undo command puts the snapshots back, newest first.
#pragma once

#include <cstdint>
#include <string>

#include "m_Types.h"

namespace quiltrix {

// Slot k's file: "undo" k ".ans" in Settings.Path (the current directory
// when the path is '').
std::string UndoFileName(uint8_t Slot);

// Layers First..Last of the store; none when First > Last.
struct TLayerRange {
  int First = 1;
  int Last = 0;
};

// Adds Weight for an edit of Layer, the current layer, which still holds
// the picture as it was before the edit. A snapshot covers the edits from
// the one that takes it until their weights reach the limit, on the layer
// it was taken on: the first edit after start-up, a new document, an undo
// or a command, the first one after the weights reached the limit, the
// first one on another layer, and every edit of the limit's weight take one
// before they act; an edit of weight 0 takes only that snapshot. Taking it
// writes Layer to the slot's file with WriteUndoFile (every used row; a
// file not written is skipped) and keeps the snapshot in memory: the images
// of the layers Held (the current one when not given), the list of layers
// with their records, and the current layer.
void UndoTick(uint8_t Weight, const m_Types::TConsoleImageRec& Layer, TLayerRange Held);
void UndoTick(uint8_t Weight, const m_Types::TConsoleImageRec& Layer);

// The snapshot of a command about to change layers First..Last (and
// perhaps which layers there are, their records or the current layer),
// taken whatever weight has been gathered.
void SnapshotLayers(int First, int Last);
// The same for a command about to change the current layer,
void SnapshotCurrentLayer();
// and for one about to change only which layers there are or their records.
void SnapshotLayerList();

// Puts back the newest snapshot not yet put back: the layers it lists, in
// its order, with its records and current layer, the layers it holds with
// its images and the others as they are; the current layer is shown and
// the document is modified. A snapshot that lists a layer it does not hold
// and that is gone is skipped. Nothing when no snapshot is left.
void Undo();

// Forgets every snapshot in memory, for a new document; the files stay.
// The next edit takes a snapshot.
void ClearUndoMemory();

// Slot's file holds Text: written where the name is free or holds the file
// this run wrote for Slot, never over any other file. False when it was not
// written.
bool WriteUndoFile(uint8_t Slot, const std::string& Text);

// Erases the undo files this run wrote that are still there; the others,
// also ones of an earlier run, stay.
void DeleteUndoFiles();

// Forgets which files this run wrote, erasing none (for tests).
void ForgetUndoFiles();

}  // namespace quiltrix
