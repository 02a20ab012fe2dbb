// Test helpers for the interpreter: feeding it as the loaders do, and a
// short text trace of what it left behind.
#pragma once

#include "quiltrix_ansiloader.h"

#include <memory>
#include <string>
#include <string_view>

namespace ansi_trace {

struct TFed {
  std::unique_ptr<quiltrix_ansiloader::TMsgBaseAnsi> Ansi;
  bool Stopped = false;
};

// Creates and clears an interpreter, feeds Input in blocks of BlockSize
// until it asks to stop, and ends the input as a loader does at end of file.
TFed Feed(std::string_view Input, std::size_t BlockSize = 4096);

// Feeds Input cut into two blocks at Split.
TFed FeedSplit(std::string_view Input, std::size_t Split);

// "lines L, cursor line:col, attr AA" and then one row per run of stored
// cells of one attribute: line:col "text" AA. Bytes outside 32-126 show
// as \xNN.
std::string Trace(const quiltrix_ansiloader::TMsgBaseAnsi& Ansi);

// Input bytes for a failure message, long runs of one byte shortened.
std::string Escaped(std::string_view Input);

// True when the two hold the same buffer, cursor, colour and line count.
bool SameResult(const TFed& A, const TFed& B);

}  // namespace ansi_trace
