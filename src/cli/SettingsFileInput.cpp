/*
 * Reads settings files for the commands and puts a failure into words on Err. Both readers pass
 * their result through one helper, so a caller that gets nothing back knows the reason has already
 * been told and adds only what the failure means for its own command.
 */
#include "cli/SettingsFileInput.h"

#include "cli/CliMessages.h"
#include "cli/TerminalText.h"
#include "fileio/Utf8Path.h"
#include "settingsfile/SettingInput.h"
#include "settingsfile/SettingsFileMessages.h"

namespace tredlix::cli {
namespace {

std::optional<PedalSetting> Said(CliEnvironment& env, const std::string& path, const SettingInput& input) {
  if (input) return *input;
  SaySettingInputProblem(env, path, input.Error());
  return std::nullopt;
}

}  // namespace

// Takes the raw path and escapes it here. The order of the tests matters: an unwritable mode is
// reported ahead of the file status, which is looked at only when no such mode is set.
void SaySettingInputProblem(CliEnvironment& env, const std::string& path, const SettingInputProblem& problem) {
  const std::string shownPath = EscapeControlCharacters(path);
  if (problem.UnwritableMode) {
    env.Err << ModeNotWritableMessage(shownPath, *problem.UnwritableMode, env.UiLanguage) << '\n';
  } else if (problem.File.Status == SettingsFileStatus::CannotRead) {
    env.Err << FileErrorMessage(shownPath, problem.File.Error, env.UiLanguage) << '\n';
  } else {
    env.Err << SettingsFileReadMessage(problem.File, shownPath, env.UiLanguage) << '\n';
  }
}

std::optional<PedalSetting> ReadSettingsFileInto(CliEnvironment& env, const std::string& path) {
  return Said(env, path, tredlix::ReadSettingInput(PathFromUtf8(path)));
}

std::optional<PedalSetting> ReadSettingToWrite(CliEnvironment& env, const std::string& path) {
  // The bare name would find this two-argument function instead of the reader in the enclosing
  // namespace.
  return Said(env, path, tredlix::ReadSettingToWrite(PathFromUtf8(path)));
}

}  // namespace tredlix::cli
