// Leaving the editor.
#pragma once

namespace quiltrix {

// Asks "Are you sure?" (No preselected); on Yes clears the screen, writes the
// settings back, deletes the undo files, restores the terminal and ends the
// program with exit code 0. On No the screen is put back and it returns.
void ExitProgram();

}  // namespace quiltrix
