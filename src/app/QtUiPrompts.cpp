/*
 * Shows the program's prompts as Qt dialogs over one parent window and translates the results
 * back: Ok or Cancel for a message, a path or nullopt for a file. Each call here blocks until the
 * user has answered.
 */
#include "QtUiPrompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "TextConversion.h"

namespace tredlix {
namespace {

QMessageBox::Icon ToQtIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Information:
      return QMessageBox::Information;
    case PromptIcon::Warning:
      return QMessageBox::Warning;
    case PromptIcon::Question:
      return QMessageBox::Question;
    // Leaves the switch for the shared return below, which also covers a value outside the
    // enumeration.
    case PromptIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ToQtButton(PromptAnswer answer) {
  return answer == PromptAnswer::Cancel ? QMessageBox::Cancel : QMessageBox::Ok;
}

}  // namespace

PromptAnswer QtUiPrompts::ShowMessage(const MessagePrompt& prompt) {
  QMessageBox box(ToQtIcon(prompt.Icon), prompt.Caption, ToDisplayText(prompt.Text), QMessageBox::Ok, parent_);
  if (prompt.Buttons == PromptButtons::OkCancel) {
    box.addButton(QMessageBox::Cancel);
  }
  box.setDefaultButton(ToQtButton(prompt.DefaultButton));
  // Escape and the window's close button count as Cancel where there is one. A message with Ok
  // alone returns Ok however it is closed.
  box.setEscapeButton(prompt.Buttons == PromptButtons::OkCancel ? QMessageBox::Cancel : QMessageBox::Ok);
  return box.exec() == QMessageBox::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
}

std::optional<QString> QtUiPrompts::RunFileDialog(const FilePrompt& prompt, bool save) {
  QFileDialog dialog(parent_);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // AnyFile accepts a name that does not exist yet, which saving needs; opening insists on a file
  // that is there.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(prompt.Filter);
  // Qt appends this suffix to a typed name that has none.
  dialog.setDefaultSuffix(prompt.DefaultSuffix);
  if (!prompt.FileName.isEmpty()) {
    dialog.selectFile(prompt.FileName);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtUiPrompts::GetOpenFileName(const FilePrompt& prompt) { return RunFileDialog(prompt, false); }

std::optional<QString> QtUiPrompts::GetSaveFileName(const FilePrompt& prompt) { return RunFileDialog(prompt, true); }

int QtUiPrompts::Exec(QDialog& dialog) { return dialog.exec(); }

}  // namespace tredlix
