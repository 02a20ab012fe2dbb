/*
 * Builds the editor's global writer and key reader for one test and tears them down, so each test
 * starts from the start-up state. The constructor resets editor and field state, opens /dev/null
 * as the writer's output and a pipe as the reader's input, and hands both objects to zConsole; the
 * destructor undoes this, console first. Keys writes bytes into the pipe and runs key-loop passes
 * while a key waits; the cell and text readers go through zConsole for the screen and through
 * LayerImages for the layers.
 */
#include "EditorRig.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "m_Input.h"
#include "m_Output.h"
#include "quiltrix_keyloop.h"
#include "quiltrix_layers.h"
#include "quiltrix_state.h"
#include "zConsole.h"
#include "zFieldInput.h"

using m_Types::CellAt;
using m_Types::TCharInfo;

EditorRig::EditorRig() {
  alarm(60);  // a dialog that waits for more keys dies of SIGALRM instead
  quiltrix::ResetEditorState();
  zFieldInput::ResetFieldInput();
  NullFd = open("/dev/null", O_WRONLY);
  EXPECT_GE(NullFd, 0);
  EXPECT_EQ(pipe(KeyPipe), 0);
  quiltrix::Screen = std::make_unique<m_Output::TOutput>(false, NullFd,
                                                         zCodePage437::TEncodingMode::CodePage437);
  quiltrix::Keyboard = std::make_unique<m_Input::TInput>(KeyPipe[0],
                                                         zCodePage437::TEncodingMode::CodePage437);
  zConsole::InitConsole(quiltrix::Screen.get(), quiltrix::Keyboard.get());
  // Reaching the end of the key input marks the test failed instead of letting it go on quietly.
  quiltrix::Keyboard->SetEndOfInputHandler([] { ADD_FAILURE() << "the key input ended"; });
}

EditorRig::~EditorRig() {
  // zConsole was given raw pointers to both objects, so it is reset before they are freed.
  zConsole::ResetConsole();
  quiltrix::Keyboard.reset();
  quiltrix::Screen.reset();
  quiltrix::FreeLayers();
  for (int Fd : {NullFd, KeyPipe[0], KeyPipe[1]})
    if (Fd >= 0) close(Fd);
  // Cancels the 60-second alarm so that it cannot fire during a later test.
  alarm(0);
}

void EditorRig::Keys(const std::string& Bytes) {
  ASSERT_EQ(write(KeyPipe[1], Bytes.data(), Bytes.size()), static_cast<ssize_t>(Bytes.size()));
  // The pipe stays open, so running out of keys ends the passes, not the input.
  while (zConsole::KeyPressed()) quiltrix::KeyLoopPass();
}

TCharInfo EditorRig::ScreenCell(int X, int Y) {
  return TCharInfo{zConsole::GetAttrAt(static_cast<uint8_t>(X), static_cast<uint8_t>(Y)),
                   zConsole::GetCharAt(static_cast<uint8_t>(X), static_cast<uint8_t>(Y))};
}

TCharInfo EditorRig::LayerCell(int X, int Y, int Layer) {
  // Layer 0 stands for the current layer: LayerCell(3, 4) reads LayerImages[CurLayer].
  return CellAt(quiltrix::LayerImages[Layer == 0 ? quiltrix::CurLayer : Layer].Data, X, Y);
}

std::string EditorRig::ScreenText(int X, int Y, int Len) {
  std::string Text;
  for (int I = 0; I < Len; ++I) Text += ScreenCell(X + I, Y).Ch;
  return Text;
}

std::string EditorRig::LayerText(int X, int Y, int Len) {
  std::string Text;
  for (int I = 0; I < Len; ++I) Text += LayerCell(X + I, Y).Ch;
  return Text;
}

std::string EditorRig::Cursor() {
  return "(" + std::to_string(zConsole::WhereX()) + ", " + std::to_string(zConsole::WhereY()) + ")";
}

void EditorRig::GoTo(int X, int Y) { zConsole::GotoXY(static_cast<uint8_t>(X), static_cast<uint8_t>(Y)); }

namespace keys {

std::string F(int N) {
  static const char* const Bytes[] = {"\x1BOP",   "\x1BOQ",   "\x1BOR",   "\x1BOS",   "\x1B[15~",
                                      "\x1B[17~", "\x1B[18~", "\x1B[19~", "\x1B[20~", "\x1B[21~"};
  // N runs from 1 to 10; F(1) is Bytes[0].
  return Bytes[N - 1];
}

std::string Alt(char C) { return std::string("\x1B") + C; }

}  // namespace keys
