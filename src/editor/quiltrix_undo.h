// The undo snapshots: edits add their weight before they change a layer;
// at the limit the layer is written to the next undo file and kept in
// memory, and the undo command puts the snapshots back, newest first.
#pragma once

#include <cstdint>
#include <string>

#include "m_Types.h"

namespace quiltrix {

// Slot k's file: "undo" k ".ans" in Settings.Path (the current directory
// when the path is '').
std::string UndoFileName(uint8_t Slot);

// Adds Weight for an edit of Layer, the current layer, which still holds
// the picture as it was before the edit. At the limit, Layer is written to
// the slot's file with WriteUndoFile (every used row; a file not written is
// skipped) and kept in memory with the current layer's serial.
void UndoTick(uint8_t Weight, const m_Types::TConsoleImageRec& Layer);

// Puts back the newest snapshot not yet put back whose layer still exists:
// that layer becomes current, gets the image and is shown, and the
// document is modified. Nothing when no snapshot is left.
void Undo();

// Forgets every snapshot in memory, for a new document; the files stay.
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
