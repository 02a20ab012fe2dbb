// Every writer of the program in a directory that takes no new file, where
// the old file may still be written: none writes over it in its place, so
// none can lose it to a write that fails half way.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "TestFiles.h"
#include "TestFont.h"
#include "m_Types.h"
#include "zANSI_Player.h"
#include "zBlock_LayerRec.h"
#include "zBlock_Loaders.h"
#include "zBlock_Writers.h"
#include "zConsole_Rig.h"
#include "zFileIO.h"
#include "zFontorium.h"
#include "zIniFile.h"
#include "zTDF.h"

using namespace TestFiles;

namespace {

// Each case seeds the file with the test's own writer, opens it to every user with mode 0666, then
// runs the program's writer in a child that first calls DropToNobody. The child returns 1 when the
// writer reports success, 0 when it reports failure and 99 when the drop fails, so a failed drop
// never passes as a refusal.
TEST(Writers, ShouldNeverWriteOverAFileWhereNoNewFileCanBeMade) {
  TestDir Tmp;
  const std::string Dir = Tmp / "locked";
  // Mode 0755 lets only the directory's owner add names to it, while each file inside gets 0666
  // below, so the child can open the old file for writing but cannot make a new file beside it.
  ASSERT_EQ(mkdir(Dir.c_str(), 0755), 0);
  // The image and layer are value-initialised: their content does not matter, only whether a
  // writer touches the old file.
  const m_Types::TConsoleImageRec Image{};
  const zBlock::TLayerRec Layer{};
  const struct {
    const char* Writer;
    const char* Name;
    std::function<bool(const std::string&)> Write;
  } Cases[] = {
      {"ANSI", "art.ans", [&](const std::string& N) { return zBlock::ExportAnsi(N, Image, false); }},
      {"pipe codes", "art.mys", [&](const std::string& N) { return zBlock::ExportPipe(N, Image); }},
      {"plain text", "art.asc", [&](const std::string& N) { return zBlock::ExportText(N, Image); }},
      {"Pascal image", "art.pas",
       [&](const std::string& N) { return zBlock::ExportPascalImage(N, Image); }},
      {"layer file", "art.qlx",
       [&](const std::string& N) { return zBlock::WriteLayerFile(N, Image, Layer); }},
      {"the player's screen", "screen.ans",
       [&](const std::string& N) { return zANSI::SaveScreenAnsi(N, Image); }},
      {"the workshop's screen", "work.ans",
       [&](const std::string& N) { return zFontorium::SaveWorkArea(N, Image); }},
      {"a new font file", "font.tdf",
       [](const std::string& N) { return zTDF::CreateFontFile(N, "NEW", 2); }},
      {"the settings", "quiltrix.ini",
       [](const std::string& N) {
         zIniFile::TIniFile Ini(N);
         Ini.SetString("Various", "Tab", "X");
         return Ini.UpdateFile();
       }},
  };
  for (const auto& C : Cases) {
    const std::string Name = Dir + "/" + C.Name;
    const std::string Old = std::string("the user's ") + C.Writer + "\n";
    ASSERT_TRUE(zFileIO::WriteFileReplacing(Name, Old)) << C.Writer;
    ASSERT_EQ(chmod(Name.c_str(), 0666), 0) << C.Writer;
    const int Code = RunInChild([&] {
      if (!DropToNobody()) return 99;
      return C.Write(Name) ? 1 : 0;
    });
    EXPECT_EQ(Code, 0) << C.Writer << ": the write is refused";
    // The user's old text must survive byte for byte, whatever the writer reported.
    EXPECT_EQ(ReadAll(Name), Old) << C.Writer;
    // Removing the user's file first lets is_empty catch any temporary name a writer left in the
    // directory.
    std::filesystem::remove(Name);
    EXPECT_TRUE(std::filesystem::is_empty(Dir)) << C.Writer << ": no temporary file is left";
  }
}

// The workshop's changes to an open font file: a new name, spacing or type,
// its header saved, fonts merged in. None changes the file where it stands.
TEST(Writers, ShouldNeverChangeAFontFileInItsPlace) {
  const ConsoleRig Console;  // for the font unit's notices
  TestDir Tmp;
  const std::string Dir = Tmp / "locked";
  ASSERT_EQ(mkdir(Dir.c_str(), 0755), 0);
  // Other lies in Tmp, outside the locked directory, so the merge can read it and only its target
  // file is blocked from new files.
  const std::string Other = Tmp.Write("other.tdf", TestFontFile(TestColorFont, 1, {}));
  const struct {
    const char* Change;
    std::function<bool()> Make;
  } Cases[] = {
      {"a new name", [] { return zTDF::SetFontName("NEW"); }},
      {"a new spacing", [] { return zTDF::SetFontSpacing(4); }},
      {"a new type", [] { return zTDF::SetFontType(2); }},
      {"the header saved", [] { return zTDF::SaveFontHeader(); }},
      {"fonts merged in",
       [&] { return zTDF::AppendFontsFrom(Other).Result == zTDF::TAppendResult::Appended; }},
  };
  // One block font with a single glyph, written again before each case so that every change starts
  // from the same bytes.
  const std::string Old = TestFontFile(TestBlockFont, 1, {{'a', 1, 1, "a"}});
  for (const auto& C : Cases) {
    const std::string Name = Dir + "/font.tdf";
    ASSERT_TRUE(zFileIO::WriteFileReplacing(Name, Old)) << C.Change;
    ASSERT_EQ(chmod(Name.c_str(), 0666), 0) << C.Change;
    const int Code = RunInChild([&] {
      // The font is loaded after the drop, so the load runs as the same user as the change; a
      // failed load also gives 99 and not the 0 the test wants.
      if (!DropToNobody() || !zTDF::LoadFontFile(Name)) return 99;
      return C.Make() ? 1 : 0;
    });
    EXPECT_EQ(Code, 0) << C.Change << ": the change is refused";
    EXPECT_EQ(ReadAll(Name), Old) << C.Change;
    std::filesystem::remove(Name);
    EXPECT_TRUE(std::filesystem::is_empty(Dir)) << C.Change << ": no temporary file is left";
  }
}

}  // namespace
