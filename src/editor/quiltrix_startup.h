// The editor's start-up and its end when the input ends.
#pragma once

namespace zMenuForm {
class TMenuForm;
}

namespace quiltrix {

// GrChar.CharSet := 1.
void InitCharSet();

// Everything the editor does before its key loop: the writer and the key
// reader made and handed to the console layer, the drawing defaults, the
// settings file, the working and font directories, the splash, and the
// first layer.
void StartEditor();

// The menus' colours; the help line runs along row 25.
void SetMenuFormLook(zMenuForm::TMenuForm& Form);

// The key reader's end-of-input handler (the terminal closed, SIGHUP,
// SIGTERM, SIGINT, SIGQUIT): saves a modified document as a recovery file
// (SaveRecoveryFile), erases the run's undo files unless no recovery file
// could be written, hands the terminal back as it was and ends the program
// with exit code 1.
[[noreturn]] void EditorEndOfInput();

}  // namespace quiltrix
