// Block mode: a rectangle of the layer selected with the cursor keys, and
// one command applied to it on a working copy that goes back into the
// layer when block mode ends.
#pragma once

#include <cstdint>
#include <string>

#include "m_Types.h"
#include "zBlock_State.h"

namespace zBlock {

// Selects from the cursor cell and runs one command on Image, the current
// layer, drawing in Attr with the frame characters of set CharSetNo. True
// when a command was started (even one cancelled inside it), False when
// the user left with Esc. The result is painted on the screen, the cursor
// left at the moving corner.
bool BlockMode(m_Types::TConsoleImageRec& Image, uint8_t Attr, uint8_t CharSetNo);

// The first and last steps of BlockMode: Work := Image and the selection on
// the cursor cell; then Block := (0, 0, 0, 0) and Work painted with the
// cursor kept where it was.
void EnterBlockMode(const m_Types::TConsoleImageRec& Image, m_Types::TConsoleImageRec& Work);
void LeaveBlockMode(const m_Types::TConsoleImageRec& Work);

// Paints Image with Block highlighted (see BlockPreview; Pasting takes the
// block's characters from Source) and Prompt on row 25; the cursor stays.
void ShowBlockPreview(const m_Types::TConsoleImageRec& Image, const std::string& Prompt,
                      bool Pasting, bool Under);
void ShowBlockPreview(const m_Types::TConsoleImageRec& Image,
                      const m_Types::TConsoleImageRec& Source, const std::string& Prompt,
                      bool Pasting, bool Under);

// The cursor one cell left, right, up or down, or to column 1, column 80,
// row 1 or row 25, never off the 80 x 25 screen; the moving corner follows.
void BlockCursorLeft();
void BlockCursorRight();
void BlockCursorUp();
void BlockCursorDown();
void BlockCursorHome();
void BlockCursorEnd();
void BlockCursorTop();
void BlockCursorBottom();

// BoxCharSet := the ten characters of set CharSetNo (1-10); any other
// number leaves it as it is.
void LoadBoxCharset(uint8_t CharSetNo);

// The " Fill Mode " list: 0 on Esc, else the fill mode chosen (fmAttribute
// .. fmCharAndAttr).
uint8_t SelectFillMode();

// Asks for the fill mode, and for the character of the modes that write
// one, then fills Block in BlockAttr. Esc in either picker changes nothing.
void BlockFill(m_Types::TConsoleImageRec& Image);

// The prompts of the selection and of the line command.
extern const std::string BlockPrompt;
extern const std::string LinePrompt;

}  // namespace zBlock
