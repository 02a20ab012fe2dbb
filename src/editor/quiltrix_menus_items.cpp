// The menu tables and the commands of their items.
#include "quiltrix_menus_items.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "m_Types.h"
#include "quiltrix_exit.h"
#include "quiltrix_files.h"
#include "quiltrix_fontworkshop.h"
#include "quiltrix_fxeditors.h"
#include "quiltrix_fxpickers.h"
#include "quiltrix_fxpresets.h"
#include "quiltrix_help.h"
#include "quiltrix_layerpick.h"
#include "quiltrix_layers.h"
#include "quiltrix_linetools.h"
#include "quiltrix_linetools_copy.h"
#include "quiltrix_linetools_global.h"
#include "quiltrix_menus.h"
#include "quiltrix_sauce.h"
#include "quiltrix_state.h"
#include "quiltrix_tabruler.h"
#include "quiltrix_undo.h"
#include "zBlock_Writers.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zDialogs_PipeCodes.h"
#include "zFieldInput.h"
#include "zFileIO.h"
#include "zGameBoyView.h"
#include "zNesView.h"
#include "zStrings.h"
#include "zTDF.h"

namespace quiltrix {

using zDialogs::ibNotice;
using zDialogs::ibQuestion;
using zDialogs::InfoBox;
using zDialogs::InfoBoxNo;

namespace {

constexpr TMenuExit Leave = TMenuExit::Leave;
constexpr TMenuExit Stay = TMenuExit::Stay;

// ---- File

// New and Open show the document they made; otherwise the menus redraw.
TMenuExit NewCommand() {
  // NewDocument returning true means the new document is already shown, so MenuSystem skips its
  // redraw.
  RedrawAfterMenu = !NewDocument();
  return Leave;
}

TMenuExit OpenCommand() {
  RedrawAfterMenu = !OpenDocument();
  return Leave;
}

// Writes the document in its own format; the menus are then left.
TMenuExit SaveFileCommand() {
  SaveQLX();
  return Leave;
}

TMenuExit ExportCommand() {
  ExportDialog();
  return Leave;
}

// Returns only when the user does not confirm.
TMenuExit ExitCommand() {
  ExitProgram();
  return Leave;
}

TMenuExit SauceCommand() {
  EditSauceData();
  return Leave;
}

// ---- Layer

TMenuExit SaveLayerCommand() {
  // Only the current layer's image is passed, so only it is written.
  SaveLayerAs(LayerImages[CurLayer]);
  return Leave;
}

TMenuExit OpenLayerCommand() {
  OpenIntoLayer();
  return Leave;
}

TMenuExit AddLayerCommand() {
  // The default name numbers the layer that would be added: with two layers it offers "Layer #3".
  const std::string Name = zDialogs::InputBox(" Add Layer ", "Name", zBlock::LayerNameMax,
                                              zBlock::LayerNameMax,
                                              "Layer #" + zStrings::LongToStr(LayerCount + 1));
  // An empty name, from Esc or a cleared field, keeps the Layer pull-down.
  if (Name.empty()) return Stay;
  // At MaxLayers the name is dropped and the menus left with nothing changed.
  if (LayerCount >= MaxLayers) return Leave;
  // The layer list is snapshot before AddLayer changes its count and names.
  SnapshotLayerList();
  AddLayer(Name);
  MarkModified();
  return Leave;
}

TMenuExit ClearLayerCommand() {
  // Answering No keeps the pull-down; the layer is snapshot before it is blanked.
  if (!InfoBoxNo("All Data Will be Lost")) return Stay;
  SnapshotCurrentLayer();
  zConsole::BlankImage(LayerImages[CurLayer]);
  MarkModified();
  return Leave;
}

TMenuExit MergeDownCommand() {
  // Layer 1 has no layer below it.
  if (CurLayer <= 1) return Leave;
  // Only the layer below is changed, so only it is snapshot. Before lets a merge that leaves it
  // byte-for-byte equal keep Modified as it was.
  SnapshotLayers(CurLayer - 1, CurLayer - 1);
  const m_Types::TConsoleImageRec Before = LayerImages[CurLayer - 1];
  MergeLayerDown(static_cast<uint8_t>(CurLayer));
  if (std::memcmp(&Before, &LayerImages[CurLayer - 1], sizeof Before) != 0) MarkModified();
  return Leave;
}

TMenuExit FlattenCommand() {
  // With one layer there is nothing to flatten; otherwise layers 1..LayerCount are all snapshot
  // before FlattenLayers runs.
  if (LayerCount <= 1) return Leave;
  SnapshotLayers(1, LayerCount);
  FlattenLayers();
  MarkModified();
  return Leave;
}

TMenuExit CopyLayerCommand() {
  // Stay: the Layer pull-down comes back after the dialog.
  CopyLayerDialog();
  return Stay;
}

TMenuExit DeleteLayerCommand() {
  if (!InfoBoxNo("Delete Layer? Sure?")) return Stay;
  // The current layer is snapshot before DeleteLayer removes it.
  SnapshotCurrentLayer();
  DeleteLayer(static_cast<uint8_t>(CurLayer));
  MarkModified();
  return Leave;
}

TMenuExit RenameLayerCommand() {
  // The field starts with the current name; an empty result counts as cancel, so a layer cannot be
  // renamed to nothing.
  const std::string Name =
      zDialogs::InputBox(" Rename Layer ", "Name", zBlock::LayerNameMax, zBlock::LayerNameMax,
                         zBlock::GetLayerName(LayerRecs[CurLayer]));
  if (Name.empty()) return Stay;
  SnapshotLayerList();
  zBlock::SetLayerName(LayerRecs[CurLayer], Name);
  MarkModified();
  return Leave;
}

// ---- Screen

using TRowColumnTool = void (*)(m_Types::TConsoleImageRec&);

// A row or column tool at the loop cursor.
TMenuExit AtLoopCursor(TRowColumnTool Tool) {
  // Only the current layer changes, and it is snapshot before the tool runs at the loop cursor.
  SnapshotCurrentLayer();
  Tool(LayerImages[CurLayer]);
  MarkModified();
  return Leave;
}

// The same tool at (1, 1) moves the whole picture by one cell.
TMenuExit AtTopLeft(TRowColumnTool Tool) {
  // The loop cursor is saved and both it and the console cursor are moved to (1, 1) for the tool;
  // RestoreLoopCursor puts the loop cursor back afterwards.
  SaveLoopCursor();
  GrChar.LoopX = 1;
  GrChar.LoopY = 1;
  zConsole::GotoXY(1, 1);
  SnapshotCurrentLayer();
  Tool(LayerImages[CurLayer]);
  MarkModified();
  RestoreLoopCursor();
  return Leave;
}

TMenuExit InsertLineCommand() { return AtLoopCursor(InsertLine); }
TMenuExit DeleteLineCommand() { return AtLoopCursor(DeleteLine); }
TMenuExit InsertColumnCommand() { return AtLoopCursor(InsertColumn); }
TMenuExit DeleteColumnCommand() { return AtLoopCursor(DeleteColumn); }
TMenuExit MoveLeftCommand() { return AtTopLeft(DeleteColumn); }
TMenuExit MoveRightCommand() { return AtTopLeft(InsertColumn); }
TMenuExit MoveUpCommand() { return AtTopLeft(DeleteLine); }
TMenuExit MoveDownCommand() { return AtTopLeft(InsertLine); }

// ---- Fonts

TMenuExit NormalFontCommand() {
  // Choosing a font mode also clears any write effect, so text is written plain.
  DrawMode = dmNormal;
  WriteFx = fxNone;
  return Leave;
}

TMenuExit EliteModeCommand() {
  DrawMode = dmElite;
  WriteFx = fxNone;
  return Leave;
}

TMenuExit TheDrawFontCommand() {
  // The TheDraw mode needs a font file chosen first; without one DrawMode stays as it was.
  if (GrChar.FontFile.empty())
    InfoBox(ibNotice, "No Font Selected!");
  else
    DrawMode = dmTheDrawFont;
  return Leave;
}

// The preset chosen becomes the colour effect and the menus are left; Esc,
// or a preset without a colour, keeps the pull-down.
TMenuExit FadeFxCommand() {
  const uint8_t N = SelectFadeFx();
  // TakeFadeFx runs only for a nonzero number, by short-circuit.
  return N != 0 && TakeFadeFx(N) ? Leave : Stay;
}

TMenuExit CaseFxCommand() {
  const uint8_t N = SelectCaseFx();
  return N != 0 && TakeCaseFx(N) ? Leave : Stay;
}

TMenuExit EditFadeFxCommand() {
  // The editors return to the Fonts pull-down.
  EditFadeFx();
  return Stay;
}

TMenuExit EditCaseFxCommand() {
  ChooseCaseFx();
  return Stay;
}

// Leaves when a font was chosen and loaded.
TMenuExit FontWorkshopCommand() { return RunFontWorkshop() ? Leave : Stay; }

// Font types of the font-type list: 1 Outline, 2 Block, 3 Color; 0 on Esc.
constexpr uint8_t ftOutline = 1;

TMenuExit CreateEmptyTdfCommand() {
  const std::string File = zDialogs::BrowseSaveFile(" Font File ", "newfont.tdf",
                                                    zFileIO::EnsureTrailingSlash(FontDir), "*.tdf");
  // Esc in the file browser leaves the menus without asking anything more.
  if (File.empty()) return Leave;
  // The small box holds the name field, and row 25 carries the prompt across 79 columns.
  OpenMenuBox(32, 7, 47, 9);
  zConsole::WriteXY(33, 7, 11, " Font Name ");
  zConsole::WriteXY(1, 25, 7,
                    zStrings::PadRight("Leave Blank to abort. Press ENTER when ready.", 79, ' '));
  // A 12-character text field at (34, 8), starting empty.
  const std::string FontName = zFieldInput::InputFieldColors(34, 8, 12, 12, zFieldInput::emText,
                                                             7, 15, '\xB0', "");
  // The font type is asked even when the name was left blank; the name is checked only afterwards.
  const uint8_t Type = zDialogs::SelectFontType();
  CloseBox();
  // Type 0 (Esc) and 1 (Outline) are refused. For the others CreateFontFile gets the type less
  // one: Block 2 becomes 1, Color 3 becomes 2.
  if (Type == 0 || Type == ftOutline) {
    InfoBox(ibNotice, "Unsupported type");
    return Leave;
  }
  // A blank name ends here without a message, as the row-25 prompt describes.
  if (!FontName.empty()) {
    if (zTDF::CreateFontFile(File, FontName, static_cast<uint8_t>(Type - 1)))
      InfoBox(ibNotice, "Font created!");
    else
      InfoBox(ibNotice, "Error while creating font!");
  }
  // Stay after a created font, Leave after a refused type.
  return Stay;
}

// ---- Tools

TMenuExit PickColorCommand() {
  // The dialog starts from the current attribute, and its result replaces it.
  GrChar.Attr = zDialogs::SelectColors(GrChar.Attr);
  return Leave;
}

TMenuExit AsciiTableCommand() {
  GrChar.Ch = zDialogs::SelectChar(' ');
  return Leave;
}

TMenuExit CharsetCommand() {
  const uint8_t Set = zDialogs::SelectCharset(GrChar.CharSet);
  // PickerCancelled marks Esc; any other value becomes the charset.
  if (Set != zDialogs::PickerCancelled) GrChar.CharSet = Set;
  return Leave;
}

TMenuExit DrawModeCommand() {
  zConsole::SetTextAttr(7);
  const uint8_t Mode = zDialogs::SelectDrawMode(DrawMode);
  // The same cancel value leaves DrawMode unchanged.
  if (Mode != zDialogs::PickerCancelled) DrawMode = Mode;
  return Leave;
}

TMenuExit GlobalCommand() {
  // The whole layer is snapshot before the Global list runs, and the document is marked modified
  // whether or not an item was chosen.
  SnapshotCurrentLayer();
  GlobalCommands(LayerImages[CurLayer]);
  MarkModified();
  return Leave;
}

// The ROM viewers: a screen taken into the current layer changes the
// document. They work on a copy, so that only a screen taken is snapshot.
using TRomViewer = bool (*)(m_Types::TConsoleImageRec&);

TMenuExit RomViewerCommand(TRomViewer Viewer) {
  m_Types::TConsoleImageRec Taken = LayerImages[CurLayer];
  // Viewer returns true only when a screen was taken. The copy then replaces the layer after the
  // snapshot, so the snapshot holds the earlier picture.
  if (!Viewer(Taken)) return Leave;
  SnapshotCurrentLayer();
  LayerImages[CurLayer] = Taken;
  MarkModified();
  return Leave;
}

TMenuExit GameBoyCommand() { return RomViewerCommand(zGameBoyView::GbTileViewer); }
TMenuExit NesCommand() { return RomViewerCommand(zNesView::NesTileViewer); }

TMenuExit MysticCodesCommand() {
  // The chosen code goes straight to InsertPipeCode, which writes nothing for an empty code.
  InsertPipeCode(zDialogs::SelectPipeCode());
  return Stay;
}

// ---- Options

TMenuExit EditTabCommand() {
  EditTabRuler();
  return Stay;
}

TMenuExit SaveToCursorCommand() {
  // The answer is kept both in GrChar and in zBlock's own flag so the two agree.
  GrChar.SaveToCursor = InfoBox(ibQuestion, "Save to Cursor Position?");
  zBlock::SaveToCursor = GrChar.SaveToCursor;
  return Stay;
}

TMenuExit PgKeysCommand() {
  // Each choice toggles the setting and names the new behaviour.
  Settings.PgKeys = !Settings.PgKeys;
  InfoBox(ibNotice, Settings.PgKeys ? "Page Up/Down will change layers"
                                    : "Page Up/Down returned to normal");
  return Stay;
}

TMenuExit TransCharCommand() {
  const char Ch = zDialogs::SelectChar(Settings.TransChar);
  // A zero character from the picker is taken as Esc and keeps the old one.
  if (Ch != 0) Settings.TransChar = Ch;
  return Stay;
}

TMenuExit TransAttrCommand() {
  Settings.TransAttr = zDialogs::SelectColors(Settings.TransAttr);
  return Stay;
}

TMenuExit GrabTransCommand() {
  // The cell at the loop cursor of the current layer gives the transparent character and
  // attribute.
  GrabTransparency(GrChar.LoopX, GrChar.LoopY, static_cast<uint8_t>(CurLayer));
  return Stay;
}

TMenuExit BlockCursorCommand() {
  SetBlockCursor();
  return Leave;
}

TMenuExit UnderlineCursorCommand() {
  SetUnderlineCursor();
  return Leave;
}

// ---- Help

TMenuExit AboutCommand() {
  ShowAbout();
  return Leave;
}

TMenuExit HelpCommand() {
  ShowHelp();
  return Leave;
}

// ---- The tables

const TBarItem Bar[] = {
    {'M', " File ", 2, 6, "Main Program Functions"},
    {'L', " Layer ", 10, 7, "Layer Functions"},
    {'S', " Screen ", 19, 8, "Screen Functions"},
    {'F', " Fonts ", 29, 7, "Font Functions"},
    {'T', " Tools ", 38, 7, "Various Tools"},
    {'O', " Options ", 47, 9, "Program Options"},
    {'H', " Help ", 58, 6, "Help Screen"},
};

// Item rows start at 3, one below the box top at row 2; the File box (1, 2)-(14, 9) holds rows 3
// to 8.
const TMenuItem FileItems[] = {
    {3, 'N', " New", "Create New File", NewCommand},
    {4, 'O', " Open", "Open ANS/QLX File", OpenCommand},
    {5, 'S', " Save File ", "Save to QLX Format", SaveFileCommand},
    {6, 'E', " Export    ", "Export to Other Formats", ExportCommand},
    {7, 'U', " Sauce     ", "Edit Sauce Data", SauceCommand},
    {8, 'X', " Exit      ", "Exit Quiltrix", ExitCommand},
};

const TMenuItem LayerItems[] = {
    {3, 'A', " Add Layer ", "Add New Layer", AddLayerCommand},
    {4, 'C', " Clear ", "Clear Layer", ClearLayerCommand},
    {5, 'M', " Merge Down  ", "Merge Down Layer", MergeDownCommand},
    {6, 'Y', " Copy To ", "Copy This Layer to Another", CopyLayerCommand},
    {7, 'F', " Flatten Img.", "Merge All Layers Down", FlattenCommand},
    {8, 'T', " Delete Layer", "Delete This Layer", DeleteLayerCommand},
    {9, 'X', " Rename Layer", "Rename layer", RenameLayerCommand},
    {10, 'S', " Save Layer  ", "Save Only This Layer", SaveLayerCommand},
    {11, 'O', " Open Layer  ", "Open File as Layer", OpenLayerCommand},
};

// The row and column tools, at the loop cursor or at (1, 1).
const TMenuItem ScreenItems[] = {
    {3, 'I', " Insert Line ", "Insert New Lines", InsertLineCommand},
    {4, 'D', " Delete Line ", "Delete Line", DeleteLineCommand},
    {5, 'N', " Insert Col. ", "Insert Column", InsertColumnCommand},
    {6, 'E', " Delete Col. ", "Delete Column", DeleteColumnCommand},
    {7, 'L', " Move Left ", "Move Image Left", MoveLeftCommand},
    {8, 'R', " Move Right ", "Move Image Right", MoveRightCommand},
    {9, 'P', " Move Up ", "Move Image Up", MoveUpCommand},
    {10, 'W', " Move Down ", "Move Image Down", MoveDownCommand},
};

// Row 8 is left free for FontsSeparator, which RunPullDown writes there.
const TMenuItem FontsItems[] = {
    {3, 'N', " Normal Font ", "Select Norma Font", NormalFontCommand},
    {4, 'E', " Elite Mode ", "Select Elite Write Mode", EliteModeCommand},
    {5, 'T', " TheDraw Font ", "Write With TDF Font", TheDrawFontCommand},
    {6, 'X', " Fade FX ", "Use FadeFX Write Mode", FadeFxCommand},
    {7, 'S', " Case FX ", "Use CaseFX Write Mode", CaseFxCommand},
    {9, 'G', " TheDraw Font Gal. ", "TheDraw Font Gallery and Other Font Tools",
     FontWorkshopCommand},
    {10, 'D', " Create Empty TDF  ", "Create an Empty TDF File", CreateEmptyTdfCommand},
    {11, 'F', " Edit Fade FX ", "Customize FadeFX Formats", EditFadeFxCommand},
    {12, 'C', " Edit Case FX ", "Customize CaseFX Formats", EditCaseFxCommand},
};

const TMenuItem ToolsItems[] = {
    {3, 'P', " Pick Color ", "Choose Color Dialog", PickColorCommand},
    {4, 'A', " ASCII Table ", "ASCII Table", AsciiTableCommand},
    {5, 'S', " Charset ", "Select CharSet", CharsetCommand},
    {6, 'D', " Draw Mode ", "Select DrawMode (Normal, Line, Color)", DrawModeCommand},
    {7, 'G', " Global ", "Global Functions", GlobalCommand},
    {8, 'E', " GameBoy Exp.", "Import GameBoy Graphics", GameBoyCommand},
    {9, 'N', " NES Export", "Import NES Graphics", NesCommand},
    {10, 'M', " Mystic Codes ", "Insert Mystic BBS Pipe Command", MysticCodesCommand},
};

const TMenuItem OptionsItems[] = {
    {3, 'T', " Edit Tab            ", "Edit TAB Spaces", EditTabCommand},
    {4, 'C', " Save To Cursor ", "Save File up to Cursor Position", SaveToCursorCommand},
    {5, 'P', " PGKeys Change Layers", "Change PGUP/PGDOWN Keys Behavior", PgKeysCommand},
    {6, 'E', " Set Transparent Char", "Select Char for Transparency", TransCharCommand},
    {7, 'N', " Set Transparent Attr", "Select Color for Transparency", TransAttrCommand},
    {8, 'G', " Get Trans Ch. & Attr", "Select Char/Color Under Cursor for Transparency",
     GrabTransCommand},
    {9, 'B', " Block Cursor        ", "Use Block Style Cursor (Windows only)", BlockCursorCommand},
    {10, 'U', " Underl.Cursor       ", "Use Underlying Style Cursor (Windows Only)",
     UnderlineCursorCommand},
};

const TMenuItem HelpItems[] = {
    {3, 'A', " About ", "About Quiltrix", AboutCommand},
    {4, 'H', " Help ", "Key Shortcuts and other...", HelpCommand},
};

// Each row gives the box, the title and its column on the bar, the items' column and label width,
// then the items. The order is mnFile to mnHelp, so PullDownTable[n - 1] is pull-down n.
const TPullDown PullDownTable[PullDownCount] = {
    {1, 2, 14, 9, " File ", 2, 2, 12, FileItems},
    {9, 2, 24, 12, " Layer  ", 10, 10, 14, LayerItems},
    {18, 2, 33, 11, " Screen ", 19, 19, 14, ScreenItems},
    {28, 2, 47, 13, " Fonts ", 29, 29, 18, FontsItems},
    {37, 2, 51, 11, " Tools ", 38, 38, 13, ToolsItems},
    {46, 2, 69, 11, " Options ", 47, 47, 22, OptionsItems},
    {57, 2, 70, 5, " Help ", 58, 58, 12, HelpItems},
};

}  // namespace

const char* const BarText = " File    Layer    Screen    Fonts    Tools    Options    Help";
const std::span<const TBarItem> BarItems = Bar;
const std::span<const TPullDown> PullDowns = PullDownTable;
const char* const FontsSeparator = " ====---------====";

void InsertPipeCode(const std::string& Code) {
  const uint8_t X = GrChar.LoopX;
  const uint8_t Y = GrChar.LoopY;
  // A loop cursor outside the screen's columns writes nothing and leaves the document unmarked.
  if (X < 1 || X > m_Types::ScreenColumns) return;
  // The layer runs on into its hidden rows past column 80; the code stops there.
  const std::string Shown = Code.substr(0, m_Types::ScreenColumns + 1 - X);
  if (Shown.empty()) return;
  // The layer is snapshot before anything is written. The text then goes to the screen for display
  // and to the layer for the document.
  SnapshotCurrentLayer();
  zConsole::WriteXY(X, Y, GrChar.Attr, Shown);
  LayerWriteStr(X, Y, GrChar.Attr, Shown);
  MarkModified();
}

}  // namespace quiltrix
