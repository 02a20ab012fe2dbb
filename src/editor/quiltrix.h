// The editor's main routine.
#pragma once

namespace quiltrix {

// Starts the editor and runs its key loop. It does not return: the program
// ends inside its exit command, or when the input ends.
int EditorMain();

}  // namespace quiltrix
