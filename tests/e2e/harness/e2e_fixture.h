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
// The source tree, for its scripts.
const char* SourceDir();

class TE2eTest : public testing::Test, public TPtySession {
 protected:
  // Starts the quiltrix binary and waits until it is ready for keys: the
  // start-up splash has gone and the status bar stands on row 25.
  bool Start(TWhere Where = TWhere::current()) {
    const auto StatusBar = [](const TScreen& S) {
      return S.Row(ScreenHeight).find("Ins:") != std::string::npos;
    };
    return StartProgram(QuiltrixBinary(), {}, Where) && WaitUntil(StatusBar, "the status bar", Where);
  }
};

}  // namespace e2e
