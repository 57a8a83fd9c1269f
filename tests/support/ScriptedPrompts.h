#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "ui/UiPrompts.h"

namespace tredlix::testing {

enum class PromptKind { Message, OpenFile, SaveFile, Folder, Progress, Dialog };

struct RecordedPrompt {
  PromptKind Kind = PromptKind::Message;
  MessagePrompt Message;  // for messages
  FilePrompt File;        // for file dialogs
  QString Caption;        // of a folder dialog; the text of a progress
  QString DialogName;     // objectName of a dialog run modally
};

// Plays the user: every prompt takes the next scripted answer and is recorded.
// A prompt without an answer of its kind, and answers never asked for, fail the test.
class ScriptedPrompts : public UiPrompts {
 public:
  // Runs while the message is "on screen", before the answer is given.
  using WhileShown = std::function<void()>;
  // Plays the user of a dialog on screen; the dialog must be closed when it returns.
  using DialogPlayer = std::function<void(QDialog&)>;

  ScriptedPrompts() = default;
  ScriptedPrompts(const ScriptedPrompts&) = delete;
  ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;
  ~ScriptedPrompts() override;

  void AnswerMessage(PromptAnswer answer = PromptAnswer::Ok, WhileShown whileShown = {});
  void AnswerFile(std::optional<QString> path);
  // A folder dialog takes the next AnswerFile.
  void PlayDialog(DialogPlayer player);
  // A progress shown later asks to cancel once this many steps are done; by default nobody
  // cancels. Runs whileAdvancing at every step, as the user could act then.
  void CancelProgressAt(int done);
  void WhileProgressAdvances(std::function<void(int done)> whileAdvancing);

  PromptAnswer ShowMessage(const MessagePrompt& prompt) override;
  std::optional<QString> GetOpenFileName(const FilePrompt& prompt) override;
  std::optional<QString> GetSaveFileName(const FilePrompt& prompt) override;
  std::optional<QString> GetExistingFolder(const QString& caption) override;
  std::unique_ptr<ProgressPrompt> ShowProgress(const QString& text, int steps) override;
  int Exec(QDialog& dialog) override;

  const std::vector<RecordedPrompt>& Recorded() const { return recorded_; }
  std::vector<QString> MessageTexts() const;
  void ClearRecorded() { recorded_.clear(); }
  // Fails the test for every answer nobody asked for, then forgets them.
  void ExpectAllAnswersUsed();

 private:
  struct MessageAnswer {
    PromptAnswer Answer;
    WhileShown Shown;
  };
  using Answer = std::variant<MessageAnswer, std::optional<QString>, DialogPlayer>;

  // The next answer if it is of kind T; fails the test otherwise.
  template <class T>
  std::optional<T> Take(const QString& what);
  std::optional<QString> FileAnswer(const FilePrompt& prompt, PromptKind kind);

  std::deque<Answer> answers_;
  std::optional<int> cancelProgressAt_;
  std::function<void(int)> whileProgressAdvances_;
  std::vector<RecordedPrompt> recorded_;
};

}  // namespace tredlix::testing
