// The editor's own ways in for the scenario tests: a menu item from
// wherever the menus last were, the save and open browsers, the layer a
// document is on.
#pragma once

#include <string>

#include "e2e_fixture.h"

namespace e2e {

class TEditorTest : public TE2eTest {
 protected:
  // Esc opens the pull-down used last, or the bar; Up on a pull-down's first
  // item goes back to the bar, where a letter opens a pull-down (File is
  // "m"). Item holds the item's letter and what its dialog is typed.
  bool Menu(char Bar, const std::string& Item, TWhere Where = TWhere::current()) {
    if (!Key(Esc, Where)) return false;
    const bool PullDownOpen = Screen().Row(2).find('\xDA') != std::string::npos;
    if (PullDownOpen && !Key(Up, Where)) return false;
    return Type(std::string(1, Bar), Where) && Type(Item, Where);
  }

  // The browsers: the save browser takes the name typed on its bottom line;
  // in the open browser the name becomes the mask and its one file is taken.
  static std::string SaveName(const std::string& Name) { return "\t\t\x19" + Name + "\r"; }
  static std::string OpenName(const std::string& Name) { return "\t\t\x19" + Name + "\r\t\t\r"; }

  // File > Save File under a name not yet taken.
  bool SaveQlx(const std::string& Name, TWhere Where = TWhere::current()) {
    return Menu('m', "s" + SaveName(Name), Where);
  }

  // The status bar's layer numbers, "2/3".
  bool ShowsLayers(const std::string& Numbers, TWhere Where = TWhere::current()) {
    return WaitUntil([&](const TScreen& S) { return S.Row(25).find(" " + Numbers) != std::string::npos; },
                     "layers " + Numbers, Where);
  }

  // Alt-J: layer N of Count becomes current.
  bool GoToLayer(int N, int Count, TWhere Where = TWhere::current()) {
    return Alt('j', Where) && Type("\x19" + std::to_string(N) + "\r", Where) &&
           ShowsLayers(std::to_string(N) + "/" + std::to_string(Count), Where);
  }
};

}  // namespace e2e
