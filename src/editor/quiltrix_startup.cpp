#include "quiltrix_startup.h"

#include <cstdlib>
#include <string>

#include "m_Input.h"
#include "m_Output.h"
#include "quiltrix_files.h"
#include "quiltrix_help.h"
#include "quiltrix_menus.h"
#include "quiltrix_settings.h"
#include "quiltrix_state.h"
#include "quiltrix_statusbar.h"
#include "quiltrix_undo.h"
#include "zBlock_Writers.h"
#include "zConsole.h"
#include "zFileIO.h"
#include "zMenuForm.h"

namespace quiltrix {

namespace {

constexpr const char* WindowTitle = "Quiltrix";

void CreateTerminal() {
  Screen = std::make_unique<m_Output::TOutput>(true);
  MenuForm = std::make_unique<zMenuForm::TMenuForm>();
  Keyboard = std::make_unique<m_Input::TInput>();
  zConsole::InitConsole(Screen.get(), Keyboard.get());
  Keyboard->SetEndOfInputHandler(EditorEndOfInput);
}

}  // namespace

void InitCharSet() { GrChar.CharSet = 1; }

void StartEditor() {
  // The drawing defaults, the undo ring, no SAUCE record and the first layer.
  ResetEditorState();
  CreateTerminal();
  Screen->SetWindowTitle(WindowTitle);
  InitCharSet();
  LoadSettings();
  Settings.Path = zFileIO::CurrentDir();
  GrChar.SaveToCursor = false;
  zBlock::SaveToCursor = GrChar.SaveToCursor;
  zBlock::SetPrepareQuestion(AskPreparation);
  zBlock::SetBlankedNotice(TellBlankedCells);
  StartDir = zFileIO::CurrentDir();
  FontDir = ReadFontDir(zFileIO::ProgramDir(), StartDir);
  zConsole::SetTextAttr(7);
  zConsole::ClearScreen();
  DrawDesktop();
  zConsole::SetTextAttr(7);
  zConsole::ClearScreen();
  SetMenuFormLook(*MenuForm);
  if (ShowStatusBar) DrawStatusBar();
}

void SetMenuFormLook(zMenuForm::TMenuForm& Form) {
  Form.HelpX = 1;
  Form.HelpWidth = 79;
  Form.HelpAttr = 15;
  Form.LabelAttr = 7;
  Form.LabelHiAttr = 0x70;
  Form.ValueAttr = 15;
  Form.HotKeyAttr = 15;
  Form.HotKeyHiAttr = 0xF0;
  Form.EditAttr = 11;
  Form.EditFillAttr = 12;
  Form.OnHelp = MenuHelpLine;
}

void EditorEndOfInput() {
  // Nobody is left to answer a question: unsaved work goes to a file of its own.
  const bool WorkKept = !Modified || !SaveRecoveryFile().empty();
  // The run's snapshots stay only where they are all that is left of the work.
  if (WorkKept) DeleteUndoFiles();
  // The writer's destructor hands the terminal back as it was.
  zConsole::ResetConsole();
  Screen.reset();
  std::exit(1);
}

}  // namespace quiltrix
