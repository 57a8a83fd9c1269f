/*
 * Hands each prompt to the wrapped prompts and counts those that are open, nested ones included.
 * Calls that block are bracketed by a local guard in WhileOpen; a progress prompt outlives the
 * call that shows it, so a wrapper object holds its count until destroyed. The closedAll callback
 * runs when the count is back at zero.
 */
#include "app/OpenPromptCount.h"

namespace tredlix {

void OpenPromptCount::Closed() {
  // A message over a progress prompt takes the count through 1, 2, 1, 0, and the callback runs at
  // the 0.
  if (--open_ == 0 && closedAll_) {
    closedAll_();
  }
}

template <class Show>
auto OpenPromptCount::WhileOpen(Show show) {
  struct Open {
    OpenPromptCount& count;
    explicit Open(OpenPromptCount& c) : count(c) { count.Opened(); }
    ~Open() { count.Closed(); }
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
  } open(*this);
  // The guard is destroyed after the answer has been produced, also when show throws.
  return show();
}

class OpenPromptCount::CountedProgress : public ProgressPrompt {
 public:
  CountedProgress(OpenPromptCount& count, std::unique_ptr<ProgressPrompt> shown)
      : count_(count), shown_(std::move(shown)) {
    count_.Opened();
  }
  ~CountedProgress() override {
    // Members are destroyed after this body, so without the reset the callback could run with the
    // progress still up.
    shown_.reset();
    count_.Closed();
  }
  CountedProgress(const CountedProgress&) = delete;
  CountedProgress& operator=(const CountedProgress&) = delete;

  bool Advance(int done) override { return shown_->Advance(done); }

 private:
  OpenPromptCount& count_;
  std::unique_ptr<ProgressPrompt> shown_;
};

PromptAnswer OpenPromptCount::ShowMessage(const MessagePrompt& prompt) {
  return WhileOpen([&] { return prompts_.ShowMessage(prompt); });
}

std::optional<QString> OpenPromptCount::GetOpenFileName(const FilePrompt& prompt) {
  return WhileOpen([&] { return prompts_.GetOpenFileName(prompt); });
}

std::optional<QString> OpenPromptCount::GetSaveFileName(const FilePrompt& prompt) {
  return WhileOpen([&] { return prompts_.GetSaveFileName(prompt); });
}

std::optional<QString> OpenPromptCount::GetExistingFolder(const QString& caption) {
  return WhileOpen([&] { return prompts_.GetExistingFolder(caption); });
}

std::unique_ptr<ProgressPrompt> OpenPromptCount::ShowProgress(const QString& text, int steps) {
  return std::make_unique<CountedProgress>(*this, prompts_.ShowProgress(text, steps));
}

int OpenPromptCount::Exec(QDialog& dialog) {
  return WhileOpen([&] { return prompts_.Exec(dialog); });
}

}  // namespace tredlix
