/*
 * Binds the GameBoy layout and the "*.gb" mask to one viewer, made on the first call and kept
 * afterwards. Each function forwards to it, except ShadeCell and ClearTilePanel, which call
 * zTileViewer's free functions.
 */
#include "zGameBoyView.h"

namespace zGameBoyView {

zTileViewer::TTileViewer& Viewer() {
  static zTileViewer::TTileViewer The(zTileViewer::TTileLayout::GameBoy, "*.gb");
  return The;
}

bool GbTileViewer(m_Types::TConsoleImageRec& Image) { return Viewer().Run(Image); }

bool OpenRom(const std::string& FileName) { return Viewer().OpenRom(FileName); }
void CloseRom() { Viewer().CloseRom(); }
int64_t RomFileSize() { return Viewer().RomFileSize(); }
void DrawTileGrid(int64_t Offset) { Viewer().DrawTileGrid(Offset); }
void DrawTile(int64_t Offset, int X0, int Y0) { Viewer().DrawTile(Offset, X0, Y0); }
void ShadeCell(uint8_t X, uint8_t Y, uint8_t Shade) { zTileViewer::ShadeCell(X, Y, Shade); }
void ClearTilePanel() { zTileViewer::ClearTilePanel(); }

}  // namespace zGameBoyView
