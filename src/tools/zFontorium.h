// The Fontorium: a full-screen workshop for TheDraw font files. It shows
// one font of a file at a time with a lettered sample text; the user steps
// through the fonts, renames, respaces and retypes them, exports one, merges
// the fonts of another file, recolours the preview and saves it as ANSI.
// Enter hands the file and the font shown back to the caller.
#pragma once

#include <cstdint>
#include <string>

#include "m_Types.h"

namespace zFontorium {

// ---- Kept from one visit to the next

extern uint8_t TextX;       // column where the sample text starts
extern uint8_t TextY;       // row where the sample text starts
extern int16_t BlockColor;  // attribute of block lettering, 1..15
extern uint8_t PromptAttr;  // the status line, the prompt row and its labels
extern uint8_t HintAttr;    // before the end-of-row clear; the row cleared for Merge
extern uint8_t HelpLeft;    // column of the help screen's lines

// Where the open browsers start; the caller sets it before each visit.
extern std::string FontoriumDir;

// ---- Set up on every visit

extern std::string WorkFile;    // the font file worked on
extern int16_t WorkIndex;       // the font shown, 1-based
extern std::string SampleText;  // the lettered text
extern bool KeepScreen;         // skip clearing and lettering once
extern bool LeaveWorkshop;
extern std::string SaveDir;  // where the save browsers start
extern m_Types::TConsoleImageRec WorkImage;
extern bool UsedColors[16];

// Every value above back to its start-up value, for tests.
void ResetFontoriumState();

// Runs the workshop on the caller's font: FontFile and FontIndex name the
// font the caller letters with ('' and 0 for none). On Enter: True, with
// FontFile and FontIndex the file and font shown, which stay loaded and
// selected. On Esc, or when no file was chosen: False, FontFile and
// FontIndex as they were, and the caller's font loaded and selected again
// (the font state as it was when FontFile is '' or can no longer be
// loaded). Either way zTDF::LastGlyphSize is as it was at entry. The screen
// is left cleared in attribute 7.
bool FontoriumMain(std::string& FontFile, uint8_t& FontIndex);

// Rows 2-21, columns 1-79 of Image as ANSI text in FileName, replacing a
// file of that name in one step. False when it cannot be written (a file
// of that name is then as it was); an empty FileName writes nothing.
bool SaveWorkArea(const std::string& FileName, const m_Types::TConsoleImageRec& Image);

// The help screen; waits for a key.
void ShowFontoriumHelp();

// The 16 flags of the foreground colours in use cleared.
void ClearUsedColors();
// Flags the foreground colour of every cell of rows 2-21 of the screen and
// lists the colours flagged, in increasing order, each as " |NN" + two
// full blocks + "|15|16" + the colour's number.
std::string UsedColorLegend();
// Every cell of rows 2-21 whose attribute is Old gets New.
void ReplaceWorkAttr(uint8_t Old, uint8_t New);
// Every cell of rows 2-21 gets Attr.
void SetWorkAttr(uint8_t Attr);
// A frame in the dialog look with those corners, left on the screen.
void FontoriumBox(uint8_t X1, uint8_t Y1, uint8_t X2, uint8_t Y2);
// A cleared screen with 79 characters chr(176) in attribute 7 on each row.
void FillBackdrop();

// ---- The workshop's own dialogs, over the editor's ones

// The message box of the editor with the box title given.
bool FontoriumInfoBox(uint8_t Mode, const std::string& Title, const std::string& Text);
// The editor's open-file browser.
std::string FontoriumOpenFile(const std::string& Title, const std::string& StartDir,
                              const std::string& Mask);
// The editor's save-file browser, asking before it overwrites a file in a
// box titled " Error ".
std::string FontoriumSaveFile(const std::string& Title, const std::string& DefaultName,
                              const std::string& StartDir, const std::string& Mask);
// The font-type list: 1 Outline, 2 Block, 3 Color, 0 on Esc.
uint8_t FontoriumFontType();
// The SGR text of a colour code of a cell in attribute Attr.
std::string ColorToSgr(uint8_t Color, uint8_t Attr);

// ---- Font names, which are bytes from a file

// Name up to its first zero byte, with every byte below 32 shown as a
// stand-in, as the status line and the rename prompt show it.
std::string ShownName(const std::string& Name);
// A file name made of a font name: cut at the first zero byte, trailing
// blanks trimmed, "/" and bytes below 32 as "_", "font" when nothing is
// left; in the file system's form (zConsole::TextToFileName).
std::string NameForFile(const std::string& Name);

}  // namespace zFontorium
