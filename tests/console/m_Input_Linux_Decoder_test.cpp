/*
 * Tests TKeyDecoder fed one byte at a time through Feed. Time passes only through Idle calls, so
 * each wait is exact to the millisecond. The cases come from the KeyCases tables. The tests cover
 * whole sequences, pauses, sequences split across a gap, the separate waits for a lone Esc and for
 * a begun sequence, and the AltKey table.
 */
#include "m_Input_Linux_Decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "m_Input_Linux_KeyCases.h"

using namespace m_Input_Linux;
using namespace KeyCases;

namespace {

constexpr int32_t Wait = TKeyDecoder::EscapeWaitMs;
constexpr int32_t SequenceWait = TKeyDecoder::SequenceWaitMs;

// Feeds Input a byte at a time; IdleBetween ms pass between two bytes.
void FeedAll(TKeyDecoder& Decoder, const std::string& Input, int32_t IdleBetween, std::string& Keys) {
  // When IdleBetween is 0, no Idle is called, so the bytes arrive with no time between them.
  for (char B : Input) {
    Decoder.Feed(B, Keys);
    if (IdleBetween > 0) Decoder.Idle(IdleBetween, Keys);
  }
}

std::string Decode(const std::string& Input, int32_t IdleBetween) {
  TKeyDecoder Decoder;
  std::string Keys;
  FeedAll(Decoder, Input, IdleBetween, Keys);
  // A final idle of SequenceWait flushes anything still pending. The decoder must then have no
  // sequence in progress.
  Decoder.Idle(SequenceWait, Keys);
  EXPECT_FALSE(Decoder.InSequence());
  return Keys;
}

TEST(KeyDecoder, ShouldDecodeEverySequence) {
  for (const auto* Table : {&SequenceCases(), &CodePageCases()}) {
    for (const KeyCase& C : *Table) {
      EXPECT_EQ(Decode(C.Input, 0), C.Keys) << C.Name;
    }
  }
}

// Gaps shorter than the Esc wait, between any two bytes, change nothing.
TEST(KeyDecoder, ShouldKeepItsStateOverShortGaps) {
  for (const KeyCase& C : SequenceCases()) {
    // A gap one millisecond short of the Esc wait is placed between every pair of bytes, including
    // right after a lone Esc.
    EXPECT_EQ(Decode(C.Input, Wait - 1), C.Keys) << C.Name;
  }
}

TEST(KeyDecoder, ShouldEndASequenceAtAPause) {
  for (const PauseCase& C : PauseCases()) {
    TKeyDecoder Decoder;
    std::string Keys;
    // The Before bytes are fed, GapMs passes, then the After bytes are fed. C.Keys covers
    // everything decoded across the pause.
    FeedAll(Decoder, C.Before, 0, Keys);
    Decoder.Idle(C.GapMs, Keys);
    FeedAll(Decoder, C.After, 0, Keys);
    Decoder.Idle(SequenceWait, Keys);
    EXPECT_EQ(Keys, C.Keys) << C.Name;
  }
}

// A line may split a sequence anywhere: the decoder waits for the rest as
// long as a begun sequence may take, but decides a lone Esc after its own
// shorter wait.
TEST(KeyDecoder, ShouldWaitForTheRestOfASequenceSplitAnywhere) {
  for (const KeyCase& C : SequenceCases()) {
    for (std::size_t Split = 1; Split < C.Input.size(); ++Split) {
      // After an Esc only the shorter Esc wait applies, so the gap is one millisecond short of
      // Wait. After any other byte it is one millisecond short of SequenceWait.
      const bool AfterEsc = C.Input[Split - 1] == '\x1B';
      TKeyDecoder Decoder;
      std::string Keys;
      FeedAll(Decoder, C.Input.substr(0, Split), 0, Keys);
      Decoder.Idle((AfterEsc ? Wait : SequenceWait) - 1, Keys);
      FeedAll(Decoder, C.Input.substr(Split), 0, Keys);
      Decoder.Idle(SequenceWait, Keys);
      EXPECT_EQ(Keys, C.Keys) << C.Name << ", split at " << Split;
    }
  }
}

// The waits end exactly at their length, whatever has begun.
TEST(KeyDecoder, ShouldEndEachKindOfSequenceAtItsOwnWait) {
  struct TWaitCase {
    const char* Name;
    std::string Begun;
    int32_t WaitMs;
    std::string Keys;  // when the wait is over
  };
  const TWaitCase Cases[] = {
      {"lone Esc", "\x1B", Wait, EscKey},
      {"Esc [", "\x1B[", SequenceWait, ""},
      {"Esc [4", "\x1B[4", SequenceWait, X(End)},
      {"Esc [[", "\x1B[[", SequenceWait, ""},
      {"Esc O", "\x1BO", SequenceWait, ""},
  };
  for (const TWaitCase& C : Cases) {
    TKeyDecoder Decoder;
    std::string Keys;
    FeedAll(Decoder, C.Begun, 0, Keys);
    // PauseMs reports the wait that applies to what has begun. One millisecond short of that wait,
    // the sequence is still open and nothing has been emitted. A full wait ends it, so that "Esc
    // [4" gives End.
    EXPECT_EQ(Decoder.PauseMs(), C.WaitMs) << C.Name;
    Decoder.Idle(C.WaitMs - 1, Keys);
    EXPECT_TRUE(Decoder.InSequence()) << C.Name;
    EXPECT_EQ(Keys, "") << C.Name;
    Decoder.Idle(C.WaitMs, Keys);
    EXPECT_FALSE(Decoder.InSequence()) << C.Name;
    EXPECT_EQ(Keys, C.Keys) << C.Name;
  }
}

TEST(KeyDecoder, ShouldGiveKeysAsSoonAsTheirLastByteArrives) {
  TKeyDecoder Decoder;
  std::string Keys;
  // Up must appear as soon as the last byte arrives, without any Idle call.
  FeedAll(Decoder, "\x1B[A", 0, Keys);
  EXPECT_EQ(Keys, X(Up));
  EXPECT_FALSE(Decoder.InSequence());
}

TEST(KeyDecoder, ShouldFindEveryAltKey) {
  const std::string Chars = "qwertyuiopasdfghjklzxcvbnm1234567890-=";
  // Scans pairs with Chars by position. The ASSERT stops the test before indexing if the two lists
  // differ in length.
  const int Scans[] = {16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  30,  31,  32,
                       33,  34,  35,  36,  37,  38,  44,  45,  46,  47,  48,  49,  50,
                       120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131};
  ASSERT_EQ(Chars.size(), std::size(Scans));
  for (std::size_t I = 0; I < Chars.size(); ++I) {
    EXPECT_EQ(static_cast<unsigned char>(AltKey(Chars[I])), Scans[I]) << "Alt-" << Chars[I];
  }
  // Characters outside the list, including capitals, some punctuation, the blank and Esc, must
  // give 0.
  for (char Ch : std::string("QXZ!_[ \x1B")) {
    EXPECT_EQ(AltKey(Ch), 0) << "character " << int(Ch);
  }
  // NUL is tested on its own because a string built from a literal stops at the first NUL.
  EXPECT_EQ(AltKey('\0'), 0);
}

}  // namespace
