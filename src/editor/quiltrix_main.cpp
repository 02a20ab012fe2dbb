/*
 * Starts the editor, then hands control to the key loop.
 */
#include "quiltrix.h"
#include "quiltrix_keyloop.h"
#include "quiltrix_startup.h"

namespace quiltrix {

int EditorMain() {
  StartEditor();
  KeyLoop();
}

}  // namespace quiltrix
