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
  const SettingsFileReadResult read = ReadSettingsFile(PathFromUtf8(path));
  const std::string shownPath = EscapeControlCharacters(path);
  switch (read.Status) {
    case SettingsFileStatus::Accepted:
      break;
    case SettingsFileStatus::CannotRead:
      env.Err << FileErrorMessage(shownPath, read.Error, env.UiLanguage) << '\n';
      return std::nullopt;
    case SettingsFileStatus::MissingItem:
    case SettingsFileStatus::NotUsable:
    case SettingsFileStatus::IncorrectData:
      env.Err << SettingsFileReadMessage(read, shownPath, env.UiLanguage) << '\n';
      return std::nullopt;
  }
  if (read.Contents.OutputMode > HighestOutputMode) {
    env.Err << ModeNotWritableMessage(shownPath, read.Contents.OutputMode, env.UiLanguage) << '\n';
    return std::nullopt;
  }
  PedalSetting pedal;
  ApplySettingsFile(read.Contents, pedal);
  return pedal;
}

std::optional<PedalSetting> ReadSettingToWrite(CliEnvironment& env, const std::string& path) {
  auto pedal = ReadSettingsFileInto(env, path);
  // Succeeds: the input has refused the modes it could not bring into range.
  if (pedal) NormalizeAsConfirmed(*pedal);
  return pedal;
}

}  // namespace tredlix::cli
