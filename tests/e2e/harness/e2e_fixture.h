// The fixture of the end-to-end tests: each test gets its own session, so
// Start(), Type("..."), Key(F1), Screen().Row(1) and WaitFor("text") read
// as plain calls.
#pragma once

#include <gtest/gtest.h>

#include "e2e_session.h"

namespace e2e {

// The programs under test, as built with the tests.
const char* QuiltrixBinary();
const char* FakeTerminalAppBinary();

class TE2eTest : public testing::Test, public TPtySession {
 protected:
  // Starts the quiltrix binary.
  bool Start(TWhere Where = TWhere::current()) {
    return StartProgram(QuiltrixBinary(), {}, Where);
  }
};

}  // namespace e2e
