#include <gtest/gtest.h>

#include "ScriptedPrompts.h"
#include "app/SingleInstance.h"

namespace tredlix::testing {
namespace {

class FakeProcessLister : public ProcessLister {
 public:
  explicit FakeProcessLister(int count) : count_(count) {}
  std::string OwnProcessName() const override { return "tredlix"; }
  int CountProcessesNamed(const std::string& name) const override { return name == "tredlix" ? count_ : 0; }

 private:
  int count_;
};

struct CopiesCase {
  int processesNamedLikeUs;
  bool refused;
};

class SingleInstance : public ::testing::TestWithParam<CopiesCase> {};

TEST_P(SingleInstance, RefusesWhenAnotherProcessBearsOurName) {
  const CopiesCase& c = GetParam();
  ScriptedPrompts prompts;
  if (c.refused) {
    prompts.AnswerMessage();
  }
  EXPECT_EQ(RefuseSecondCopy(FakeProcessLister(c.processesNamedLikeUs), prompts), c.refused);
  if (c.refused) {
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

INSTANTIATE_TEST_SUITE_P(Copies, SingleInstance,
                         ::testing::Values(CopiesCase{1, false}, CopiesCase{2, true}, CopiesCase{3, true}));

}  // namespace
}  // namespace tredlix::testing
