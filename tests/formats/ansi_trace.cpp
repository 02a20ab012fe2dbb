/*
 * Helpers that drive TMsgBaseAnsi the way the loaders do, and turn what it left behind into text
 * for assertions. Feed and FeedSplit create and clear an interpreter, then hand it blocks until
 * FeedBuffer asks to stop. They call FinishInput only if no stop came. Trace prints the cursor,
 * colour, line count and each run of stored cells. Escaped shortens input for failure messages,
 * and SameResult compares two fed interpreters field by field.
 */
#include "ansi_trace.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace quiltrix_ansiloader;

namespace ansi_trace {

namespace {

std::string Hex(unsigned char B) {
  char Text[5];
  // Text holds the four characters of "\xNN" and the terminator.
  std::snprintf(Text, sizeof Text, "\\x%02X", B);
  return Text;
}

std::string AttrText(uint8_t A) {
  char Text[3];
  // Two hex digits and the terminator.
  std::snprintf(Text, sizeof Text, "%02X", A);
  return Text;
}

// A cell counts as empty only when both Ch and Attr are 0. A #0 character painted in a colour is
// still printed.
bool IsEmpty(const RecAnsiBufferChar& C) { return C.Ch == 0 && C.Attr == 0; }

void FeedBlocks(TFed& Fed, std::string_view Input, std::size_t BlockSize) {
  while (!Input.empty()) {
    const std::size_t N = std::min(Input.size(), BlockSize);
    // A true return asks to stop. The rest of Input is then dropped and Stopped keeps FinishInput
    // from running.
    if (Fed.Ansi->FeedBuffer(Input.data(), static_cast<uint16_t>(N))) {
      Fed.Stopped = true;
      return;
    }
    Input.remove_prefix(N);
  }
}

TFed NewInterpreter() {
  TFed Fed;
  Fed.Ansi = std::make_unique<TMsgBaseAnsi>(nullptr, 0);
  Fed.Ansi->Clear();
  return Fed;
}

}  // namespace

TFed Feed(std::string_view Input, std::size_t BlockSize) {
  TFed Fed = NewInterpreter();
  FeedBlocks(Fed, Input, BlockSize);
  if (!Fed.Stopped) Fed.Ansi->FinishInput();
  return Fed;
}

TFed FeedSplit(std::string_view Input, std::size_t Split) {
  TFed Fed = NewInterpreter();
  // The first part and the rest are each fed in 4096-byte blocks, so the only extra cut is at
  // Split. For example, splitting "\x1B[5C" at 2 puts the escape's two halves in separate calls.
  FeedBlocks(Fed, Input.substr(0, Split), 4096);
  if (!Fed.Stopped) FeedBlocks(Fed, Input.substr(Split), 4096);
  if (!Fed.Stopped) Fed.Ansi->FinishInput();
  return Fed;
}

std::string Trace(const TMsgBaseAnsi& Ansi) {
  std::string Out = "lines " + std::to_string(Ansi.Lines) + ", cursor " + std::to_string(Ansi.Line) +
                    ":" + std::to_string(Ansi.Col) + ", attr " + AttrText(Ansi.Attr) + "\n";
  // Every buffer line is walked, not only the first Lines, so cells left beyond the end also show.
  for (uint16_t L = 1; L <= AnsiBufferLines; ++L) {
    uint8_t C = 1;
    while (C <= AnsiBufferCols) {
      if (IsEmpty(Ansi.CellAt(L, C))) {
        ++C;
        continue;
      }
      // A run ends at an empty cell, at a change of attribute or at the last column. "AB" then "Z"
      // at column 8 gives two rows.
      const uint8_t RunAttr = Ansi.CellAt(L, C).Attr;
      Out += std::to_string(L) + ":" + std::to_string(C) + " \"";
      for (; C <= AnsiBufferCols && !IsEmpty(Ansi.CellAt(L, C)) && Ansi.CellAt(L, C).Attr == RunAttr; ++C) {
        const unsigned char B = static_cast<unsigned char>(Ansi.CellAt(L, C).Ch);
        // The quote and the backslash are escaped as well, so the quoted text stays unambiguous.
        Out += (B >= 32 && B < 127 && B != '"' && B != '\\') ? std::string(1, char(B)) : Hex(B);
      }
      Out += "\" " + AttrText(RunAttr) + "\n";
    }
  }
  return Out;
}

std::string Escaped(std::string_view Input) {
  std::string Out;
  std::size_t I = 0;
  while (I < Input.size()) {
    const unsigned char B = static_cast<unsigned char>(Input[I]);
    std::size_t Run = 1;
    while (I + Run < Input.size() && Input[I + Run] == Input[I]) ++Run;
    const std::string Shown = (B >= 32 && B < 127 && B != '\\') ? std::string(1, char(B)) : Hex(B);
    // Runs longer than 4 collapse: 300 ";" bytes become {; x300}. Runs of up to 4 are written out.
    if (Run > 4) {
      Out += "{" + Shown + " x" + std::to_string(Run) + "}";
    } else {
      for (std::size_t K = 0; K < Run; ++K) Out += Shown;
    }
    I += Run;
  }
  return Out;
}

bool SameResult(const TFed& A, const TFed& B) {
  const TMsgBaseAnsi& X = *A.Ansi;
  const TMsgBaseAnsi& Y = *B.Ansi;
  // The buffers are compared byte for byte over the whole array, so cells beyond Lines count too.
  return A.Stopped == B.Stopped && X.Lines == Y.Lines && X.Line == Y.Line && X.Col == Y.Col &&
         X.Attr == Y.Attr && std::memcmp(X.Buffer.data(), Y.Buffer.data(), sizeof X.Buffer) == 0;
}

}  // namespace ansi_trace
