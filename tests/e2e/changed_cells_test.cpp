// The quiltrix binary sends its terminal only the cells that change. At every
// step of a long run of typing, menus, dialogs, layer switches and resizes,
// the screen those cells built is the one a full repaint of the editor's own
// copy of the screen gives.
#include <gtest/gtest.h>
#include <signal.h>

#include <functional>
#include <string>
#include <vector>

#include "editor_session.h"

using namespace e2e;

namespace {

using ChangedCells = TEditorTest;

// The first cell or cursor in which two screens differ; '' when none.
std::string Difference(const TScreen& Built, const TScreen& Repainted) {
  for (int Y = 1; Y <= ScreenHeight; ++Y)
    for (int X = 1; X <= ScreenWidth; ++X)
      if (Built.CharAt(X, Y) != Repainted.CharAt(X, Y) || Built.AttrAt(X, Y) != Repainted.AttrAt(X, Y))
        return "cell " + std::to_string(X) + "," + std::to_string(Y);
  if (Built.CursorX() != Repainted.CursorX() || Built.CursorY() != Repainted.CursorY()) return "cursor";
  return "";
}

struct TStep {
  const char* Name;
  std::function<bool()> Keys;
};

TEST_F(ChangedCells, ShouldBuildTheScreenARepaintGivesAtEveryStep) {
  const std::vector<TStep> Steps = {
      {"typing", [this] { return Type("Hello, world"); }},
      {"colours", [this] { return Alt('q') && Alt('q') && Alt('w') && Type("colour"); }},
      {"cursor keys", [this] { return Key(Down) && Key(Down) && Key(Right) && Type("x"); }},
      {"insert mode", [this] { return Key(Home) && Key(Ins) && Type("ab"); }},
      {"insert mode off", [this] { return Key(Ins) && Key(Up) && Type("over"); }},
      {"the menu bar", [this] { return Key(Esc); }},
      {"a pull-down", [this] { return Key(Right) && Key(Down) && Key(Down); }},
      {"another pull-down", [this] { return Key(Right); }},
      {"the menus closed", [this] { return Key(Esc) && Key(Esc); }},
      {"the colour picker", [this] { return Alt('a') && Key(Right) && Key(Down); }},
      {"the colour picker closed", [this] { return Key(Esc); }},
      {"a second layer", [this] { return Menu('l', "a\r") && Type("layer two"); }},
      {"back to layer 1", [this] { return GoToLayer(1, 2); }},
      {"and to layer 2", [this] { return GoToLayer(2, 2); }},
      {"the help screen", [this] { return Alt('h'); }},
      {"the help screen closed", [this] { return Key(Esc); }},
      {"the crosshair", [this] { return Alt('r') && Key(Left) && Key(Up); }},
      {"the crosshair gone", [this] { return Alt('r'); }},
      {"the line tools", [this] { return Alt('t') && Key(Down); }},
      {"the line tools left", [this] { return Key(Esc); }},
      {"a smaller terminal and back", [this] { return Resize(60, 20) && Resize(80, 25); }},
      {"typing after the resize", [this] { return Type("after"); }},
  };
  ASSERT_TRUE(Start());
  for (const TStep& Step : Steps) {
    SCOPED_TRACE(Step.Name);
    ASSERT_TRUE(Step.Keys());
    const TScreen Built = Screen();
    // SIGWINCH at the same size: the editor erases the terminal and paints
    // every cell of its screen again.
    ASSERT_TRUE(Signal(SIGWINCH));
    ASSERT_TRUE(Settle());
    const TScreen Repainted = Screen();
    ASSERT_EQ(Difference(Built, Repainted), "") << "built:\n" << Built.Text() << "repainted:\n" << Repainted.Text();
  }
}

}  // namespace
