// The quiltrix binary on a pseudo-terminal: Merge Down and Flatten bring
// down every cell of the upper layer but its transparent ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editor_session.h"

using namespace e2e;

namespace {

using Layers = TEditorTest;

TEST_F(Layers, ShouldMergeDownEveryCellButTheTransparentOnes) {
  // Row 1 of the upper layer, one cell of each kind; the cells after
  // column 7 are never written, so they are empty (#0) too.
  ASSERT_TRUE(WriteFile("upper.ans",
                        "g"                // a letter in the default grey
                        "\x1B[44m \x1B[0m"  // a blank on blue
                        " "                // the default blank
                        "\x1B[C"           // an empty cell (#0)
                        "\x1B[1;31mk"      // the key Alt-P takes
                        "\x1B[0;32mk"      // the key's character in green
                        "\x1B[1;31mz"      // another character in the key's colour
                        "\x1B[0m"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("##########"));
  ASSERT_TRUE(Key(Home));
  ASSERT_TRUE(Menu('l', "a\r"));
  ASSERT_TRUE(GoToLayer(2, 2));
  ASSERT_TRUE(Menu('l', "o" + OpenName("upper.ans")));

  // Row 1 of layer 1 after each command, columns 1-10, and the colours of
  // the cells that came down.
  const struct {
    const char* Key;
    bool AltP;  // the key taken from the k in column 5
    const char* Row;
    std::vector<std::pair<int, int>> Attrs;
  } Keys[] = {
      {"the default key: blank in grey", false, "g ##kkz###",
       {{1, 0x07}, {2, 0x17}, {5, 0x0C}, {6, 0x02}, {7, 0x0C}}},
      {"the key taken with Alt-P", true, "g  ##kz###",
       {{1, 0x07}, {2, 0x17}, {3, 0x07}, {6, 0x02}, {7, 0x0C}}},
  };
  for (const auto& K : Keys) {
    SCOPED_TRACE(K.Key);
    if (K.AltP) {
      ASSERT_TRUE(Key(PgUp));  // to the top row
      ASSERT_TRUE(Key(Home));
      for (int I = 0; I < 4; ++I) ASSERT_TRUE(Key(Right));
      ASSERT_TRUE(Alt('p'));
    }
    for (const char* Item : {"m", "f"}) {
      SCOPED_TRACE(*Item == 'm' ? "Merge Down" : "Flatten Img.");
      ASSERT_TRUE(Menu('l', Item));
      if (*Item == 'm') {
        ASSERT_TRUE(GoToLayer(1, 2));
      } else {
        ASSERT_TRUE(ShowsLayers("1/1"));
      }
      const TScreen S = Screen();
      EXPECT_EQ(S.Row(1).substr(0, 10), K.Row) << S.Text();
      for (const auto& [X, Attr] : K.Attrs) EXPECT_EQ(int(S.AttrAt(X, 1)), Attr) << "column " << X;
      ASSERT_TRUE(Ctrl('z'));
      ASSERT_TRUE(ShowsLayers("2/2")) << "the layers as they were before the command";
    }
  }
}

}  // namespace
