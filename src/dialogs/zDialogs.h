// The editor's small standard dialogs: the message box (" Info "), the
// one-line input box, the save and open file browsers, the list pickers,
// the colour and character pickers and the layer-title form. Each call
// builds its boxes, runs its own keys and frees everything before it
// returns; nothing is kept between calls.
#pragma once

#include <cstdint>
#include <string>

namespace zDialogs {

// ---- Message and input boxes

// InfoBox modes.
constexpr uint8_t ibNotice = 0;    // the text and an " OK " button
constexpr uint8_t ibQuestion = 1;  // the text, " YES " and " NO "
constexpr uint8_t ibDrawOnly = 2;  // the text; the box stays on the screen

// The longest text an InfoBox shows and the widest InputBox field: what
// fits the 80-column screen with the frame and a blank on each side.
constexpr uint8_t MaxBoxText = 76;

// Text in a box titled Title, by Mode: waits for a key (notice), asks
// YES/NO (question), or only draws (2 leaves the box on the screen, any
// higher mode closes it at once). A question is answered by Enter on the
// highlighted button, "Y" or "N", never by Esc. True, except for a question
// answered NO. A longer Text is cut to MaxBoxText characters; control bytes
// show as ShownForControl.
bool InfoBox(uint8_t Mode, const std::string& Text, const std::string& Title = " Info ");
// The question of InfoBox, starting on NO: for a YES that destroys a file
// or a layer, so that Enter alone keeps it. "Y" still answers YES at once.
bool InfoBoxNo(const std::string& Text, const std::string& Title = " Info ");

// One line of text, at most MaxLen characters, typed in a field Width
// columns wide (at most MaxBoxText) under Prompt, in a box titled Title.
// Returns the text of the field whatever key ended it; Default shows its
// control bytes as ShownForControl and comes back whole when it was left
// as it was. The box stays on the screen until the caller repaints.
std::string InputBox(const std::string& Title, const std::string& Prompt, uint8_t Width,
                     uint8_t MaxLen, const std::string& Default);

// S with its pipe codes interpreted, centred on Row by its visible length.
void WriteCentered(const std::string& S, uint8_t Row);

// The name of a draw mode (1, 2, 3, 5, 6, and a write mode plus an effect:
// 11, 12, 15); '' for any other value.
std::string DrawModeName(uint8_t Mode);

// Name with every byte below 32 shown as ShownForControl, so a name from
// the file system or a typed one can neither move the cursor nor hide
// itself when it is shown.
constexpr char ShownForControl = '?';
std::string ShowableName(const std::string& Name);
// A name from the file system shown the same way, its characters first
// taken to code page text (zConsole::FileNameToText).
std::string ShowableFileName(const std::string& Name);

// ---- File browsers

// The full path of the file to write, or '' when the user leaves with Esc.
// A name typed as an absolute path is taken as it stands; a name that names
// a directory is entered, never returned. A typed name without an extension
// gets the extension of a Mask "*.ext" first. An existing file is only taken
// after "File Exists. Overwrite?", asked in a box titled QuestionTitle and
// starting on NO, is answered YES. The current directory is the same
// afterwards.
std::string BrowseSaveFile(const std::string& Title, const std::string& DefaultName,
                           const std::string& StartDir, const std::string& Mask,
                           const std::string& QuestionTitle = " Info ");
// The full path of the file chosen, or '' on Esc. The mask can be edited
// on the bottom line; a mask typed with a directory part ("sub/*.ans", or
// an absolute one) enters that directory, relative to the path shown, and
// keeps the rest as the mask. The current directory is the same afterwards.
std::string BrowseOpenFile(const std::string& Title, const std::string& StartDir,
                           const std::string& Mask);

// ---- List pickers: the 1-based number of the line chosen

// 0 on Esc: 1 ANSI, 2 Mystic, 3 Text Only.
uint8_t SelectSaveFormat();
// 0 on Esc: 1 ANSI, 2 Text Only, 3 Quiltrix.
uint8_t SelectLoadFormat();
// 0 on Esc: 1 None, 2 Clear Screen, 3 Home.
uint8_t SelectPreparation();
// 0 on Esc: 1 Clear Screen, 2 No Pause, 3 Clear & No Pause, 4 Home, 5 None.
uint8_t SelectPipePreparation();
// 0 on Esc: 1 Outline, 2 Block, 3 Color.
uint8_t SelectFontType();

// Esc gives this from the draw-mode and character-set pickers.
constexpr uint8_t PickerCancelled = 255;

// Starts on Current (the first line when it is none of them); 1 Normal,
// 2 Color, 3 Line, or PickerCancelled on Esc.
uint8_t SelectDrawMode(uint8_t Current);
// The ten F-key character sets, starting on Current (the first when it is
// none of them); 1-10, or PickerCancelled on Esc. The cursor is put back.
uint8_t SelectCharset(uint8_t Current);

// ---- Colour and character pickers (the cursor is put back)

// The attribute chosen, or Attr itself on Esc. A chosen attribute never has
// the blink bit. When Cancelled is given it tells whether Esc ended it.
uint8_t SelectColors(uint8_t Attr, bool* Cancelled = nullptr);
// The character chosen of all 256, or #0 on Esc. Choosing #0 gives #0 as
// well: Cancelled, when given, tells the two apart.
char SelectChar(char Start, bool* Cancelled = nullptr);
// One of the 94 font characters "!" .. "~", or #0 on Esc. A Start outside
// them starts on "!".
char SelectTdfChar(char Start);

// Edits Title in a one-item form; when it was edited, "Save changes?" is
// asked and NO puts the old title back.
void EditLayerAttributes(std::string& Title);

}  // namespace zDialogs
