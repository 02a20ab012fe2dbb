#include "quiltrix.h"

namespace quiltrix {

int EditorMain() { return 0; }

}  // namespace quiltrix
