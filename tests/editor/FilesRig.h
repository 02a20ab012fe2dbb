// The file commands' tests: the menus' screen + keys fixture, a fresh
// working directory as Settings.Path, the writers' questions answered with
// the pickers and their notice shown, and the keys that drive the browsers.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "MenuScreen.h"
#include "TempDir.h"
#include "m_Types.h"
#include "quiltrix_files.h"
#include "quiltrix_state.h"
#include "zBlock_Writers.h"
#include "zConsole.h"

namespace filestest {

// The open browser: the mask becomes the name, then the one file listed is taken.
inline std::string OpenKeys(const std::string& Name) {
  using namespace TermKeys;
  using MenuKeys::CtrlY;
  return Tab + Tab + CtrlY + Name + Enter + Tab + Tab + Enter;
}

// The save browser: the name typed on its bottom line.
inline std::string SaveKeys(const std::string& Name) {
  using namespace TermKeys;
  using MenuKeys::CtrlY;
  return Tab + Tab + CtrlY + Name + Enter;
}

// The pickers: the first line, or the one N - 1 lines below it.
inline std::string Pick(int N) { return TermKeys::Times(N - 1, TermKeys::Down) + TermKeys::Enter; }

// Whether Text stands on a row of the screen.
inline bool Shows(const std::string& Text) {
  for (uint8_t Y = 1; Y <= m_Types::ShownLines; ++Y) {
    std::string Row;
    for (uint8_t X = 1; X <= m_Types::ScreenColumns; ++X) Row += zConsole::GetCharAt(X, Y);
    if (Row.find(Text) != std::string::npos) return true;
  }
  return false;
}

// Text on row Y of layer Layer, from column 1.
inline void PutText(int Layer, int Y, const std::string& Text, uint8_t Attr = 7) {
  for (std::size_t I = 0; I < Text.size(); ++I)
    m_Types::CellAt(quiltrix::LayerImages[Layer].Data, static_cast<int>(I) + 1, Y) = {Attr, Text[I]};
}

inline std::string LayerRow(int Layer, int Y, int Len) {
  std::string Text;
  for (int X = 1; X <= Len; ++X) Text += m_Types::CellAt(quiltrix::LayerImages[Layer].Data, X, Y).Ch;
  return Text;
}

// An ANSI picture of Lines lines, line i reading "line i".
inline std::string NumberedLines(int Lines) {
  std::string Text;
  for (int I = 1; I <= Lines; ++I) Text += "line " + std::to_string(I) + (I < Lines ? "\r\n" : "");
  return Text;
}

// A SAUCE record with its ID and Title, and Comments comment lines.
inline zANSI::RecSauceInfo MakeSauce(const std::string& Title, uint8_t Comments = 0) {
  zANSI::RecSauceInfo Rec{};
  std::copy_n("SAUCE00", 7, Rec.ID);
  std::copy_n(Title.data(), std::min<std::size_t>(Title.size(), sizeof Rec.Title), Rec.Title);
  Rec.DataType = 1;
  Rec.FileType = 1;
  Rec.Comments = Comments;
  return Rec;
}

inline std::string RecordBytes(const zANSI::RecSauceInfo& Rec) {
  return std::string(reinterpret_cast<const char*>(&Rec), sizeof Rec);
}

// Art, byte 26, the comment block of Lines, the record: as art tools write it.
inline std::string ArtWithComments(const std::string& Art, const std::vector<std::string>& Lines,
                                   const std::string& Title) {
  std::string File = Art + '\x1A' + "COMNT";
  for (const std::string& Line : Lines) File += Line + std::string(64 - Line.size(), '\0');
  return File + RecordBytes(MakeSauce(Title, static_cast<uint8_t>(Lines.size())));
}

class FilesTest : public ::testing::Test {
 protected:
  FilesTest() {
    chmod(Dir.Name().c_str(), 0755);  // an unprivileged child may look in
    quiltrix::Settings.Path = Dir.Name();
    zBlock::ResetWriters();
    zBlock::SetPrepareQuestion(quiltrix::AskPreparation);
    zBlock::SetBlankedNotice(quiltrix::TellBlankedCells);
  }
  ~FilesTest() override { zBlock::ResetWriters(); }

  std::string Path(const std::string& Name) const { return Dir.Path(Name); }
  void Put(const std::string& Name, const std::string& Bytes) const { PutFile(Path(Name), Bytes); }
  std::string Read(const std::string& Name) const { return FileText(Path(Name)); }

  MenuScreen Rig;
  TTempDir Dir;
};

}  // namespace filestest
