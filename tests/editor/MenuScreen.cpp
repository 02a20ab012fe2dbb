/*
 * Sets up and tears down the menu tests' editor state and supplies their helpers. The constructor
 * points Settings.Path at a fresh directory, so undo snapshots land there, before the menu form is
 * made; RunUntilWaiting turns the reader's end of input into an exception that stops a widget at
 * its next wait.
 */
#include "MenuScreen.h"

#include <gtest/gtest.h>

#include "m_Input.h"
#include "quiltrix_layers.h"
#include "quiltrix_menus.h"
#include "quiltrix_startup.h"
#include "quiltrix_state.h"
#include "zCodePage437.h"
#include "zConsole.h"
#include "zFieldInput.h"
#include "zMenuBox.h"
#include "zMenuForm.h"

void MakeMenuForm() {
  quiltrix::MenuForm = std::make_unique<zMenuForm::TMenuForm>();
  quiltrix::SetMenuFormLook(*quiltrix::MenuForm);
}

void FreeMenuForm() {
  quiltrix::EditorBox.reset();
  quiltrix::MenuForm.reset();
}

MenuScreen::MenuScreen() {
  zFieldInput::ResetFieldInput();
  quiltrix::ResetEditorState();
  quiltrix::Settings.Path = UndoDir.Name();
  MakeMenuForm();
}

MenuScreen::~MenuScreen() {
  FreeMenuForm();
  quiltrix::FreeLayers();
  zFieldInput::ResetFieldInput();
}

namespace {
// Thrown by the reader's end-of-input handler, caught by RunUntilWaiting.
struct TWaiting {};
}  // namespace

void RunUntilWaiting(const std::function<void()>& Widget) {
  zConsole::Keyboard->SetEndOfInputHandler([] { throw TWaiting{}; });
  try {
    Widget();
  } catch (const TWaiting&) {
    return;
  }
  ADD_FAILURE() << "the widget ended before its keys ran out";
}

std::string Placed(std::initializer_list<std::pair<int, std::string>> Pieces) {
  std::string Row(80, ' ');
  // X is 1-based and text may run past column 80: Placed({{79, "abc"}}) grows the row to 81
  // characters and the cut keeps "ab".
  for (const auto& [X, Text] : Pieces) Row.replace(static_cast<std::size_t>(X - 1), Text.size(), Text);
  return Row.substr(0, 80);
}

std::string Glyphs(const std::string& Bytes) {
  std::string Text;
  for (char Ch : Bytes) {
    char Utf8[4];
    Text.append(Utf8, zCodePage437::EncodeUtf8(zCodePage437::GlyphOf(static_cast<uint8_t>(Ch)), Utf8));
  }
  return Text;
}
