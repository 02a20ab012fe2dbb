#include "zConsole.h"

using namespace m_Types;

namespace zConsole {

void BlankImage(TConsoleImageRec& Image) {
  for (int Y = 1; Y <= ShownLines; ++Y)
    for (int X = 1; X <= ScreenColumns; ++X) CellAt(Image.Data, X, Y) = {7, ' '};
  Image.CursorX = 1;
  Image.CursorY = 1;
  Image.CursorA = 7;
  Image.X1 = 1;
  Image.X2 = ScreenColumns;
  Image.Y1 = 1;
  Image.Y2 = ShownLines;
}

}  // namespace zConsole
