#pragma once

#include "ui/UiPrompts.h"

class QWidget;

namespace tredlix {

// The prompts as Qt shows them: QMessageBox, QFileDialog, QProgressDialog and QDialog::exec.
class QtUiPrompts : public UiPrompts {
 public:
  // Message boxes and file dialogs are centred on the parent window when there is one.
  explicit QtUiPrompts(QWidget* parent = nullptr) : parent_(parent) {}

  void SetParent(QWidget* parent) { parent_ = parent; }

  PromptAnswer ShowMessage(const MessagePrompt& prompt) override;
  std::optional<QString> GetOpenFileName(const FilePrompt& prompt) override;
  std::optional<QString> GetSaveFileName(const FilePrompt& prompt) override;
  std::optional<QString> GetExistingFolder(const QString& caption) override;
  std::unique_ptr<ProgressPrompt> ShowProgress(const QString& text, int steps) override;
  int Exec(QDialog& dialog) override;

 private:
  std::optional<QString> RunFileDialog(const FilePrompt& prompt, bool save);

  QWidget* parent_;
};

}  // namespace tredlix
