/*
 * Plays a scripted user for code that asks through UiPrompts. Tests queue answers beforehand;
 * messages, file and folder dialogs and modal dialogs all draw on that one queue, in the order the
 * answers were added. Each prompt is recorded before it looks for its answer, so an unscripted one
 * still appears in the record. Progress stands apart: it takes nothing from the queue, and its
 * cancel point and callback go to the next progress shown.
 */
#include "ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <utility>

namespace tredlix::testing {

ScriptedPrompts::~ScriptedPrompts() { ExpectAllAnswersUsed(); }

void ScriptedPrompts::AnswerMessage(PromptAnswer answer, WhileShown whileShown) {
  answers_.emplace_back(MessageAnswer{answer, std::move(whileShown)});
}

void ScriptedPrompts::AnswerFile(std::optional<QString> path) { answers_.emplace_back(std::move(path)); }

void ScriptedPrompts::PlayDialog(DialogPlayer player) { answers_.emplace_back(std::move(player)); }

// Only the front of the queue counts. An answer of another kind stays there, so one prompt out of
// order can also fail the prompts after it and the final check for unused answers.
template <class T>
std::optional<T> ScriptedPrompts::Take(const QString& what) {
  if (answers_.empty() || !std::holds_alternative<T>(answers_.front())) {
    ADD_FAILURE() << "Unscripted prompt: " << what.toStdString();
    return std::nullopt;
  }
  T answer = std::get<T>(std::move(answers_.front()));
  answers_.pop_front();
  return answer;
}

PromptAnswer ScriptedPrompts::ShowMessage(const MessagePrompt& prompt) {
  recorded_.push_back({PromptKind::Message, prompt, {}, {}, {}});
  const auto answer = Take<MessageAnswer>(QStringLiteral("message \"") + prompt.Text + QStringLiteral("\""));
  if (!answer) {
    return PromptAnswer::Cancel;
  }
  // The answer has already left the queue here, so a prompt raised by this callback takes the next
  // one.
  if (answer->Shown) {
    answer->Shown();
  }
  return answer->Answer;
}

std::optional<QString> ScriptedPrompts::FileAnswer(const FilePrompt& prompt, PromptKind kind) {
  recorded_.push_back({kind, {}, prompt, {}, {}});
  // Two levels of optional: the outer is empty when no answer was scripted, which has already
  // failed the test, and the inner is empty when the scripted user cancels. The caller sees
  // std::nullopt for both.
  const auto answer = Take<std::optional<QString>>(QStringLiteral("file dialog ") + prompt.Filter);
  return answer ? *answer : std::nullopt;
}

std::optional<QString> ScriptedPrompts::GetOpenFileName(const FilePrompt& prompt) {
  return FileAnswer(prompt, PromptKind::OpenFile);
}

std::optional<QString> ScriptedPrompts::GetSaveFileName(const FilePrompt& prompt) {
  return FileAnswer(prompt, PromptKind::SaveFile);
}

std::optional<QString> ScriptedPrompts::GetExistingFolder(const QString& caption) {
  recorded_.push_back({PromptKind::Folder, {}, {}, caption, {}});
  const auto answer = Take<std::optional<QString>>(QStringLiteral("folder dialog ") + caption);
  return answer ? *answer : std::nullopt;
}

void ScriptedPrompts::CancelProgressAt(int done) { cancelProgressAt_ = done; }

void ScriptedPrompts::WhileProgressAdvances(std::function<void(int done)> whileAdvancing) {
  whileProgressAdvances_ = std::move(whileAdvancing);
}

namespace {

class ScriptedProgress : public ProgressPrompt {
 public:
  ScriptedProgress(std::optional<int> cancelAt, std::function<void(int)> whileAdvancing)
      : cancelAt_(cancelAt), whileAdvancing_(std::move(whileAdvancing)) {}

  bool Advance(int done) override {
    if (whileAdvancing_) whileAdvancing_(done);
    // With a cancel point of 3, Advance(2) returns true and Advance(3) returns false. The callback
    // above runs first, even on the step that cancels.
    return !cancelAt_ || done < *cancelAt_;
  }

 private:
  std::optional<int> cancelAt_;
  std::function<void(int)> whileAdvancing_;
};

}  // namespace

std::unique_ptr<ProgressPrompt> ScriptedPrompts::ShowProgress(const QString& text, int /*steps*/) {
  recorded_.push_back({PromptKind::Progress, {}, {}, text, {}});
  // Taking the settings out leaves none behind, so they apply to one progress and a later one runs
  // uncancelled unless scripted again.
  return std::make_unique<ScriptedProgress>(std::exchange(cancelProgressAt_, std::nullopt),
                                            std::exchange(whileProgressAdvances_, {}));
}

int ScriptedPrompts::Exec(QDialog& dialog) {
  recorded_.push_back({PromptKind::Dialog, {}, {}, {}, dialog.objectName()});
  const auto player = Take<DialogPlayer>(QStringLiteral("dialog ") + dialog.objectName());
  if (!player) {
    return QDialog::Rejected;
  }
  // On screen, as a modal loop would show it, so that a close from outside reaches it;
  // what the dialog posts for once it is up runs before the user acts.
  dialog.show();
  QCoreApplication::sendPostedEvents();
  (*player)(dialog);
  // A player that ended with accept() or reject() has already hidden the dialog. One left open is
  // hidden here so that it does not stay on screen for the rest of the test.
  if (dialog.isVisible()) {
    ADD_FAILURE() << "dialog " << dialog.objectName().toStdString() << " is still open after its player";
    dialog.hide();
  }
  return dialog.result();
}

std::vector<QString> ScriptedPrompts::MessageTexts() const {
  std::vector<QString> texts;
  for (const auto& prompt : recorded_) {
    if (prompt.Kind == PromptKind::Message) {
      texts.push_back(prompt.Message.Text);
    }
  }
  return texts;
}

void ScriptedPrompts::ExpectAllAnswersUsed() {
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answer(s) were never asked for";
  // The destructor makes this check again; without the clearing, answers reported by an earlier
  // call would be reported twice.
  answers_.clear();
}

}  // namespace tredlix::testing
