/*
 * Resets the field settings around each test and runs a widget until the keys run out, by swapping
 * the end-of-input handler for one that throws.
 */
#include "zFieldInput_TestSupport.h"

#include <gtest/gtest.h>

#include "m_Input.h"
#include "zConsole.h"
#include "zFieldInput.h"

FieldScreen::FieldScreen() { zFieldInput::ResetFieldInput(); }

FieldScreen::~FieldScreen() { zFieldInput::ResetFieldInput(); }

namespace {
// Thrown by the reader's end-of-input handler, caught by RunUntilOutOfKeys.
struct TWaiting {};
}  // namespace

void RunUntilOutOfKeys(const std::function<void()>& Widget) {
  zConsole::Keyboard->SetEndOfInputHandler([] { throw TWaiting{}; });
  try {
    Widget();
  } catch (const TWaiting&) {
    return;
  }
  ADD_FAILURE() << "the widget ended before its keys ran out";
}
