// A fresh temporary directory per test, files in it, and a way to make
// writes fail.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FontConsoleRig.h"
#include "TestFiles.h"
#include "zTDF.h"

namespace FontTestFiles {

using Bytes = std::vector<uint8_t>;

inline std::string Hex(const void* Data, std::size_t Count) {
  std::string S;
  auto P = static_cast<const uint8_t*>(Data);
  for (std::size_t I = 0; I < Count; ++I) S += zTDF::FontHexByte(P[I]);
  return S;
}

// The unit's whole state as text, to compare before and after.
inline std::string StateText() {
  using namespace zTDF;
  std::string S = "file=" + FontFileName + " count=" + std::to_string(FontCount) +
                  " current=" + std::to_string(CurrentFont) + " fonts=";
  for (const TFontRecord& F : Fonts) {
    S += "'" + F.Name + "'@" + std::to_string(F.Offset) + "/" + std::to_string(F.FontType) + " ";
  }
  std::string Glyphs = GlyphList;
  std::replace(Glyphs.begin(), Glyphs.end(), NoGlyphMark, '.');
  S += "glyphs=" + Glyphs;
  S += " last=" + std::to_string(LastGlyphSize.Width) + "x" + std::to_string(LastGlyphSize.Height);
  S += " filehead=" + Hex(&FileHeader, sizeof FileHeader);
  S += " head=" + Hex(&CurrentHeader, sizeof CurrentHeader);
  return S;
}

class FontFileTest : public testing::Test {
 protected:
  void SetUp() override {
    char Template[] = "/tmp/quiltrix-fonts-XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    Dir_ = Template;
    zTDF::ResetFontState();
    Console_ = std::make_unique<FontConsoleRig>();
  }
  void TearDown() override {
    Console_.reset();
    zTDF::ResetFontState();
    std::filesystem::remove_all(Dir_);
  }

  // The text the console was given to show since the last call.
  std::string Sent() { return FontConsoleRig::TextOf(Console_->Stream()); }

  std::string Path(const std::string& Name) const { return Dir_ + "/" + Name; }

  std::string Write(const std::string& Name, const Bytes& Content) const {
    std::string P = Path(Name);
    std::ofstream Out(P, std::ios::binary | std::ios::trunc);
    Out.write(reinterpret_cast<const char*>(Content.data()),
              static_cast<std::streamsize>(Content.size()));
    EXPECT_TRUE(Out.good()) << P;
    return P;
  }

  // Content, then zeros up to Size bytes, as a sparse file: the zeros take
  // no room on the disk.
  std::string Sparse(const std::string& Name, const Bytes& Content, uint64_t Size) const {
    const std::string P = Write(Name, Content);
    std::filesystem::resize_file(P, Size);
    return P;
  }

  // In one read: a file may be as large as the largest font file.
  Bytes Read(const std::string& Name) const {
    std::ifstream In(Path(Name), std::ios::binary | std::ios::ate);
    if (!In) return {};
    Bytes Content(static_cast<std::size_t>(In.tellg()));
    In.seekg(0);
    In.read(reinterpret_cast<char*>(Content.data()), static_cast<std::streamsize>(Content.size()));
    return Content;
  }

  bool Exists(const std::string& Name) const { return std::filesystem::exists(Path(Name)); }

  // The names in the directory, sorted, as one line.
  std::string Listing() const {
    std::vector<std::string> Names;
    for (const auto& E : std::filesystem::directory_iterator(Dir_)) {
      Names.push_back(E.path().filename().string());
    }
    std::sort(Names.begin(), Names.end());
    std::string S;
    for (const std::string& N : Names) S += (S.empty() ? "" : " ") + N;
    return S;
  }

  // Runs Operation in a child process whose files cannot grow past Limit
  // bytes, so a write beyond it fails as on a full disk. Returns the
  // operation's result.
  static bool WithFileSizeLimit(rlim_t Limit, const std::function<bool()>& Operation) {
    const int Result = TestFiles::RunInChild([&] {
      signal(SIGXFSZ, SIG_IGN);
      struct rlimit L = {Limit, Limit};
      if (setrlimit(RLIMIT_FSIZE, &L) != 0) return 2;
      return Operation() ? 1 : 0;
    });
    EXPECT_NE(Result, TestFiles::ChildTimedOut) << "the operation never ended";
    EXPECT_NE(Result, 2) << "setrlimit failed";
    return Result == 1;
  }

 private:
  std::string Dir_;
  std::unique_ptr<FontConsoleRig> Console_;
};

}  // namespace FontTestFiles
