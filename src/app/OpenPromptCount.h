#pragma once

#include <functional>

#include "ui/UiPrompts.h"

namespace tredlix {

// Passes every prompt on and knows whether one is open, so that the window acts on its own
// only while it waits for the user.
class OpenPromptCount : public UiPrompts {
 public:
  // closedAll runs whenever the last open prompt has closed.
  OpenPromptCount(UiPrompts& prompts, std::function<void()> closedAll)
      : prompts_(prompts), closedAll_(std::move(closedAll)) {}

  bool AnyOpen() const { return open_ > 0; }

  PromptAnswer ShowMessage(const MessagePrompt& prompt) override;
  std::optional<QString> GetOpenFileName(const FilePrompt& prompt) override;
  std::optional<QString> GetSaveFileName(const FilePrompt& prompt) override;
  std::optional<QString> GetExistingFolder(const QString& caption) override;
  // Open as long as the progress is.
  std::unique_ptr<ProgressPrompt> ShowProgress(const QString& text, int steps) override;
  int Exec(QDialog& dialog) override;

 private:
  class CountedProgress;
  void Opened() { ++open_; }
  void Closed();

  template <class Show>
  auto WhileOpen(Show show);

  UiPrompts& prompts_;
  std::function<void()> closedAll_;
  int open_ = 0;
};

}  // namespace tredlix
