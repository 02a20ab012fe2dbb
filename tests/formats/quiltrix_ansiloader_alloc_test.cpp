// The interpreter allocates nothing while it reads: counted through the
// AddressSanitizer allocator's hooks, so no global operator new is replaced.
#include "ansi_trace.h"
#include "quiltrix_ansiloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// Part of the sanitizer runtime's public interface; GCC ships no header for it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*Malloc)(const volatile void*, std::size_t),
                                                         void (*Free)(const volatile void*));
#endif

using namespace quiltrix_ansiloader;

namespace {

bool Counting = false;
long Allocations = 0;

#if defined(__SANITIZE_ADDRESS__)
void OnMalloc(const volatile void*, std::size_t) {
  if (Counting) ++Allocations;
}

void OnFree(const volatile void*) {}
#endif

TEST(AnsiLoader, ShouldAllocateNothingWhileReading) {
#if defined(__SANITIZE_ADDRESS__)
  static const bool Installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
  ASSERT_TRUE(Installed);
  // The hook itself sees an allocation.
  Counting = true;
  void* volatile Probe = std::malloc(64);
  Counting = false;
  std::free(Probe);
  ASSERT_EQ(Allocations, 1);
  Allocations = 0;
#else
  GTEST_SKIP() << "needs the AddressSanitizer build";
#endif
  std::string Input;
  for (int Row = 0; Row < 200; ++Row) {
    Input += "\x1B[0;1;3" + std::to_string(Row % 8) + ";4" + std::to_string(Row % 8) + "m|0" +
             std::to_string(Row % 10) + "AB|CL|" + "\x1B[" + std::string(300, ';') + "m\x1B[K\t\x1B[s\x1B[u\r\n";
  }
  Input += "|1";
  auto Ansi = std::make_unique<TMsgBaseAnsi>(nullptr, 0);
  Counting = true;
  bool Stopped = false;
  for (std::size_t At = 0; At < Input.size() && !Stopped; At += 4096) {
    const std::size_t Len = std::min<std::size_t>(4096, Input.size() - At);
    Stopped = Ansi->FeedBuffer(Input.data() + At, static_cast<uint16_t>(Len));
  }
  Ansi->FinishInput();
  Counting = false;
  EXPECT_FALSE(Stopped);
  EXPECT_EQ(Allocations, 0);
  EXPECT_EQ(Ansi->Lines, 201);  // the sanity check that the input was read
}

}  // namespace
