#include "app/OpenPromptCount.h"

namespace tredlix {

template <class Show>
auto OpenPromptCount::WhileOpen(Show show) {
  struct Open {
    OpenPromptCount& count;
    explicit Open(OpenPromptCount& c) : count(c) { ++count.open_; }
    ~Open() {
      if (--count.open_ == 0 && count.closedAll_) {
        count.closedAll_();
      }
    }
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
  } open(*this);
  return show();
}

PromptAnswer OpenPromptCount::ShowMessage(const MessagePrompt& prompt) {
  return WhileOpen([&] { return prompts_.ShowMessage(prompt); });
}

std::optional<QString> OpenPromptCount::GetOpenFileName(const FilePrompt& prompt) {
  return WhileOpen([&] { return prompts_.GetOpenFileName(prompt); });
}

std::optional<QString> OpenPromptCount::GetSaveFileName(const FilePrompt& prompt) {
  return WhileOpen([&] { return prompts_.GetSaveFileName(prompt); });
}

int OpenPromptCount::Exec(QDialog& dialog) {
  return WhileOpen([&] { return prompts_.Exec(dialog); });
}

}  // namespace tredlix
