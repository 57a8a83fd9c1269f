#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "ScriptedPrompts.h"

namespace tredlix::testing {
namespace {

MessagePrompt Warning(const char* text) {
  return {MessageCaption(), QString::fromUtf8(text), PromptIcon::Warning, PromptButtons::Ok, PromptAnswer::Ok};
}

TEST(ScriptedPrompts, AnswersInOrderAndRecordsEveryPrompt) {
  ScriptedPrompts prompts;
  prompts.AnswerMessage(PromptAnswer::Cancel);
  prompts.AnswerFile(QStringLiteral("/tmp/a.zvk"));
  prompts.AnswerFile(std::nullopt);

  EXPECT_EQ(prompts.ShowMessage(Warning("first")), PromptAnswer::Cancel);
  EXPECT_EQ(prompts.GetSaveFileName({QStringLiteral("x (*.zvk)"), QStringLiteral("zvk"), {}}),
            QStringLiteral("/tmp/a.zvk"));
  EXPECT_EQ(prompts.GetOpenFileName({QStringLiteral("x (*.zvk)"), {}, {}}), std::nullopt);

  // An ASSERT, because the indexing below needs all three entries.
  ASSERT_EQ(prompts.Recorded().size(), 3U);
  EXPECT_EQ(prompts.Recorded()[0].Message.Text, QStringLiteral("first"));
  EXPECT_EQ(prompts.Recorded()[0].Message.Icon, PromptIcon::Warning);
  EXPECT_EQ(prompts.Recorded()[1].Kind, PromptKind::SaveFile);
  EXPECT_EQ(prompts.Recorded()[2].Kind, PromptKind::OpenFile);
}

TEST(ScriptedPrompts, RunsTheWhileShownStepBeforeAnswering) {
  ScriptedPrompts prompts;
  bool ran = false;
  prompts.AnswerMessage(PromptAnswer::Ok, [&ran] { ran = true; });
  prompts.ShowMessage(Warning("x"));
  EXPECT_TRUE(ran);
}

TEST(ScriptedPrompts, FailsOnAPromptNobodyScripted) {
  ScriptedPrompts prompts;
  EXPECT_NONFATAL_FAILURE(prompts.ShowMessage(Warning("unexpected")), "Unscripted prompt: message \"unexpected\"");
}

TEST(ScriptedPrompts, FailsOnAnAnswerOfAnotherKindAndKeepsIt) {
  ScriptedPrompts prompts;
  prompts.AnswerFile(QStringLiteral("kept"));
  EXPECT_NONFATAL_FAILURE(prompts.ShowMessage(Warning("m")), "Unscripted prompt");
  // Taking the kept answer also empties the script; left in place, it would fail this test when
  // prompts is destroyed.
  EXPECT_EQ(prompts.GetOpenFileName({}), QStringLiteral("kept"));
}

TEST(ScriptedPrompts, FailsOnAnswersLeftOver) {
  // The inner braces destroy prompts within the checked statement, which is where the leftover
  // answer is reported.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedPrompts prompts;
        prompts.AnswerMessage();
      },
      "1 scripted answer(s) were never asked for");
}

}  // namespace
}  // namespace tredlix::testing
