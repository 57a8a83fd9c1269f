/*
 * Checks that a start is refused with a single warning while another copy runs, and goes ahead
 * without a prompt otherwise.
 */
#include <gtest/gtest.h>

#include "ScriptedPrompts.h"
#include "app/SingleInstance.h"

namespace tredlix::testing {
namespace {

// Replaces the real check for a running copy with a fixed answer.
class FakeInstanceHold : public InstanceHold {
 public:
  explicit FakeInstanceHold(bool another) : another_(another) {}
  bool AnotherCopyIsRunning() const override { return another_; }

 private:
  bool another_;
};

class SingleInstance : public ::testing::TestWithParam<bool> {};

TEST_P(SingleInstance, RefusesWhenAnotherCopyRuns) {
  const bool refused = GetParam();
  ScriptedPrompts prompts;
  if (refused) {
    // Only a refusal has a message to answer; the other case must leave the recording empty.
    prompts.AnswerMessage();
  }
  EXPECT_EQ(RefuseSecondCopy(FakeInstanceHold(refused), prompts), refused);
  if (refused) {
    ASSERT_EQ(prompts.Recorded().size(), 1U);
    const MessagePrompt& shown = prompts.Recorded()[0].Message;
    EXPECT_EQ(shown.Text, QStringLiteral("既に起動しています。"));
    EXPECT_EQ(shown.Caption, QStringLiteral("ZORVEK Tredlix"));
    EXPECT_EQ(shown.Icon, PromptIcon::Warning);
    EXPECT_EQ(shown.Buttons, PromptButtons::Ok);
  } else {
    EXPECT_TRUE(prompts.Recorded().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Copies, SingleInstance, ::testing::Bool());

}  // namespace
}  // namespace tredlix::testing
