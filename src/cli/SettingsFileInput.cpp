#include "cli/SettingsFileInput.h"

#include "cli/CliMessages.h"
#include "cli/PathText.h"
#include "cli/TerminalText.h"
#include "model/NormalizeSetting.h"
#include "model/PedalSetting.h"
#include "settingsfile/SettingsFileMessages.h"
#include "settingsfile/SettingsFileReader.h"

namespace tredlix::cli {

std::optional<PedalSetting> ReadSettingsFileInto(CliEnvironment& env, const std::string& path) {
  const SettingsFileRead read = ReadSettingsFile(PathFromUtf8(path));
  const std::string shownPath = EscapeControlCharacters(path);
  if (!read) {
    const SettingsFileProblem& problem = read.Error();
    if (problem.Status == SettingsFileStatus::CannotRead) {
      env.Err << FileErrorMessage(shownPath, problem.Error, env.UiLanguage) << '\n';
    } else {
      env.Err << SettingsFileReadMessage(problem, shownPath, env.UiLanguage) << '\n';
    }
    return std::nullopt;
  }
  if (read->OutputMode > HighestOutputMode) {
    env.Err << ModeNotWritableMessage(shownPath, read->OutputMode, env.UiLanguage) << '\n';
    return std::nullopt;
  }
  PedalSetting pedal;
  ApplySettingsFile(*read, pedal);
  return pedal;
}

std::optional<PedalSetting> ReadSettingToWrite(CliEnvironment& env, const std::string& path) {
  auto pedal = ReadSettingsFileInto(env, path);
  // Succeeds: the input has refused the modes it could not bring into range.
  if (pedal) NormalizeAsConfirmed(*pedal);
  return pedal;
}

}  // namespace tredlix::cli
