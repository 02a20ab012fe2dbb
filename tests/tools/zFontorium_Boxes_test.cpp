// The titles of the workshop's own boxes: " Caution " before a merge,
// " Error " before a file is overwritten and for a failure.
#include <unistd.h>

#include "WorkshopRig.h"

using namespace WorkshopRig;
using namespace ToolKeys;

namespace {

// When the keys typed first run out, keeps the screen and goes on with
// Answer, which a question needs (it takes no Esc); after Answer every key
// is Esc. Make it after the first keys are pressed.
class TKeptThenAnswered {
 public:
  explicit TKeptThenAnswered(const std::string& Answer) : First(zConsole::Keyboard) {
    EXPECT_EQ(pipe(Ends), 0);
    EXPECT_EQ(write(Ends[1], Answer.data(), Answer.size()), static_cast<ssize_t>(Answer.size()));
    close(Ends[1]);
    Later = std::make_unique<m_Input::TInput>(Ends[0], zCodePage437::TEncodingMode::CodePage437);
    Later->SetEndOfInputHandler([] {});
    First->SetEndOfInputHandler([this] {
      zConsole::SaveScreen(Kept);
      Seen = true;
      zConsole::Keyboard = Later.get();
    });
  }
  ~TKeptThenAnswered() {
    zConsole::Keyboard = First;
    Later.reset();
    close(Ends[0]);
  }
  TKeptThenAnswered(const TKeptThenAnswered&) = delete;
  TKeptThenAnswered& operator=(const TKeptThenAnswered&) = delete;

  void Show() const {
    ASSERT_TRUE(Seen) << "the workshop never waited for a key after the first ones";
    zConsole::RestoreScreen(Kept);
  }

 private:
  m_Input::TInput* First;
  int Ends[2] = {-1, -1};
  std::unique_ptr<m_Input::TInput> Later;
  bool Seen = false;
  m_Types::TConsoleImageRec Kept{};
};

TEST_F(WorkshopTest, ShouldTitleItsQuestionsAndNoticesAsTheWorkshopDoes) {
  FontFile("block.tdf", {BlockFont()});
  FontFile("other.tdf", {ColorFont()});
  Dir.Write("BLOCKY.tdf", {7});
  Dir.Write("BLOCKY.ans", {7});
  ASSERT_EQ(symlink("/dev/full", Dir.Path("full.tdf").c_str()), 0);
  struct Case {
    const char* Name;
    std::string Keys;
    int Left;         // the box's left column: centred on its text
    std::string Top;  // its first columns on row 10
    int TopColumns;
    std::string Text;
  };
  const Case Cases[] = {
      {"merge", "m" + PickFile(2), 33, "┌ Caution ─", 11, "Are you sure"},
      {"export over a file", "e" + SaveAs(), 27, "┌ Error ─", 9, "File Exists. Overwrite?"},
      {"screen saved over a file", "s" + SaveAs(), 27, "┌ Error ─", 9, "File Exists. Overwrite?"},
      // A device, by a link with the extension: no extension is added.
      {"a file that cannot be written", "e" + SaveAs(Dir.Path("full.tdf")) + "y", 29, "┌ Error ─", 9,
       "Error Writing File!"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    Reset();
    zFontorium::FontoriumDir = Dir.Path("fonts/");
    Rig.reset();
    Rig = std::make_unique<ScreenKeys>();
    Rig->Press(PickFile(1) + C.Keys);
    {
      TKeptThenAnswered Asking("n");
      std::string File;
      uint8_t Index = 0;
      EXPECT_FALSE(zFontorium::FontoriumMain(File, Index));
      Asking.Show();
    }
    EXPECT_EQ(Row(10, C.Left, C.Left + C.TopColumns - 1), C.Top);
    EXPECT_EQ(Row(12, C.Left + 2, C.Left + 1 + static_cast<int>(C.Text.size())), C.Text);
    EXPECT_EQ(Dir.Read("BLOCKY.tdf"), Bytes{7}) << "NO keeps the file";
    EXPECT_EQ(Dir.Read("BLOCKY.ans"), Bytes{7}) << "NO keeps the file";
  }
}

}  // namespace
