// ColorToAnsi and SaveScreenAnsi, through the row writer every ANSI file
// of the program is written with.
#include "zANSI_Player.h"
#include "zBlock_AnsiText.h"
#include "zBlock_Writers.h"

namespace zANSI {

namespace {

// Rows 2..21, columns 1..79.
constexpr zBlock::TCellRange SavedCells{1, m_Types::ScreenColumns - 1, 2, 21};

}  // namespace

std::string ColorToAnsi(uint8_t Color, uint8_t Attr) { return zBlock::ColorToSgr(Color, Attr); }

bool SaveScreenAnsi(const std::string& FileName, const m_Types::TConsoleImageRec& Image) {
  if (FileName.empty()) return true;
  std::string Out;
  zBlock::TStreamColours Colours;
  zBlock::AppendRows(Out, Image, SavedCells, zBlock::TColourCodes::Sgr, Colours);
  return zBlock::WriteTextFile(FileName, Out, Colours, zBlock::TColourCodes::Sgr);
}

}  // namespace zANSI
