#include "settingsfile/SettingInput.h"

#include "model/NormalizeSetting.h"

namespace tredlix {

SettingInput ReadSettingInput(const std::filesystem::path& path) {
  const SettingsFileRead read = ReadSettingsFile(path);
  if (!read) return Fail(SettingInputProblem{read.Error(), std::nullopt});
  if (read->OutputMode > HighestOutputMode) return Fail(SettingInputProblem{{}, read->OutputMode});
  PedalSetting pedal;
  ApplySettingsFile(*read, pedal);
  return pedal;
}

SettingInput ReadSettingToWrite(const std::filesystem::path& path) {
  SettingInput pedal = ReadSettingInput(path);
  // Succeeds: the input has refused the modes it could not bring into range.
  if (pedal) NormalizeAsConfirmed(*pedal);
  return pedal;
}

}  // namespace tredlix
