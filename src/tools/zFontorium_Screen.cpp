// What the workshop draws: the workshop screen, the help screen, the
// preview's colours, its boxes, and the preview saved as ANSI.
#include <string>

#include "m_Types.h"
#include "zANSI_Player.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zFileIO.h"
#include "zFontorium.h"
#include "zFontorium_Internal.h"
#include "zMenuBox.h"
#include "zStrings.h"
#include "zTDF.h"

namespace zFontorium {

using namespace zConsole;
using zStrings::LongToStr;

namespace {

constexpr uint8_t SummaryAttr = 3;
constexpr uint8_t BlockFontType = 1;
constexpr uint8_t ColourCount = 16;
const std::string FullBlocks = "\xDB\xDB";

// Four pieces of 25, 15, 10 and 30 columns: exactly the 80 of row 1.
std::string StatusLine() {
  using zStrings::PadLeft;
  using zStrings::PadRight;
  const std::string File = zDialogs::ShowableFileName(zFileIO::FileNamePart(zTDF::FontFileName));
  const std::string Font =
      "Font: " + LongToStr(zTDF::CurrentFont) + "/" + LongToStr(zTDF::FontCount);
  const std::string Spacing = "Spacing: " + LongToStr(zTDF::CurrentHeader.Spacing);
  const std::string Name = "Name: " + ListedName(WorkIndex) + " [" + zTDF::FontTypeName() + "]";
  return PadRight(File, 25, ' ') + PadRight(Font, 15, ' ') + PadLeft(Spacing, 10, ' ') +
         PadLeft(Name, 30, ' ');
}

// Which characters of the font have a glyph, on rows 23 and 24.
void DrawGlyphSummary() {
  const std::string Glyphs = zTDF::BuildGlyphList();
  WriteXY(1, 23, SummaryAttr, zStrings::PadCenter("Chars.:" + Glyphs.substr(0, 44), 80, ' '));
  WriteXY(1, 24, SummaryAttr,
          zStrings::PadCenter(Glyphs.size() > 44 ? Glyphs.substr(44, 50) : "", 80, ' '));
}

// Every cell of the preview rows on the screen whose attribute Keep
// accepts gets Attr.
template <typename TKeep>
void RecolourWork(uint8_t Attr, TKeep Keep) {
  m_Types::TConsoleImageRec Image;
  SaveScreen(Image);
  for (int Y = WorkTop; Y <= WorkBottom; ++Y)
    for (int X = 1; X <= m_Types::ScreenColumns; ++X) {
      m_Types::TCharInfo& Cell = m_Types::CellAt(Image.Data, X, Y);
      if (Keep(Cell.Attr)) Cell.Attr = Attr;
    }
  RestoreScreen(Image);
}

}  // namespace

std::string StoredName(int16_t Index) {
  if (Index < 1 || Index > static_cast<int>(zTDF::Fonts.size())) return "";
  return zTDF::Fonts[static_cast<std::size_t>(Index - 1)].Name;
}

std::string ListedName(int16_t Index) { return ShownName(StoredName(Index)); }

void DrawWorkshop() {
  zTDF::SelectFont(static_cast<uint8_t>(WorkIndex));
  SetTextAttr(7);
  if (!KeepScreen) ClearScreen();

  GotoXY(1, 1);
  SetTextAttr(PromptAttr);
  WriteStr(StatusLine());  // the 80th character takes the cursor to (1, 2)

  SetTextAttr(zTDF::CurrentHeader.FontType == BlockFontType ? static_cast<uint8_t>(BlockColor)
                                                            : 15);
  if (!KeepScreen) zTDF::DrawFontString(TextX, TextY, SampleText);

  TextColor(15);
  DrawGlyphSummary();
  WriteCodedXY(1, PromptRow, 7, "|00|23" + zStrings::MakeButton("H") + "|07|16" + "Help");

  // The rest of the row where the lettering ended, or of row 2.
  SetTextAttr(HintAttr);
  ClearEOL();
}

void ShowFontoriumHelp() {
  static const char* const Lines[] = {
      "|15ESC |08: |07Quit",
      "|15E   |08: |07Extract Font",
      "|15M   |08: |07Merge Font",
      "|15L   |08: |07Load Font File",
      "|15S   |08: |07Save ANSI Image",
      "|15N   |08: |07Change Name",
      "|15I   |08: |07Change Spacing",
      "|15T   |08: |07Change Displayed Text",
      "|15F   |08: |07Change Type of Font",
      "|15X   |08: |07Change X Position of Text",
      "|15Y   |08: |07Change Y Position of Text",
      "|15P   |08: |07Color Palette",
      "|15R   |08: |07Recolor Font",
      "|15C   |08: |07Substitude Color in X,Y Position",
  };
  constexpr uint8_t FirstRow = 4;

  SetTextAttr(7);
  ClearScreen();
  SetTextAttr(0x70);
  GotoXY(1, 1);
  ClearEOL();
  WriteXY(2, 1, 0x70, "Fontorium v1.1");
  GotoXY(1, 25);
  ClearEOL();
  uint8_t Row = FirstRow;
  for (const char* Line : Lines) WriteCodedXY(HelpLeft, Row++, 7, Line);
  zToolKeys::ReadWholeKey();
}

void ClearUsedColors() {
  for (bool& Used : UsedColors) Used = false;
}

std::string UsedColorLegend() {
  for (uint8_t Y = WorkTop; Y <= WorkBottom; ++Y)
    for (uint8_t X = 1; X <= m_Types::ScreenColumns; ++X) UsedColors[GetAttrAt(X, Y) % 16] = true;
  std::string Legend;
  for (uint8_t Colour = 0; Colour < ColourCount; ++Colour)
    if (UsedColors[Colour])
      Legend += " |" + zStrings::TwoDigits(Colour) + FullBlocks + "|15|16" + LongToStr(Colour);
  return Legend;
}

void ReplaceWorkAttr(uint8_t Old, uint8_t New) {
  RecolourWork(New, [Old](uint8_t Attr) { return Attr == Old; });
}

void SetWorkAttr(uint8_t Attr) {
  RecolourWork(Attr, [](uint8_t) { return true; });
}

void FontoriumBox(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2) {
  // Never closed: the frame stays until the caller repaints.
  zMenuBox::TMenuBox Box;
  zMenuBox::ApplyBoxStyle(Box);
  Box.Open(X1, Y1, X2, Y2);
}

void FillBackdrop() {
  TextColor(7);
  ClearScreen();
  for (uint8_t Y = 1; Y <= m_Types::ShownLines; ++Y) WriteXY(1, Y, 7, std::string(79, '\xB0'));
}

// The console player saves its screens in the same form: rows 2-21, columns 1-79.
bool SaveWorkArea(const std::string& FileName, const m_Types::TConsoleImageRec& Image) {
  return zANSI::SaveScreenAnsi(FileName, Image);
}

}  // namespace zFontorium
