// The document commands: saving the current layer or the whole document,
// exporting, a new document, opening a document or one screen into the
// current layer, and the recovery file written when the input ends. Every
// failure keeps the document as it was and is told in the " Info " box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "m_Types.h"
#include "zANSI_Sauce.h"
#include "zBlock_Writers.h"

namespace quiltrix {

// The texts of the " Info " box.
inline constexpr const char* ErrorWritingText = "Error Writing File!";
inline constexpr const char* ErrorOpeningText = "Error Opening File!";
inline constexpr const char* TooTallText = "File has more than 250 lines. Not loaded!";
inline constexpr const char* TooManyLayersText = "Only 30 layers: the rest was not loaded!";
inline constexpr const char* UnknownTypeText = "Only ANS and QLX files can be opened!";
// After the number of cells: the notice of a file written with blanks, an
// ANSI or pipe-code file, or a plain-text one.
inline constexpr const char* BlankedCellsText =
    " cells hold characters an ANSI file cannot carry: written as blanks";
inline constexpr const char* BlankedPlainCellsText =
    " cells hold characters a plain-text file cannot carry: written as blanks";

// The most lines of an ANSI picture that are loaded, 10 layers of 25.
constexpr int MostPictureLines = 250;

// The writers' preparation questions, answered with the pickers; start-up
// hands this to zBlock::SetPrepareQuestion.
uint8_t AskPreparation(zBlock::TPreparationList List);

// The writers' notice of cells written as blanks, in the " Info " box;
// start-up hands this to zBlock::SetBlankedNotice.
void TellBlankedCells(uint32_t Cells, zBlock::TColourCodes Codes);

// ---- Saving (quiltrix_files_save.cpp)

// Alt-S and Layer > Save Layer: Image in the format chosen, under a name
// chosen. On success FileName is the path written; Modified stays.
void SaveLayerAs(const m_Types::TConsoleImageRec& Image);

// File > Save File: every layer as a QLX file, offered under FileName with
// the extension ".qlx". True when it was written: FileName is then that
// path and the document is no longer modified.
bool SaveQLX();

// File > Export: all layers as one ANSI file, or the current layer as pipe
// codes or plain text. On success FileName is the path written; Modified
// stays.
void ExportDialog();

// Asks for the preparation, then writes all layers, one under the other,
// as one ANSI file with the document's SAUCE record. An empty Name writes
// nothing and is no failure; False when the file could not be written.
bool ExportLayersAnsi(const std::string& Name);

// The document as a QLX file: every layer's pair, then the SAUCE record
// when the document has one.
std::string DocumentQLX();

// ---- Loading (quiltrix_files_load.cpp)

enum class TLoadResult : uint8_t {
  Loaded,
  LayersLeftOut,  // loaded up to the layer limit; the rest was left out
  NotOpened,      // missing, not readable, or no whole layer in it
  TooTall,        // a picture of more than MostPictureLines lines
};

// The pairs of a QLX file into layers First, First + 1, ..., adding layers
// as they are needed, up to MaxLayers. Unless NotOpened, HasSauce tells
// whether the file ends in a SAUCE record, which Sauce then holds (zeros
// when none). NotOpened changes nothing.
TLoadResult LoadQLX(const std::string& Name, uint8_t First, zANSI::RecSauceInfo& Sauce);

// An ANSI or pipe-code file into the current layer; a picture of 26 to 250
// lines may go, when the user agrees, into layer 1 and appended layers of
// 25 lines named after the file. HasSauce and Sauce as for LoadQLX. A file
// Name + ".tmp" beside it is the user's and stays. NotOpened and TooTall
// change nothing else.
TLoadResult LoadAnsiFile(const std::string& Name, zANSI::RecSauceInfo& Sauce);

// The comment lines of the file's SAUCE record Sauce, from the block before
// it; none when its count is 0, the block does not begin with "COMNT" or
// does not fit the file.
std::vector<std::string> ReadSauceComments(const std::string& Name, const zANSI::RecSauceInfo& Sauce);

// ---- Documents (quiltrix_files_open.cpp, quiltrix_files_new.cpp)

// A modified document is offered for saving ("Save File?"). False when it
// should have been saved and was not: the command must then stop.
bool OfferToSave();

// File > New: one blank layer "Layer #1", no SAUCE record, "untitled.ans".
// False, with nothing changed, when the user wanted to save and the save
// did not happen.
bool NewDocument();

// File > Open and Alt-O. True when a document was loaded (and shown);
// False after Esc, a save that did not happen, or a file that could not
// be loaded, when nothing has changed.
bool OpenDocument();

// Layer > Open Layer: the first screen of a file into the current layer.
// True when it was loaded; the document is then modified.
bool OpenIntoLayer();

// ---- The recovery file (quiltrix_files_recovery.cpp)

// The document as a QLX file named "quiltrix-recovery.qlx" or, when that
// name is taken, "quiltrix-recovery-2.qlx" and so on; never over another
// file. It goes to Settings.Path (the current directory when it is ''), or
// where that takes no file, to $HOME, or else to $TMPDIR (/tmp when it is
// not set). The path written, or '' when none could be.
std::string SaveRecoveryFile();

}  // namespace quiltrix
