// Helpers for the dialog tests, beside the screen + keys fixture: the
// screen as a dialog showed it while it waited for a key, and a temporary
// directory tree for the file browsers.
#pragma once

#include <memory>
#include <string>

#include "m_Types.h"

namespace m_Input {
class TInput;
}

// Keeps the screen as it stands when the dialog asks for a key after the
// last one typed; the reader then answers Esc, as at any end of input.
// With More, the dialog gets the keys of More after that Esc (for a dialog
// that does not end on Esc). Make it after the fixture's keys are pressed.
class TScreenAtEnd {
 public:
  explicit TScreenAtEnd(const std::string& More = "");
  ~TScreenAtEnd();
  TScreenAtEnd(const TScreenAtEnd&) = delete;
  TScreenAtEnd& operator=(const TScreenAtEnd&) = delete;

  // The dialog asked for the key after the last one.
  bool Seen() const { return WasSeen; }
  // Paints the kept screen back, for the fixture's pictures.
  void Show() const;

 private:
  void Keep();

  m_Types::TConsoleImageRec Kept{};
  bool WasSeen = false;
  std::unique_ptr<m_Input::TInput> MoreReader;
  int MoreRead = -1;
};

// A fresh directory under the temporary directory, removed with everything
// in it at the end. Its path ends in "/".
class TTempTree {
 public:
  TTempTree();
  ~TTempTree();
  TTempTree(const TTempTree&) = delete;
  TTempTree& operator=(const TTempTree&) = delete;

  const std::string& Path() const { return Root; }
  // Paths relative to the root; the parents must exist.
  void MakeDir(const std::string& Name, unsigned Mode = 0755) const;
  void MakeFile(const std::string& Name) const;

 private:
  std::string Root;
};

// The current directory, '' when it cannot be read.
std::string CurrentDirectory();
