// The layer store's operations. Layer numbers lie in 1..LayerCount; the
// operations trust them (CopyLayerTo checks its own) but never touch memory
// outside the store for a number that does not.
#pragma once

#include <cstdint>
#include <string>

#include "m_Types.h"

namespace quiltrix {

// The store as start-up makes it: the spare element 0 named "unused" and
// the blank layer 1 "Layer #1", which is current; nothing put aside.
void InitLayers();

// The end of the run: the store, the layers put aside and the SAUCE comment
// lines, emptied.
void FreeLayers();

// While a file is loaded as the new document, the document before it is
// put aside: the store is then as InitLayers makes it. The layers put
// aside come back when the load fails, and when the input ends before it
// is done (the recovery file must hold the user's document, not a half
// loaded one); once the file is in they are dropped.
void SetLayersAside();
// The layers put aside back in the store; nothing when none are.
void PutLayersBack();
void DropLayersAside();

// Cell (X, Y) of the current layer := (Attr, Ch); the screen is not touched.
void LayerWriteChar(uint8_t X, uint8_t Y, uint8_t Attr, char Ch);
// S from column X of row Y of the current layer, running on into the next
// rows past column 80.
void LayerWriteStr(uint8_t X, uint8_t Y, uint8_t Attr, const std::string& S);
// Cell (X, Y) of the current layer; a blank in attribute 7 outside
// columns 1..80 and rows 1..25.
m_Types::TCharInfo LayerCellAt(uint8_t X, uint8_t Y);
// Cell (X, Y) := (Attr, Ch) on the screen and in the current layer; the
// cursor and the text attribute stay. Any character is shown as a cell,
// also one the terminal would take as a cursor move.
void DrawCell(uint8_t X, uint8_t Y, uint8_t Attr, char Ch);

// Paints Image on the screen and puts the cursor back where it was,
// through the bookmark of SaveCursor and RestoreCursor.
void ShowImage(const m_Types::TConsoleImageRec& Image);

// GrChar.SavedX, SavedY := the cursor; and the cursor back there.
void SaveCursor();
void RestoreCursor();

// S in attribute 7 centred on row Y (from column 40 - its visible length
// div 2), on the screen and in the current layer.
void WriteCenteredText(const std::string& S, uint8_t Y);

// Appends a blank layer named by the first 12 characters of Name; the
// current layer stays. False, and nothing changes, when the store already
// holds MaxLayers layers.
bool AddLayer(const std::string& Name);

// Removes Layer; the layers above it move down one. The only layer is
// blanked and named "Layer #1" instead, and nothing is redrawn. Otherwise
// the layer below the current one becomes current (layer 1 when there is
// none) and is shown.
void DeleteLayer(uint8_t Layer);

// Every cell of Layer that is not transparent is copied onto Layer - 1.
// Transparent are a cell of character Settings.TransChar in attribute
// Settings.TransAttr (both), and an empty cell: character 0 on a black
// background. Nothing for layer 1.
void MergeLayerDown(uint8_t Layer);

// The cells of rows 1..25 of the current layer copied into layer Dest, whose
// cursor and window stay; nothing when Dest is no layer.
void CopyLayerTo(uint8_t Dest);

// Every layer merged down into layer 1, from the top; layer 1 keeps its
// name and becomes the only and current layer, and is shown.
void FlattenLayers();

// The layer whose serial (LayerSerials) is Serial; 0 when it is gone.
uint8_t LayerOfSerial(uint32_t Serial);

// GrChar.SavedX, SavedY := GrChar.LoopX, LoopY; and back. They share the
// bookmark of SaveCursor and RestoreCursor.
void SaveLoopCursor();
void RestoreLoopCursor();

}  // namespace quiltrix
