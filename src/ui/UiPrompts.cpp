/*
 * Gives plain messages the program's caption and a single OK button; the answer is dropped, since
 * there is nothing to choose.
 */
#include "ui/UiPrompts.h"

namespace tredlix {

QString MessageCaption() { return QStringLiteral("ZORVEK Tredlix"); }

void ShowWarning(UiPrompts& prompts, const QString& text) {
  prompts.ShowMessage({MessageCaption(), text, PromptIcon::Warning, PromptButtons::Ok, PromptAnswer::Ok});
}

void ShowInformation(UiPrompts& prompts, const QString& text) {
  prompts.ShowMessage({MessageCaption(), text, PromptIcon::Information, PromptButtons::Ok, PromptAnswer::Ok});
}

}  // namespace tredlix
