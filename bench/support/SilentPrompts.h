/*
 * Answers each prompt at once and shows nothing, so code that asks the user can run unattended:
 * messages get Ok, and file and folder choices come back empty.
 */
#pragma once

#include <QString>
#include <optional>

#include "ui/UiPrompts.h"

namespace tredlix {

// Nothing in the benchmark runs asks the user anything.
class SilentPrompts : public UiPrompts {
 public:
  class Going : public ProgressPrompt {
   public:
    bool Advance(int) override { return true; }
  };

  PromptAnswer ShowMessage(const MessagePrompt&) override { return PromptAnswer::Ok; }
  std::optional<QString> GetOpenFileName(const FilePrompt&) override { return std::nullopt; }
  std::optional<QString> GetSaveFileName(const FilePrompt&) override { return std::nullopt; }
  std::optional<QString> GetExistingFolder(const QString&) override { return std::nullopt; }
  std::unique_ptr<ProgressPrompt> ShowProgress(const QString&, int) override { return std::make_unique<Going>(); }
  // The dialog is never run; 0 is the value of QDialog::Rejected.
  int Exec(QDialog&) override { return 0; }
};

}  // namespace tredlix
