/*
 * Turns a selection into ANSI text and saves it: SelectionText cuts the block to the screen and
 * lets AppendRows write its rows with SGR codes, and SaveSelection writes that text.
 */
#include "zBlock_Selection.h"

#include "zBlock_AnsiText.h"
#include "zBlock_Image.h"
#include "zBlock_Writers.h"
#include "zDialogs.h"
#include "zFileIO.h"

namespace zBlock {

namespace {

constexpr char LineFeed[] = "\n";

}  // namespace

std::string SelectionText(const m_Types::TConsoleImageRec& Image, const TBlock& Sel,
                          TStreamColours& Colours) {
  std::string Out;
  TBlock Cut;
  if (!BlockOnScreen(Sel, Cut)) return Out;
  // AppendRows takes the rectangle as X1, X2, Y1, Y2, not in TBlock's order.
  AppendRows(Out, Image, {Cut.X1, Cut.X2, Cut.Y1, Cut.Y2}, TColourCodes::Sgr, Colours, LineFeed,
             true);
  return Out;
}

void SaveSelection(const m_Types::TConsoleImageRec& Image) {
  const std::string FileName =
      zDialogs::BrowseSaveFile(" Save Selection ", "selection.ans", zFileIO::CurrentDir(), "*.ans");
  if (FileName.empty()) return;
  TStreamColours Colours;
  const std::string Text = SelectionText(Image, Block, Colours);
  if (!WriteTextFile(FileName, Text, Colours, TColourCodes::Sgr))
    zDialogs::InfoBox(zDialogs::ibNotice, "Error Writing File!");
}

}  // namespace zBlock
