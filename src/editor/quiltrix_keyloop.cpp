#include "quiltrix_keyloop.h"

#include <cstdint>

#include "quiltrix_charsets.h"
#include "quiltrix_cursor.h"
#include "quiltrix_exit.h"
#include "quiltrix_files.h"
#include "quiltrix_fontworkshop.h"
#include "quiltrix_glyphs.h"
#include "quiltrix_help.h"
#include "quiltrix_layerpick.h"
#include "quiltrix_layers.h"
#include "quiltrix_linetools.h"
#include "quiltrix_linetools_global.h"
#include "quiltrix_linetools_line.h"
#include "quiltrix_menus.h"
#include "quiltrix_state.h"
#include "quiltrix_statusbar.h"
#include "quiltrix_typing.h"
#include "quiltrix_undo.h"
#include "zBlock_Mode.h"
#include "zBlock_State.h"
#include "zConsole.h"
#include "zDialogs.h"
#include "zFieldInput.h"
#include "zStrings.h"

namespace quiltrix {

using namespace zConsole;
using zStrings::LongToStr;
using zStrings::StrToLong;

namespace {

// The undo key.
constexpr unsigned char CtrlZ = 26;

// Undo weight of an F-key character.
constexpr uint8_t FKeyWeight = 2;
// Undo weight of a command that may change the whole layer.
constexpr uint8_t CommandWeight = 20;

// A wait in select(2) that outlasts any session; it ends early for a key or
// for the end of input.
constexpr int32_t IdleWaitMs = INT32_MAX;

void Tick(uint8_t Weight) { UndoTick(Weight, LayerImages[CurLayer]); }

// Backspace and the cursor moves that recolour or draw a line change the
// layer with no weight of their own: they take only the snapshot that is
// due before an edit, so the cadence of the weighted edits stays.
void CoverEdit() { Tick(0); }

void ShowCurrentLayer() { ShowImage(LayerImages[CurLayer]); }

// ---- Plain keys

void BackspaceKey() {
  if (DrawMode == dmTheDrawFont) {
    FontBackspace();
    return;
  }
  CoverEdit();
  Backspace();
  MarkModified();
}

// Every cursor move draws in Line mode and recolours in Colour mode; Home
// and End recolour in Colour mode only.
void DrawingMove(void (*Move)()) {
  if (DrawMode == dmColor || DrawMode == dmLine) CoverEdit();
  Move();
}

void RecolouringMove(void (*Move)()) {
  if (DrawMode == dmColor) CoverEdit();
  Move();
}

void LeftKey() { DrawingMove(CursorLeft); }
void RightKey() { DrawingMove(CursorRight); }
void UpKey() { DrawingMove(CursorUp); }
void DownKey() { DrawingMove(CursorDown); }
void EnterKey() { DrawingMove(CursorEnter); }
void HomeKey() { RecolouringMove(CursorHome); }
void EndKey() { RecolouringMove(CursorEnd); }

void TypeKey() {
  if (TypeChar()) MarkModified();
}

// ---- Extended keys

void AltQ() { GrChar.Attr = NextForeground(GrChar.Attr); }
void AltW() { GrChar.Attr = NextBackground(GrChar.Attr); }
void AltI() { GrChar.Attr = SwapAttrHalves(GrChar.Attr); }
// Off, the crosshair goes at once: the layer is painted over it.
void AltR() {
  ShowRuler = !ShowRuler;
  if (!ShowRuler) ShowCurrentLayer();
}

void AltZ() {
  ShowStatusBar = !ShowStatusBar;
  if (!ShowStatusBar) RedrawBottomRow();
}

void AltE() {
  CurLayer = static_cast<int8_t>(SelectLayer());
  ShowCurrentLayer();
}

void AltP() { GrabTransparency(WhereX(), WhereY(), static_cast<uint8_t>(CurLayer)); }

void AltA() {
  GrChar.Attr = zDialogs::SelectColors(GrChar.Attr);
  SetTextAttr(GrChar.Attr);
}

void AltD() {
  const uint8_t Mode = zDialogs::SelectDrawMode(DrawMode);
  if (Mode != zDialogs::PickerCancelled) DrawMode = Mode;
}

void AltC() {
  const uint8_t Set = zDialogs::SelectCharset(GrChar.CharSet);
  if (Set != zDialogs::PickerCancelled) GrChar.CharSet = Set;
}

void AltH() {
  SaveCursor();
  ShowHelp();
  RestoreScreen(LayerImages[CurLayer]);
  RestoreCursor();
}

// The workshop takes the whole screen: the layer comes back with its cursor
// and attribute.
void AltF() {
  RunFontWorkshop();
  RestoreScreen(LayerImages[CurLayer]);
}

// The colour of the picture under the cursor, not what the status bar or
// the ruler show there.
void AltU() { GrChar.Attr = LayerCellAt(WhereX(), WhereY()).Attr; }

void PgUp() {
  if (!Settings.PgKeys) {
    CursorTop();
    return;
  }
  CurLayer = CurLayer >= LayerCount ? 1 : CurLayer + 1;
  SetTextAttr(7);
  ShowCurrentLayer();
}

void PgDn() {
  if (!Settings.PgKeys) {
    CursorBottom();
    return;
  }
  CurLayer = CurLayer <= 1 ? LayerCount : CurLayer - 1;
  SetTextAttr(7);
  ShowCurrentLayer();
}

// Alt-J: a layer chosen by its number in a field on row 25, and shown
// from the top of the screen. Any other answer leaves the layer and the
// cursor as they were; the prompt stays until row 25 is drawn again.
void GoToLayer() {
  constexpr uint8_t PromptRow = m_Types::ShownLines;
  const uint8_t X = WhereX();
  const uint8_t Y = WhereY();
  GotoXY(1, PromptRow);
  ClearEOL();
  WriteXY(1, PromptRow, 7, "Select Layer 1 to " + LongToStr(MaxLayers));
  const int32_t N = StrToLong(zFieldInput::InputField(22, PromptRow, 2, 2, zFieldInput::emText, LongToStr(CurLayer)));
  if (N < 1 || N > LayerCount) {
    GotoXY(X, Y);
    return;
  }
  CurLayer = static_cast<int8_t>(N);
  SetTextAttr(7);
  ClearScreen();
  ShowCurrentLayer();
}

// Alt-B: block mode on the current layer; a command run there marks the
// document and shows the layer.
void AltB() {
  Tick(CommandWeight);
  zBlock::BlockFontFile = GrChar.FontFile;
  if (zBlock::BlockMode(LayerImages[CurLayer], GrChar.Attr, GrChar.CharSet)) {
    MarkModified();
    ShowCurrentLayer();
  }
}

// Alt-T and Alt-G mark the document also when their list is left with Esc.
void AltT() {
  Tick(CommandWeight);
  LineTools();
  MarkModified();
}

void AltG() {
  Tick(CommandWeight);
  GlobalCommands(LayerImages[CurLayer]);
  MarkModified();
  ShowCurrentLayer();
}

// Alt-K, Alt-L, Alt-N, Alt-M: a row or column of the current layer
// inserted or deleted at the cursor.
void RowColumnKey(void (*Tool)(m_Types::TConsoleImageRec&)) {
  Tick(CommandWeight);
  Tool(LayerImages[CurLayer]);
  ShowCurrentLayer();
  MarkModified();
}

void AltK() { RowColumnKey(DeleteColumn); }
void AltL() { RowColumnKey(InsertColumn); }
void AltN() { RowColumnKey(InsertLine); }
void AltM() { RowColumnKey(DeleteLine); }

void AltO() {
  Tick(CommandWeight);
  OpenDocument();
}

void AltS() { SaveLayerAs(LayerImages[CurLayer]); }

// F1..F10: character Key - F1 + 1 of the current set.
void FunctionKey(uint8_t Scan) {
  Tick(FKeyWeight);
  const char Ch = CharSetChar(GrChar.CharSet, Scan - scF1 + 1);
  DrawCell(WhereX(), WhereY(), GrChar.Attr, Ch);
  CursorRight();
  MarkModified();
}

struct TKeyBinding {
  uint8_t Scan;
  void (*Command)();
};

const TKeyBinding ExtendedKeys[] = {
    {scAltQ, AltQ},
    {scAltW, AltW},
    {scAltE, AltE},
    {scAltR, AltR},
    {scAltT, AltT},
    {scAltU, AltU},
    {scAltI, AltI},
    {scAltO, AltO},
    {scAltP, AltP},
    {scLeftBracket, Undo},
    {scAltA, AltA},
    {scAltS, AltS},
    {scAltD, AltD},
    {scAltF, AltF},
    {scAltG, AltG},
    {scAltH, AltH},
    {scAltJ, GoToLayer},
    {scAltK, AltK},
    {scAltL, AltL},
    {scAltZ, AltZ},
    {scAltX, ExitProgram},
    {scAltC, AltC},
    {scAltB, AltB},
    {scAltN, AltN},
    {scAltM, AltM},
    {scHome, HomeKey},
    {scUp, UpKey},
    {scPgUp, PgUp},
    {scLeft, LeftKey},
    {scRight, RightKey},
    {scEnd, EndKey},
    {scDown, DownKey},
    {scPgDn, PgDn},
    {scIns, ToggleInsert},
};

}  // namespace

uint8_t NextForeground(uint8_t Attr) { return static_cast<uint8_t>((Attr & 0xF0) | ((Attr + 1) & 0x0F)); }

uint8_t NextBackground(uint8_t Attr) {
  int Background = (Attr >> 4) + 1;
  if (Background > 7) Background = 0;
  return static_cast<uint8_t>(Background * 16 + (Attr & 0x0F));
}

uint8_t SwapAttrHalves(uint8_t Attr) { return static_cast<uint8_t>((Attr % 16) * 16 + Attr / 16); }

void DispatchPlainKey(char Key) {
  const unsigned char K = static_cast<unsigned char>(Key);
  if (K == 8) {
    BackspaceKey();
  } else if (K == 9) {
    CursorTab();
  } else if (K == 13) {
    EnterKey();
  } else if (K == CtrlZ) {
    Undo();
  } else if (K == 27) {
    MenuSystem();
  } else if (K >= 32 && K <= 126) {
    TypeKey();
  }
  // Every other key does nothing.
}

void DispatchExtendedKey(uint8_t Scan) {
  if (Scan >= scF1 && Scan <= scF10) {
    FunctionKey(Scan);
    return;
  }
  for (const TKeyBinding& Binding : ExtendedKeys) {
    if (Binding.Scan != Scan) continue;
    Binding.Command();
    return;
  }
}

void KeyLoopPass() {
  GrChar.LoopX = WhereX();
  GrChar.LoopY = WhereY();
  while (!WaitForKey(IdleWaitMs)) {
  }
  LastKey = ReadKey();
  if (LastKey == 0) {
    DispatchExtendedKey(static_cast<uint8_t>(ReadKey()));
    if (ShowRuler) DrawRuler();
  } else {
    DispatchPlainKey(LastKey);
  }
  if (ShowStatusBar) DrawStatusBar();
}

void KeyLoop() {
  for (;;) KeyLoopPass();
}

}  // namespace quiltrix
