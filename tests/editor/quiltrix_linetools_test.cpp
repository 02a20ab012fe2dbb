// Rows and columns of a layer image inserted and deleted at the loop cursor.
#include "quiltrix_linetools.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "m_Types.h"
#include "quiltrix_state.h"

using namespace quiltrix;
using m_Types::CellAt;
using m_Types::TCharInfo;
using m_Types::TConsoleImageRec;

namespace {

// Every cell tells where it stood: attribute its row, character its
// column. Rows 26-50 hold a mark of their own.
TConsoleImageRec Numbered() {
  // Every cell records where it started: its attribute is its row and its character is its column,
  // so the cell at (3, 7) holds {7, 3}. Rows past 25 hold '#', so a tool that pulls a hidden row
  // into view, or writes into one, leaves a cell no mapping can explain.
  TConsoleImageRec Image{};
  // The loop fills all ScreenLines rows, not only the 25 the tools work on, so the rows past 25
  // can be checked as well.
  for (int Y = 1; Y <= m_Types::ScreenLines; ++Y)
    for (int X = 1; X <= 80; ++X)
      CellAt(Image.Data, X, Y) = {static_cast<uint8_t>(Y), Y <= 25 ? static_cast<char>(X) : '#'};
  return Image;
}

// Where the cell now at (X, Y) came from; {0, 0} for a zero cell.
struct TFrom {
  // X == 0 means the cell must be zero, as in an emptied row or column; only X is tested for this,
  // so Y has no effect there.
  int X, Y;
};
using TMapping = std::function<TFrom(int X, int Y)>;

// The first cell that does not hold what Mapping says, or "".
std::string FirstDifference(const TConsoleImageRec& Image, const TMapping& Mapping) {
  // The expected cells come from a fresh Numbered image and never from Image, so a wrong shift
  // cannot also change the picture it is checked against.
  const TConsoleImageRec Before = Numbered();
  for (int Y = 1; Y <= m_Types::ScreenLines; ++Y) {
    for (int X = 1; X <= 80; ++X) {
      TCharInfo Expected = CellAt(Before.Data, X, Y);
      // Only rows 1-25 go through Mapping. Every later row must still match Numbered, so a tool
      // that touches any of them fails here.
      if (Y <= 25) {
        const TFrom From = Mapping(X, Y);
        Expected = From.X == 0 ? TCharInfo{0, 0} : CellAt(Before.Data, From.X, From.Y);
      }
      const TCharInfo& Got = CellAt(Image.Data, X, Y);
      if (Got.Attr != Expected.Attr || Got.Ch != Expected.Ch) {
        // Name turns a cell back into the place it came from, as (column, row). {7, 3} prints "the
        // cell of (3, 7)", so the message reads as "holds what stood at X, Y".
        auto Name = [](const TCharInfo& C) {
          return C.Attr == 0 && C.Ch == 0 ? std::string("a zero cell")
                                          : "the cell of (" + std::to_string(int(C.Ch)) + ", " +
                                                std::to_string(C.Attr) + ")";
        };
        // The search stops at the first mismatch, so a broken shift reports one cell per case
        // instead of thousands.
        return "(" + std::to_string(X) + ", " + std::to_string(Y) + ") holds " + Name(Got) +
               ", expected " + Name(Expected);
      }
    }
  }
  // An empty result means every cell matched; the test compares against "" to check this.
  return "";
}

// Each case sets the loop cursor, runs one tool on a fresh Numbered image and compares every cell
// with its Mapping. Cursors outside 1-80 or 1-25 must leave the image unchanged.
TEST(RowColumnTools, ShouldShiftRowsAndColumnsAtTheLoopCursor) {
  const struct {
    const char* Name;
    // The tool gets no position of its own; it works at the loop cursor that the loop below puts
    // in GrChar.
    void (*Tool)(TConsoleImageRec&);
    uint8_t LoopX, LoopY;
    // For "InsertLine on row 10", cell (5, 11) must hold what stood at (5, 10), row 10 must be
    // zero, rows 1-9 stay as they were, and old row 25 is lost rather than moved into row 26.
    TMapping Mapping;
  } Cases[] = {
      {"InsertLine on row 1", InsertLine, 5, 1,
       [](int X, int Y) { return Y == 1 ? TFrom{0, 0} : TFrom{X, Y - 1}; }},
      {"InsertLine on row 10", InsertLine, 5, 10,
       [](int X, int Y) { return Y < 10 ? TFrom{X, Y} : Y == 10 ? TFrom{0, 0} : TFrom{X, Y - 1}; }},
      {"InsertLine on row 25 only empties row 25", InsertLine, 5, 25,
       [](int X, int Y) { return Y == 25 ? TFrom{0, 0} : TFrom{X, Y}; }},
      {"DeleteLine on row 1", DeleteLine, 5, 1,
       [](int X, int Y) { return Y == 25 ? TFrom{0, 0} : TFrom{X, Y + 1}; }},
      {"DeleteLine on row 10", DeleteLine, 5, 10,
       [](int X, int Y) { return Y < 10 ? TFrom{X, Y} : Y == 25 ? TFrom{0, 0} : TFrom{X, Y + 1}; }},
      {"DeleteLine on row 25 only empties row 25", DeleteLine, 5, 25,
       [](int X, int Y) { return Y == 25 ? TFrom{0, 0} : TFrom{X, Y}; }},
      // Each row shifts within itself: column 80 is lost, not carried on.
      {"InsertColumn on column 1", InsertColumn, 1, 7,
       [](int X, int Y) { return X == 1 ? TFrom{0, 0} : TFrom{X - 1, Y}; }},
      {"InsertColumn on column 40", InsertColumn, 40, 7,
       [](int X, int Y) { return X < 40 ? TFrom{X, Y} : X == 40 ? TFrom{0, 0} : TFrom{X - 1, Y}; }},
      {"InsertColumn on column 80 only empties column 80", InsertColumn, 80, 7,
       [](int X, int Y) { return X == 80 ? TFrom{0, 0} : TFrom{X, Y}; }},
      {"DeleteColumn on column 1", DeleteColumn, 1, 7,
       [](int X, int Y) { return X == 80 ? TFrom{0, 0} : TFrom{X + 1, Y}; }},
      {"DeleteColumn on column 40", DeleteColumn, 40, 7,
       [](int X, int Y) { return X < 40 ? TFrom{X, Y} : X == 80 ? TFrom{0, 0} : TFrom{X + 1, Y}; }},
      {"DeleteColumn on column 80 only empties column 80", DeleteColumn, 80, 7,
       [](int X, int Y) { return X == 80 ? TFrom{0, 0} : TFrom{X, Y}; }},
      // A loop cursor outside the picture moves nothing.
      {"InsertLine on row 26", InsertLine, 5, 26, [](int X, int Y) { return TFrom{X, Y}; }},
      {"DeleteLine on row 0", DeleteLine, 5, 0, [](int X, int Y) { return TFrom{X, Y}; }},
      {"InsertColumn on column 81", InsertColumn, 81, 7, [](int X, int Y) { return TFrom{X, Y}; }},
      {"DeleteColumn on column 0", DeleteColumn, 0, 7, [](int X, int Y) { return TFrom{X, Y}; }},
  };
  for (const auto& C : Cases) {
    // The editor state is reset for each case so no cursor or setting carries over from the case
    // before.
    ResetEditorState();
    GrChar.LoopX = C.LoopX;
    GrChar.LoopY = C.LoopY;
    TConsoleImageRec Image = Numbered();
    C.Tool(Image);
    // Streaming the case name ties a failure to the case that caused it, since all the cases share
    // one test.
    EXPECT_EQ(FirstDifference(Image, C.Mapping), "") << C.Name;
  }
}

}  // namespace
