/*
 * Tests the line operations on an interpreter fed through Feed: reading a stored line, painting a
 * whole line in one attribute, and removing a line. Results are checked with Trace and
 * BufferLineText.
 */
#include "ansi_trace.h"
#include "quiltrix_ansiloader.h"

#include <gtest/gtest.h>

#include <string>

using namespace quiltrix_ansiloader;
using namespace ansi_trace;

namespace {

TEST(AnsiLoaderLines, ShouldGiveALineAsStored) {
  // After "AB" the cursor is at column 3, and ESC[5C moves it to 8, so "Z" is the eighth cell.
  const TFed Fed = Feed("AB\x1B[5CZ\r\nX");
  const std::string Line1 = Fed.Ansi->BufferLineText(1);
  ASSERT_EQ(Line1.size(), 80u);
  EXPECT_EQ(Line1.substr(0, 9), std::string("AB\0\0\0\0\0Z\0", 9));  // never-written cells are #0
  EXPECT_EQ(Fed.Ansi->BufferLineText(2).substr(0, 1), "X");
  // Line numbers outside 1 to Lines give an empty string.
  EXPECT_EQ(Fed.Ansi->BufferLineText(3), "");  // past Lines
  EXPECT_EQ(Fed.Ansi->BufferLineText(0), "");
}

TEST(AnsiLoaderLines, ShouldPaintAWholeLine) {
  TFed Fed = Feed("AB\r\nCD");
  Fed.Ansi->PaintBufferLine(0x11E, 2);  // the low byte is used
  std::string Unwritten;  // the cells never written keep #0
  // These cells keep Ch 0, but their attribute is now 1E, so Trace prints them instead of skipping
  // them.
  for (int C = 3; C <= 80; ++C) Unwritten += "\\x00";
  EXPECT_EQ(Trace(*Fed.Ansi), "lines 2, cursor 2:3, attr 07\n"
                              "1:1 \"AB\" 07\n"
                              "2:1 \"CD" + Unwritten + "\" 1E\n");
}

TEST(AnsiLoaderLines, ShouldRemoveALine) {
  TFed Fed = Feed("A\r\nB\r\nC");
  Fed.Ansi->RemoveBufferLine(1);
  // The former last line stays behind the new end.
  EXPECT_EQ(Trace(*Fed.Ansi), "lines 2, cursor 3:2, attr 07\n"
                              "1:1 \"B\" 07\n2:1 \"C\" 07\n3:1 \"C\" 07\n");
  Fed.Ansi->RemoveBufferLine(2);
  EXPECT_EQ(Fed.Ansi->Lines, 1);
  EXPECT_EQ(Fed.Ansi->BufferLineText(1).substr(0, 1), "B");
  Fed.Ansi->RemoveBufferLine(5);  // past Lines: nothing
  EXPECT_EQ(Fed.Ansi->Lines, 1);
}

TEST(AnsiLoaderLines, ShouldRemoveTheLastOfAFullBuffer) {
  TFed Fed = Feed(std::string(4999, '\n') + "Z");
  ASSERT_EQ(Fed.Ansi->Lines, 5000);
  Fed.Ansi->RemoveBufferLine(4999);
  EXPECT_EQ(Fed.Ansi->Lines, 4999);
  EXPECT_EQ(Fed.Ansi->BufferLineText(4999).substr(0, 1), "Z");
}

}  // namespace
