// The editor's state: its records and the globals every editor command
// works on. ResetEditorState puts all of it back to the values start-up
// gives before any file is read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "m_Types.h"
#include "quiltrix_charsets.h"
#include "zANSI_Sauce.h"
#include "zBlock_LayerRec.h"

namespace m_Output {
class TOutput;
}
namespace m_Input {
class TInput;
}
namespace zMenuForm {
class TMenuForm;
}

namespace quiltrix {

// Ten strings of ten characters, set k at element k - 1.
using TCharSet = std::array<std::string, CharSetCount>;

// The persistent options, kept in the settings file.
struct TSettings {
  std::string Artist;  // SAUCE defaults: at most 30,
  std::string Group;   // 30
  std::string Title;   // and 40 characters
  bool UseSauce = false;
  uint8_t CharSet = 1;
  std::string Path;      // working directory: undo files, start of the file dialogs
  bool PgKeys = false;   // PgUp and PgDn step through the layers
  char TransChar = ' ';  // a cell holding both is transparent to a merge
  uint8_t TransAttr = 7;
  std::string TabRuler;  // at most 80, upper case; an "X" at position c is a tab stop at column c
};

// The drawing state.
struct TGrChar {
  char Ch = 0;           // last character picked from the ASCII table
  uint8_t Attr = 0;      // attribute for typing and drawing
  uint8_t CharSet = 0;   // F-key character set, 1..10
  TCharSet CharSets;
  uint8_t LoopX = 0;     // cursor at the top of the key loop's pass
  uint8_t LoopY = 0;
  uint8_t Tabs = 0;      // tab width
  bool Insert = false;
  uint8_t SavedX = 0;    // the cursor bookmark
  uint8_t SavedY = 0;
  std::string FadeList;  // FadeFX colours, "|"-separated
  uint8_t FadeNo = 0;
  uint8_t FadeCount = 0;
  uint8_t FadePos = 0;   // 1-based word of FadeList for the next character
  std::string CaseCaps;  // CaseFX colour lists
  std::string CaseLowers;
  std::string CaseNumbers;
  std::string CaseSymbols;
  uint8_t CaseNo = 0;
  std::string FontFile;  // TheDraw font file in use, '' for none
  uint8_t FontIndex = 0; // 1-based font in FontFile
  uint8_t GlyphW = 0;    // columns the last TheDraw glyph advanced
  uint8_t GlyphH = 0;
  bool SaveToCursor = false;
};

// The undo snapshot counters, starting as at start-up: at the limit, so the
// first edit takes a snapshot.
struct TUndo {
  uint8_t Slot = 1;     // number of the next undo file
  uint8_t Weight = 20;  // edit weight the last snapshot covers; at Limit the next edit takes one
  uint8_t Limit = 20;   // weight that triggers a snapshot, and the slot that wraps to 1
};

// The most layers a document holds.
constexpr int MaxLayers = 30;
// Columns of the tab ruler.
constexpr std::size_t TabRulerLength = 80;

// Draw modes.
constexpr uint8_t dmNormal = 1;
constexpr uint8_t dmColor = 2;
constexpr uint8_t dmLine = 3;
constexpr uint8_t dmElite = 5;
constexpr uint8_t dmTheDrawFont = 6;

// Colour effects of typing.
constexpr uint8_t fxNone = 0;
constexpr uint8_t fxFade = 10;
constexpr uint8_t fxCase = 11;

// The terminal writer and the key reader, made at start-up and handed to
// the console layer, and the menu form. ResetEditorState leaves them alone.
extern std::unique_ptr<m_Output::TOutput> Screen;
extern std::unique_ptr<m_Input::TInput> Keyboard;
// The one form of the menu bar and every pull-down.
extern std::unique_ptr<zMenuForm::TMenuForm> MenuForm;

// The layer store: element k is layer k, 1..LayerCount; element 0 is a
// spare that no edit touches. All three always hold LayerCount + 1 elements.
extern std::vector<m_Types::TConsoleImageRec> LayerImages;
extern std::vector<zBlock::TLayerRec> LayerRecs;
// The identity of each layer, given when it is made and kept while layers
// around it come and go; never reused during a run.
extern std::vector<uint32_t> LayerSerials;
// The screen as some dialogs save it while they are open.
extern m_Types::TConsoleImageRec ScratchImage;

extern int8_t CurLayer;      // layer being edited, 1..LayerCount
extern uint8_t LayerCount;   // 1..MaxLayers
extern bool Modified;        // changes not yet saved
extern std::string FileName;
extern bool RedrawAfterMenu;
extern uint8_t WriteFx;      // fxNone, fxFade or fxCase
extern bool ShowStatusBar;
extern bool ShowRuler;
extern bool HasSauce;        // a SAUCE record belongs to the document
extern uint8_t LastTabCol;
extern TSettings Settings;
extern TUndo UndoRing;
extern uint8_t OpenMenu;     // 0 the bar, 1 File .. 7 Help
extern char MenuKey;
extern TGrChar GrChar;
extern uint8_t DrawMode;
extern char LastKey;
extern zANSI::RecSauceInfo SauceRec;         // the document's SAUCE record
extern std::vector<std::string> SauceComments;  // its comment lines, at most 64 characters each
extern std::string StartDir;
extern uint8_t LineDir;      // last one-cell move: 0 none, 1 Left, 2 Right, 3 Down, 4 Up
extern std::string FontDir;

// The options a missing settings file gives; Path is ''.
TSettings DefaultSettings();

// Every global above back to its start-up value, before the settings file
// is read (so GrChar.CharSet is 1 and Settings holds DefaultSettings), with
// StartDir, FontDir and Settings.Path empty, and the layer store holding the
// one blank layer "Layer #1".
void ResetEditorState();

// Modified := True.
void MarkModified();

}  // namespace quiltrix
