#include "quiltrix_effects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiltrix_state.h"

using namespace quiltrix;

namespace {

TEST(PipeListToAttr, ShouldLetTheLastForegroundAndBackgroundWin) {
  struct {
    const char* List;
    uint8_t Attr;
  } const Cases[] = {
      {"", 0x00},
      {"|04|20|09", 0x49},  // the foreground 4 is replaced by 9
      {"|15|17", 0x1F},
      {"|07", 0x07},
      {"15", 0x0F},
      {"17", 0x10},
      {"23|14", 0x7E},
      {"|x|12", 0x0C},        // a word that is no number reads as 0
      {"12|x", 0x00},
      // Numbers outside 0..23 are no colour: neither part changes.
      {"24|01", 0x01},
      {"|20|12|24", 0x4C},
      {"|12|-1", 0x0C},
      {"|17|233333333", 0x10},  // once overflowed the attribute's arithmetic
      {"|2147483647|-2147483648|03", 0x03},
      {"|$FFFFFFFF|05", 0x05},  // the 32-bit pattern of -1
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(PipeListToAttr(Case.List), Case.Attr) << "list \"" << Case.List << "\"";
}

TEST(FadeWordCount, ShouldCountOnlyTheWordsThatAreNotEmpty) {
  struct {
    const char* List;
    uint8_t Count;
  } const Cases[] = {
      {"", 0}, {"|", 0}, {"08|07|15", 3}, {"|08|07|15", 3}, {"|08||07|", 2},
  };
  for (const auto& Case : Cases) EXPECT_EQ(FadeWordCount(Case.List), Case.Count) << Case.List;
}

// The attributes that typing Keys one after the other gets from List, the
// fade just chosen.
std::vector<int> Fade(const std::string& List, const std::string& Keys) {
  GrChar.FadeList = List;
  GrChar.FadeCount = FadeWordCount(List);
  GrChar.FadePos = 1;
  std::vector<int> Attrs;
  for (char K : Keys) Attrs.push_back(FadeAttr(K));
  return Attrs;
}

TEST(FadeAttr, ShouldFadeThroughTheListAndStayOnItsLastWord) {
  ResetEditorState();
  struct {
    const char* List;
    const char* Keys;
    std::vector<int> Attrs;
  } const Cases[] = {
      {"08|07|15", "abcd", {0x08, 0x07, 0x0F, 0x0F}},
      // a blank starts the fade again
      {"08|07|15", "abcd ef", {0x08, 0x07, 0x0F, 0x0F, 0x08, 0x07, 0x0F}},
      // stored as pipe codes: the empty first word does not count, so no
      // letter comes out black on black
      {"|08|07|15", "abcde", {0x08, 0x07, 0x0F, 0x0F, 0x0F}},
      // a background word goes with the foreground word after it; at the end
      // of the list on a background word the foreground is 0
      {"17|14|16|12", "abcd", {0x1E, 0x00, 0x0C, 0x0C}},
      {"|17|14|16|12", "abcd", {0x1E, 0x00, 0x0C, 0x0C}},
      // the end is reached on the second word before it is read
      {"16|17", "ab", {0x00, 0x10}},
      {"", "ab", {0x00, 0x00}},
      // a word that is no colour is passed over like a background word
      // that sets none, also as the list's last word
      {"|233333333|14|-1", "abc", {0x0E, 0x00, 0x00}},
      {"17|24|12|40", "abc", {0x1C, 0x00, 0x00}},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(Fade(Case.List, Case.Keys), Case.Attrs) << "list \"" << Case.List << "\", keys \"" << Case.Keys << "\"";
}

TEST(FadeAttr, ShouldEndOnAListWhoseCountIsTooLarge) {
  ResetEditorState();
  GrChar.FadeList = "17|18";
  GrChar.FadeCount = 255;
  GrChar.FadePos = 1;
  // Past its last word the list reads as 0, a foreground, which ends the search.
  EXPECT_EQ(FadeAttr('a'), 0x20);
  EXPECT_EQ(GrChar.FadePos, 4);
}

TEST(HasColour, ShouldFindANonEmptyWordThatIsAColourNumber) {
  struct {
    const char* List;
    bool Has;
  } const Cases[] = {
      {"", false},        {"|||", false},     {"|233333333", false}, {"|24|-1|99", false},
      {"|24|00", true},   {"|23", true},      {"x", true},  // no number reads as 0
  };
  for (const auto& Case : Cases) EXPECT_EQ(HasColour(Case.List), Case.Has) << Case.List;
}

TEST(CaseAttr, ShouldTakeTheListOfTheCharactersKind) {
  ResetEditorState();
  GrChar.CaseCaps = "|15|17";
  GrChar.CaseLowers = "|07";
  GrChar.CaseNumbers = "|12";
  GrChar.CaseSymbols = "|14|20";
  struct {
    char K;
    uint8_t Attr;
  } const Cases[] = {
      {'A', 0x1F}, {'Z', 0x1F}, {'a', 0x07}, {'z', 0x07}, {'0', 0x0C}, {'9', 0x0C},
      {' ', 0x4E}, {'@', 0x4E}, {'[', 0x4E}, {'`', 0x4E}, {'{', 0x4E}, {'/', 0x4E}, {':', 0x4E},
  };
  for (const auto& Case : Cases) EXPECT_EQ(CaseAttr(Case.K), Case.Attr) << "key '" << Case.K << "'";
}

}  // namespace
