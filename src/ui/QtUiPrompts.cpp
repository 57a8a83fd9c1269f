/*
 * Puts the program's questions on screen with Qt's modal dialogs and turns their results into
 * PromptAnswer values or optional paths. Message boxes stand over the window that asks, or else
 * over the parent set in the class; file, folder and progress dialogs use that parent directly.
 * The open, save and folder dialogs share the same labelling and the same reading of the result.
 */
#include "ui/QtUiPrompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

#include "ui/TextConversion.h"
#include "ui/WindowTexts.h"

namespace tredlix {
namespace {

QMessageBox::Icon ToQtIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Information:
      return QMessageBox::Information;
    case PromptIcon::Warning:
      return QMessageBox::Warning;
    case PromptIcon::Error:
      return QMessageBox::Critical;
    case PromptIcon::Question:
      return QMessageBox::Question;
    case PromptIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// A dialog asks while it loads, before it is on screen: the box then stands over the
// nearest window that is.
QWidget* ShownOwner(QWidget* widget) {
  // Ends with null when no window up the chain is visible; the box then has no parent.
  while (widget != nullptr && !widget->isVisible()) {
    widget = widget->parentWidget();
  }
  return widget;
}

// Qt's own dialog, where the platform offers none, speaks the program's language.
void SpeakProgramLanguage(QFileDialog& dialog, const QString& acceptText) {
  dialog.setLabelText(QFileDialog::Accept, acceptText);
  dialog.setLabelText(QFileDialog::Reject, WindowTexts::tr("キャンセル"));
  dialog.setLabelText(QFileDialog::LookIn, WindowTexts::tr("場所:"));
  dialog.setLabelText(QFileDialog::FileName, WindowTexts::tr("ファイル名:"));
  dialog.setLabelText(QFileDialog::FileType, WindowTexts::tr("ファイルの種類:"));
}

std::optional<QString> ChosenPath(QFileDialog& dialog) {
  // A cancelled dialog and one accepted without a selection both count as no choice; of several
  // paths the first is taken.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return dialog.selectedFiles().constFirst();
}

// Modal: the operation runs on this thread, and the dialog takes its events while it advances.
class QtProgressPrompt : public ProgressPrompt {
 public:
  QtProgressPrompt(const QString& text, int steps, QWidget* parent)
      : dialog_(text, WindowTexts::tr("キャンセル"), 0, steps, parent) {
    dialog_.setWindowTitle(MessageCaption());
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setMinimumDuration(MomentMs);
    // With auto reset, Qt would reset and hide the dialog at the last step; this way it stays
    // until the object is destroyed, unless the user cancels.
    dialog_.setAutoReset(false);
    // Qt wants the minimum as the first value, since it judges from there whether the operation
    // will outlast the minimum duration.
    dialog_.setValue(0);
  }

  bool Advance(int done) override {
    // On a modal dialog setValue also processes pending events, so a click on the cancel button is
    // noticed before wasCanceled is asked. Those events can run other code of the program in the
    // middle of the operation.
    dialog_.setValue(done);
    return !dialog_.wasCanceled();
  }

 private:
  static constexpr int MomentMs = 500;
  QProgressDialog dialog_;
};

QMessageBox::StandardButton ToQtButton(PromptAnswer answer) {
  return answer == PromptAnswer::Cancel ? QMessageBox::Cancel : QMessageBox::Ok;
}

}  // namespace

PromptAnswer QtUiPrompts::ShowMessage(const MessagePrompt& prompt) {
  QMessageBox box(ToQtIcon(prompt.Icon), prompt.Caption, ToDisplayText(prompt.Text), QMessageBox::Ok,
                  prompt.Parent != nullptr ? ShownOwner(prompt.Parent) : parent_);
  // The texts name the buttons as [OK] and [キャンセル], whatever Qt's own translation is.
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  if (prompt.Buttons == PromptButtons::OkCancel) {
    box.addButton(QMessageBox::Cancel)->setText(WindowTexts::tr("キャンセル"));
  }
  // The default and escape buttons are chosen among those the box already holds, so both calls
  // come after addButton.
  box.setDefaultButton(ToQtButton(prompt.DefaultButton));
  // Escape or closing the window answers Cancel where that button exists, and Ok on a box with OK
  // alone.
  box.setEscapeButton(prompt.Buttons == PromptButtons::OkCancel ? QMessageBox::Cancel : QMessageBox::Ok);
  return box.exec() == QMessageBox::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
}

std::optional<QString> QtUiPrompts::RunFileDialog(const FilePrompt& prompt, bool save) {
  QFileDialog dialog(parent_);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // A file to save need not exist yet; a file to open must.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(prompt.Filter);
  dialog.setDefaultSuffix(prompt.DefaultSuffix);
  SpeakProgramLanguage(dialog, save ? WindowTexts::tr("保存") : WindowTexts::tr("開く"));
  if (!prompt.FileName.isEmpty()) {
    dialog.selectFile(prompt.FileName);
  }
  return ChosenPath(dialog);
}

std::optional<QString> QtUiPrompts::GetExistingFolder(const QString& caption) {
  QFileDialog dialog(parent_, caption);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  SpeakProgramLanguage(dialog, WindowTexts::tr("選択"));
  return ChosenPath(dialog);
}

std::unique_ptr<ProgressPrompt> QtUiPrompts::ShowProgress(const QString& text, int steps) {
  // The caller owns the dialog and closes it by letting go of the pointer.
  return std::make_unique<QtProgressPrompt>(text, steps, parent_);
}

std::optional<QString> QtUiPrompts::GetOpenFileName(const FilePrompt& prompt) { return RunFileDialog(prompt, false); }

std::optional<QString> QtUiPrompts::GetSaveFileName(const FilePrompt& prompt) { return RunFileDialog(prompt, true); }

int QtUiPrompts::Exec(QDialog& dialog) { return dialog.exec(); }

}  // namespace tredlix
