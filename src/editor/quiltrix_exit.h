// Leaving the editor.
#pragma once

namespace quiltrix {

// Asks "Are you sure?" (No preselected); on Yes a modified document is
// offered for saving ("Save File?"), then it clears the screen, writes the
// settings back, deletes the undo files, restores the terminal and ends the
// program with exit code 0. On No, or when the save offered was cancelled
// or failed, the picture is shown again and it returns.
void ExitProgram();

}  // namespace quiltrix
