// The ROM tile viewer in the GameBoy tile layout: the two bit planes of a
// pixel row in consecutive bytes.
#pragma once

#include <cstdint>
#include <string>

#include "m_Types.h"
#include "zTileViewer.h"

namespace zGameBoyView {

// Runs the viewer; the browser offers "*.gb". True when Enter took the
// screen into Image, the caller's current layer; Image is not touched
// otherwise.
bool GbTileViewer(m_Types::TConsoleImageRec& Image);

// The unit's viewer and its state.
zTileViewer::TTileViewer& Viewer();

bool OpenRom(const std::string& FileName);
void CloseRom();
int64_t RomFileSize();
void DrawTileGrid(int64_t Offset);
void DrawTile(int64_t Offset, int X0, int Y0);
void ShadeCell(uint8_t X, uint8_t Y, uint8_t Shade);
void ClearTilePanel();

}  // namespace zGameBoyView
