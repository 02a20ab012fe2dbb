// Saving the current layer, the whole document and its exports.
#include <string>

#include "quiltrix_files.h"
#include "quiltrix_state.h"
#include "zBlock_AnsiText.h"
#include "zBlock_Loaders.h"
#include "zBlock_Writers.h"
#include "zDialogs.h"
#include "zFileIO.h"
#include "zStrings.h"

namespace quiltrix {

using zDialogs::ibNotice;
using zDialogs::InfoBox;

namespace {

// The choices of SelectSaveFormat.
constexpr uint8_t SaveAnsi = 1;
constexpr uint8_t SaveMystic = 2;
constexpr uint8_t SaveText = 3;

// The extension of each choice, element 0 unused.
constexpr const char* SaveExtensions[] = {"", "ans", "mys", "asc"};

// The document's name with the extension of what is about to be written,
// so that the offered name is never the document file in another format.
std::string OfferedName(const std::string& Ext) {
  return zFileIO::ChangeExt(zFileIO::FileNamePart(FileName), Ext);
}

// The writers stop at the row of the editing cursor when SaveToCursor is on.
void KeepWritersAtCursor() { zBlock::SaveToCursorRow = GrChar.LoopY; }

// The format and the file to write it to; '' when either was cancelled.
std::string AskFormatAndName(uint8_t& Choice) {
  Choice = zDialogs::SelectSaveFormat();
  if (Choice == 0 || Choice > SaveText) return "";
  const std::string Ext = SaveExtensions[Choice];
  const std::string Name =
      zDialogs::BrowseSaveFile(" Save As ", OfferedName(Ext), Settings.Path, "*." + Ext);
  if (!Name.empty()) KeepWritersAtCursor();
  return Name;
}

// A written file becomes the document's name; a failure is told.
void AfterWrite(bool Written, const std::string& Name) {
  if (Written)
    FileName = Name;
  else
    InfoBox(ibNotice, ErrorWritingText);
}

// The document's record as the exported art ends: FileSize counts the art
// before the end-of-file byte, and no comment block is written.
zANSI::RecSauceInfo ExportedSauce(std::size_t ArtSize) {
  zANSI::RecSauceInfo Rec = SauceRec;
  Rec.FileSize = static_cast<int32_t>(ArtSize);
  Rec.Comments = 0;
  return Rec;
}

}  // namespace

uint8_t AskPreparation(zBlock::TPreparationList List) {
  if (List == zBlock::TPreparationList::Ansi) return zDialogs::SelectPreparation();
  return zDialogs::SelectPipePreparation();
}

void TellBlankedCells(uint32_t Cells, zBlock::TColourCodes Codes) {
  const char* Text = Codes == zBlock::TColourCodes::None ? BlankedPlainCellsText : BlankedCellsText;
  InfoBox(ibNotice, zStrings::LongToStr(static_cast<int32_t>(Cells)) + Text);
}

void SaveLayerAs(const m_Types::TConsoleImageRec& Image) {
  uint8_t Choice = 0;
  const std::string Name = AskFormatAndName(Choice);
  if (Name.empty()) return;
  bool Written = false;
  if (Choice == SaveAnsi) Written = zBlock::ExportAnsi(Name, Image, true);
  if (Choice == SaveMystic) Written = zBlock::ExportPipe(Name, Image);
  if (Choice == SaveText) Written = zBlock::ExportText(Name, Image);
  AfterWrite(Written, Name);
}

std::string DocumentQLX() {
  std::string Out;
  Out.reserve(LayerCount * zBlock::LayerPairSize + zANSI::SauceRecordSize);
  for (int K = 1; K <= LayerCount; ++K) zBlock::AppendLayerPair(Out, LayerRecs[K], LayerImages[K]);
  // The reader finds the record as the file's last 128 bytes: no
  // end-of-file byte before it.
  if (HasSauce) Out.append(reinterpret_cast<const char*>(&SauceRec), sizeof SauceRec);
  return Out;
}

bool SaveQLX() {
  const std::string Name =
      zDialogs::BrowseSaveFile(" Save File ", OfferedName("qlx"), Settings.Path, "*.qlx");
  if (Name.empty()) return false;
  if (!zFileIO::WriteFileReplacing(Name, DocumentQLX())) {
    InfoBox(ibNotice, ErrorWritingText);
    return false;
  }
  FileName = Name;
  Modified = false;
  return true;
}

void ExportDialog() {
  uint8_t Choice = 0;
  const std::string Name = AskFormatAndName(Choice);
  if (Name.empty()) return;
  bool Written = false;
  if (Choice == SaveAnsi) Written = ExportLayersAnsi(Name);
  if (Choice == SaveMystic) Written = zBlock::ExportPipe(Name, LayerImages[CurLayer]);
  if (Choice == SaveText) Written = zBlock::ExportText(Name, LayerImages[CurLayer]);
  AfterWrite(Written, Name);
}

bool ExportLayersAnsi(const std::string& Name) {
  // Esc is no cancel here: the file is written without a preparation.
  const uint8_t Preparation = zDialogs::SelectPreparation();
  if (Name.empty()) return true;
  KeepWritersAtCursor();
  std::string Out;
  // Room for a character and a colour change in every other cell.
  Out.reserve(LayerCount * m_Types::ScreenColumns * m_Types::ShownLines * 4);
  if (Preparation == zBlock::PrepareClearScreen) Out += "\x1B[2J";
  // One stream of colours over all layers. Every row is written whole, so
  // no row takes a line end and each layer runs on into the next.
  zBlock::TStreamColours Colours;
  for (int K = 1; K <= LayerCount; ++K) {
    const m_Types::TConsoleImageRec& Layer = LayerImages[K];
    const uint8_t Rows = K == LayerCount ? zBlock::RowsToWrite(Layer) : m_Types::ShownLines;
    const zBlock::TCellRange Range{1, m_Types::ScreenColumns, 1, Rows};
    zBlock::AppendRows(Out, Layer, Range, zBlock::TColourCodes::Sgr, Colours);
  }
  if (Preparation == zBlock::PrepareHome) Out += "\x1B[1;1H";
  if (HasSauce) zANSI::AppendSauceRecord(Out, ExportedSauce(Out.size()));
  return zBlock::WriteTextFile(Name, Out, Colours, zBlock::TColourCodes::Sgr);
}

bool OfferToSave() {
  if (!Modified) return true;
  if (!InfoBox(zDialogs::ibQuestion, "Save File?")) return true;
  return SaveQLX();
}

}  // namespace quiltrix
