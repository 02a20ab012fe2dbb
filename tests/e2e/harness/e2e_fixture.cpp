#include "e2e_fixture.h"

namespace e2e {

// The paths come from the build.
const char* QuiltrixBinary() { return QUILTRIX_BINARY; }
const char* SourceDir() { return QUILTRIX_SOURCE_DIR; }
const char* FakeTerminalAppBinary() { return E2E_FAKE_APP; }

}  // namespace e2e
