#pragma once

#include <QString>
#include <memory>
#include <optional>

class QDialog;
class QWidget;

namespace tredlix {

enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptButtons { Ok, OkCancel };
enum class PromptAnswer { Ok, Cancel };

// One message box. Texts keep their "\r\n" line breaks; the implementation shows them.
struct MessagePrompt {
  QString Caption;
  QString Text;
  PromptIcon Icon = PromptIcon::None;
  PromptButtons Buttons = PromptButtons::Ok;
  PromptAnswer DefaultButton = PromptAnswer::Ok;
  // The window that asks; the main window when there is none.
  QWidget* Parent = nullptr;
};

// One open or save file dialog.
struct FilePrompt {
  QString Filter;         // a Qt name filter: "description (*.ext)"
  QString DefaultSuffix;  // added to a name typed without extension; empty for none
  QString FileName;       // proposed name; empty for none
};

// Shows how far a long operation has got, once it has taken longer than a moment.
class ProgressPrompt {
 public:
  virtual ~ProgressPrompt() = default;
  // Says that `done` of the steps are done; false when the user has asked to cancel.
  virtual bool Advance(int done) = 0;
};

// Everything modal the windows show. Nothing else in the program opens a message
// box, a file dialog or a modal loop, so that tests can play the user.
class UiPrompts {
 public:
  virtual ~UiPrompts() = default;

  virtual PromptAnswer ShowMessage(const MessagePrompt& prompt) = 0;
  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<QString> GetOpenFileName(const FilePrompt& prompt) = 0;
  virtual std::optional<QString> GetSaveFileName(const FilePrompt& prompt) = 0;
  // The chosen folder, or nothing when the user cancelled.
  virtual std::optional<QString> GetExistingFolder(const QString& caption) = 0;
  // Gone when the returned object is.
  virtual std::unique_ptr<ProgressPrompt> ShowProgress(const QString& text, int steps) = 0;
  // Shows the dialog modally; returns its result code.
  virtual int Exec(QDialog& dialog) = 0;
};

// The caption every message of the program carries.
QString MessageCaption();

// The common shapes: caption "ZORVEK Tredlix", one OK button.
void ShowWarning(UiPrompts& prompts, const QString& text);
void ShowInformation(UiPrompts& prompts, const QString& text);

}  // namespace tredlix
