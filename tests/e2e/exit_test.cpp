// Alt-X answered No: the editor stays with the picture.
#include <gtest/gtest.h>

#include <string>

#include "e2e_fixture.h"

using namespace e2e;

namespace {

using Exit = TE2eTest;

TEST_F(Exit, ShouldStayWhenTheQuestionIsAnsweredNo) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Type("ab"));
  ASSERT_TRUE(Alt('x'));
  ASSERT_TRUE(WaitFor("Are you sure?"));
  ASSERT_TRUE(Key(Enter));  // No is preselected
  const TScreen S = Screen();
  EXPECT_FALSE(S.Contains("Are you sure?")) << S.Text();
  EXPECT_EQ(S.Row(1).substr(0, 2), "ab") << "the picture is back";
  ASSERT_TRUE(Type("c"));
  EXPECT_EQ(Screen().Row(1).substr(0, 3), "abc");
}

}  // namespace
