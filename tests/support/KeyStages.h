// Keys typed in stages, for code that shows a notice box: the box drops the
// keys typed ahead of it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "m_Input.h"
#include "m_Types.h"
#include "zCodePage437.h"
#include "zConsole.h"

// A notice box drops the keys typed ahead of it once it has its key: the
// keys after it go in a later stage. A stage ends with the key that closes
// the notice, so the notice finds the end of that stage's keys, and the
// keys of the next stage are read from then on. When the last stage runs
// out, the test fails, or, with KeepScreen, the screen is kept for Show and
// the program unwinds on the Esc it then reads. Make it after the
// fixture's first keys are pressed.
class TKeyStages {
 public:
  enum class TAtEnd { Fail, KeepScreen };

  explicit TKeyStages(std::vector<std::string> Later = {}, TAtEnd AtEnd = TAtEnd::Fail)
      : First(zConsole::Keyboard), AtEnd(AtEnd) {
    for (const std::string& Keys : Later) {
      int Ends[2] = {-1, -1};
      EXPECT_EQ(pipe(Ends), 0);
      EXPECT_EQ(write(Ends[1], Keys.data(), Keys.size()), static_cast<ssize_t>(Keys.size()));
      close(Ends[1]);
      Fds.push_back(Ends[0]);
      Readers.push_back(
          std::make_unique<m_Input::TInput>(Ends[0], zCodePage437::TEncodingMode::CodePage437));
    }
    First->SetEndOfInputHandler([this] { NextStage(); });
    for (auto& Reader : Readers) Reader->SetEndOfInputHandler([this] { NextStage(); });
  }
  ~TKeyStages() {
    EXPECT_EQ(Used, Readers.size()) << "keys of a later stage were never read";
    zConsole::Keyboard = First;
    Readers.clear();
    for (int Fd : Fds) close(Fd);
  }
  TKeyStages(const TKeyStages&) = delete;
  TKeyStages& operator=(const TKeyStages&) = delete;

  // The last stage ran out.
  bool Ended() const { return EndSeen; }
  // Paints the screen kept when the last stage ran out.
  void Show() const {
    ASSERT_TRUE(EndSeen) << "the program never waited for a key after the last one";
    zConsole::RestoreScreen(Kept);
  }

 private:
  void NextStage() {
    if (Used < Readers.size()) {
      zConsole::Keyboard = Readers[Used++].get();
      return;
    }
    if (EndSeen) return;
    EndSeen = true;
    zConsole::SaveScreen(Kept);
    if (AtEnd == TAtEnd::Fail) ADD_FAILURE() << "the program ran out of keys";
  }

  m_Input::TInput* First;
  TAtEnd AtEnd;
  std::vector<std::unique_ptr<m_Input::TInput>> Readers;
  std::vector<int> Fds;
  std::size_t Used = 0;
  bool EndSeen = false;
  m_Types::TConsoleImageRec Kept{};
};
