/*
 * Defines the globals declared in the editor's state header and the two functions that change them
 * wholesale. ResetEditorState rebuilds the layer store through InitLayers and then sets every
 * other global to its start-up value, leaving the terminal writer, key reader and menu form
 * untouched.
 */
#include "quiltrix_state.h"

#include "m_Input.h"
#include "m_Output.h"
#include "quiltrix_layers.h"
#include "quiltrix_settings.h"
#include "quiltrix_undo.h"
#include "zMenuForm.h"

namespace quiltrix {

std::unique_ptr<m_Output::TOutput> Screen;
std::unique_ptr<m_Input::TInput> Keyboard;
std::unique_ptr<zMenuForm::TMenuForm> MenuForm;

std::vector<m_Types::TConsoleImageRec> LayerImages;
std::vector<zBlock::TLayerRec> LayerRecs;
std::vector<uint32_t> LayerSerials;
m_Types::TConsoleImageRec ScratchImage;

int8_t CurLayer;
uint8_t LayerCount;
bool Modified;
std::string FileName;
bool RedrawAfterMenu;
uint8_t WriteFx;
bool ShowStatusBar;
bool ShowRuler;
bool HasSauce;
uint8_t LastTabCol;
TSettings Settings;
TUndo UndoRing;
uint8_t OpenMenu;
char MenuKey;
TGrChar GrChar;
uint8_t DrawMode;
char LastKey;
zANSI::RecSauceInfo SauceRec;
std::vector<std::string> SauceComments;
std::string StartDir;
uint8_t LineDir;
std::string FontDir;

TSettings DefaultSettings() {
  TSettings Defaults;
  while (Defaults.TabRuler.size() < TabRulerLength) Defaults.TabRuler += "---X";
  return Defaults;
}

void ResetEditorState() {
  InitLayers();
  ScratchImage = m_Types::TConsoleImageRec{};
  Modified = false;
  FileName = "untitled.ans";
  RedrawAfterMenu = true;
  WriteFx = fxNone;
  ShowStatusBar = true;
  ShowRuler = false;
  HasSauce = false;
  LastTabCol = 1;
  Settings = DefaultSettings();
  // Forgets any earlier failed read, so the next SaveSettings may write again.
  ResetSettingsFile();
  UndoRing = TUndo{};
  ClearUndoMemory();
  OpenMenu = 0;
  MenuKey = 0;
  GrChar = TGrChar{};
  GrChar.Ch = ' ';
  GrChar.Attr = 7;
  // The same width that LoadSettings uses when the file has no "Tabs" key.
  GrChar.Tabs = 2;
  // Matches InitCharSet; LoadSettings may replace it later.
  GrChar.CharSet = 1;
  DrawMode = dmNormal;
  LastKey = 0;
  SauceRec = zANSI::RecSauceInfo{};
  SauceComments.clear();
  StartDir.clear();
  LineDir = 0;
  FontDir.clear();
}

void MarkModified() { Modified = true; }

}  // namespace quiltrix
