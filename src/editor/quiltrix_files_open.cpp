// Opening a document, or one screen of a file into the current layer.
#include <string>

#include "quiltrix_files.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "quiltrix_undo.h"
#include "zBlock_Loaders.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zFileIO.h"
#include "zStrings.h"

namespace quiltrix {

using zDialogs::ibNotice;
using zDialogs::InfoBox;

namespace {

enum class TDocumentType : uint8_t { Qlx, Ansi, Other };

TDocumentType TypeOf(const std::string& Name) {
  const std::string Ext = zStrings::UpperStr(zFileIO::FileExt(Name));
  if (Ext == "QLX") return TDocumentType::Qlx;
  if (Ext == "ANS") return TDocumentType::Ansi;
  return TDocumentType::Other;
}

// The file to open and its type; '' when the browser was left or the type
// is none of ours (which is told).
std::string AskOpenName(TDocumentType& Type) {
  const std::string Name = zDialogs::BrowseOpenFile(" Open File ", Settings.Path, "*.*");
  if (Name.empty()) return "";
  Type = TypeOf(Name);
  if (Type != TDocumentType::Other) return Name;
  InfoBox(ibNotice, UnknownTypeText);
  return "";
}

bool Failed(TLoadResult Result) {
  return Result == TLoadResult::NotOpened || Result == TLoadResult::TooTall;
}

// The file replaces the document: it is loaded into one blank layer "Layer
// #1" and the layers it needs above it. A file that cannot be loaded
// leaves the document as it was.
TLoadResult LoadDocument(const std::string& Name, TDocumentType Type) {
  SetLayersAside();
  const TLoadResult Result =
      Type == TDocumentType::Qlx ? LoadQLX(Name, 1, SauceRec) : LoadAnsiFile(Name, SauceRec);
  if (Failed(Result))
    PutLayersBack();
  else
    DropLayersAside();
  return Result;
}

// Why a load changed nothing.
void TellNotLoaded(TLoadResult Result) {
  InfoBox(ibNotice, Result == TLoadResult::TooTall ? TooTallText : ErrorOpeningText);
}

}  // namespace

bool OpenDocument() {
  if (!OfferToSave()) return false;
  TDocumentType Type = TDocumentType::Other;
  const std::string Name = AskOpenName(Type);
  if (Name.empty()) return false;
  const TLoadResult Result = LoadDocument(Name, Type);
  if (Failed(Result)) {
    TellNotLoaded(Result);
    return false;
  }
  FileName = Name;
  SauceComments = HasSauce ? ReadSauceComments(Name, SauceRec) : std::vector<std::string>{};
  // The snapshots belong to the document that was replaced.
  ClearUndoMemory();
  ShowImage(LayerImages[CurLayer]);
  Modified = false;
  zConsole::GotoXY(1, 1);
  if (Result == TLoadResult::LayersLeftOut) InfoBox(ibNotice, TooManyLayersText);
  return true;
}

bool OpenIntoLayer() {
  TDocumentType Type = TDocumentType::Other;
  const std::string Name = AskOpenName(Type);
  if (Name.empty()) return false;
  // Read into copies, so that only a layer loaded is snapshot.
  m_Types::TConsoleImageRec Image = LayerImages[CurLayer];
  zBlock::TLayerRec Rec = LayerRecs[CurLayer];
  const bool Loaded = Type == TDocumentType::Qlx ? zBlock::ReadLayerFile(Name, Image, Rec)
                                                 : zBlock::LoadAnsiToImage(Name, Image);
  if (!Loaded) {
    InfoBox(ibNotice, ErrorOpeningText);
    return false;
  }
  SnapshotCurrentLayer();
  LayerImages[CurLayer] = Image;
  LayerRecs[CurLayer] = Rec;
  ShowImage(LayerImages[CurLayer]);
  MarkModified();
  return true;
}

}  // namespace quiltrix
