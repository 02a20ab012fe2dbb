// For the tests of the ANSI player, the pipe-code viewer and the template
// fields: the console on a rig with the zANSI state fresh, and a check of
// what reached the terminal.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>

#include "zANSI_Unit.h"
#include "zConsole.h"
#include "zConsole_Rig.h"

class AnsiScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zANSI::InitializeAnsi();
    Rig.Stream();
  }
  void TearDown() override { zANSI::FinalizeAnsi(); }

  ConsoleRig Rig;
};

// Puts the cursor and the attribute where a case starts.
inline void Start(uint8_t X, uint8_t Y, uint8_t Attr) {
  zConsole::GotoXY(X, Y);
  zConsole::SetTextAttr(Attr);
}

// The first escape sequence in Stream that is none of the writer's own
// (SGR, cursor position, column, steps along the row, erase display, erase
// line), or '' when all are.
inline std::string ForeignSequence(const std::string& Stream) {
  static const std::regex Own("^\x1B\\[([0-9;]*m|[0-9;]*H|[0-9]*[GCD]|2J|K)");
  for (std::size_t At = Stream.find('\x1B'); At != std::string::npos; At = Stream.find('\x1B', At + 1)) {
    const std::string Rest = Stream.substr(At, 24);
    if (!std::regex_search(Rest, Own)) return Rest;
  }
  return "";
}
