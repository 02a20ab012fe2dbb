// The editor's main routine.
#pragma once

namespace quiltrix {

// Runs the editor from start-up to exit and returns the process exit code.
int EditorMain();

}  // namespace quiltrix
