// Loads that run out of memory: each allocation in turn made to fail, from
// the first on, until a load needs no more than it gets. The failures come
// from this test program's own global operator new, which hands every
// allocation to malloc while no failure is armed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "FontFixtures.h"
#include "FontTestFiles.h"
#include "zTDF.h"

namespace {

long AllocationsLeft = -1;  // allocations before they fail; -1: none fails
long FailedAllocations = 0;

void* Allocate(std::size_t Size) {
  if (AllocationsLeft == 0) {
    ++FailedAllocations;
    throw std::bad_alloc();
  }
  if (AllocationsLeft > 0) --AllocationsLeft;
  if (void* P = std::malloc(Size == 0 ? 1 : Size)) return P;
  throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t Size) noexcept {
  try {
    return Allocate(Size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void* operator new(std::size_t Size) { return Allocate(Size); }
void* operator new[](std::size_t Size) { return Allocate(Size); }
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept { return AllocateOrNull(Size); }
void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept { return AllocateOrNull(Size); }
void operator delete(void* P) noexcept { std::free(P); }
void operator delete[](void* P) noexcept { std::free(P); }
void operator delete(void* P, std::size_t) noexcept { std::free(P); }
void operator delete[](void* P, std::size_t) noexcept { std::free(P); }
void operator delete(void* P, const std::nothrow_t&) noexcept { std::free(P); }
void operator delete[](void* P, const std::nothrow_t&) noexcept { std::free(P); }

using namespace zTDF;
using namespace FontFixtures;
using FontTestFiles::FontFileTest;
using FontTestFiles::StateText;

namespace {

// Load with its first Allowed allocations granted and every later one
// failing; true when one failed.
template <typename TLoad>
bool RunsOutOfMemory(long Allowed, bool& Result, TLoad&& Load) {
  FailedAllocations = 0;
  AllocationsLeft = Allowed;
  Result = Load();
  AllocationsLeft = -1;
  return FailedAllocations > 0;
}

using FontMemory = FontFileTest;

TEST_F(FontMemory, ShouldFailALoadThatRunsOutOfMemoryAndChangeNothing) {
  ASSERT_TRUE(LoadFontFile(Write("old.tdf", FileBytes(NumberedFonts(1)))));
  const std::string Before = StateText();
  const std::string New = Write("new.tdf", FileBytes(NumberedFonts(3)));
  long Allowed = 0;
  bool Loaded = false;
  for (; RunsOutOfMemory(Allowed, Loaded, [&] { return LoadFontFile(New); }); ++Allowed) {
    EXPECT_FALSE(Loaded) << Allowed << " allocations granted";
    ASSERT_EQ(StateText(), Before) << Allowed << " allocations granted";
  }
  EXPECT_GT(Allowed, 0);
  EXPECT_TRUE(Loaded);
  EXPECT_EQ(FontCount, 3);
  EXPECT_EQ(Fonts[2].Name, "F3");
}

TEST_F(FontMemory, ShouldFailAnAppendThatRunsOutOfMemoryAndLeaveTheFile) {
  const Bytes Target = FileBytes(NumberedFonts(1));
  ASSERT_TRUE(LoadFontFile(Write("target.tdf", Target)));
  const std::vector<Font> Two = NumberedFonts(2);
  const std::string Other = Write("other.tdf", FileBytes(Two));
  long Allowed = 0;
  bool Appended = false;
  const auto AppendAll = [&] {
    return AppendFontsFrom(Other).Result == TAppendResult::Appended;
  };
  for (; RunsOutOfMemory(Allowed, Appended, AppendAll); ++Allowed) {
    EXPECT_FALSE(Appended) << Allowed << " allocations granted";
    ASSERT_EQ(Read("target.tdf"), Target) << Allowed << " allocations granted";
    ASSERT_EQ(Listing(), "other.tdf target.tdf") << Allowed << " allocations granted";
  }
  EXPECT_GT(Allowed, 0);
  EXPECT_TRUE(Appended);
  Bytes Expected = Target;
  for (const Font& F : Two) Append(Expected, FontBytes(F));
  EXPECT_EQ(Read("target.tdf"), Expected);
}

}  // namespace
