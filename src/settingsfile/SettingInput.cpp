/*
 * Turns the outcome of reading a settings file into a pedal setting, passing read failures on and
 * refusing modes above the highest. The variant for writing normalizes the result of the same
 * check.
 */
#include "settingsfile/SettingInput.h"

#include "model/NormalizeSetting.h"

namespace tredlix {
namespace {

SettingInput SettingOf(const SettingsFileRead& read) {
  if (!read) return Fail(SettingInputProblem{read.Error(), std::nullopt});
  // The File part keeps its default status, CannotRead, so a caller must look at UnwritableMode
  // first to tell this refusal from a failed read.
  if (read->OutputMode > HighestOutputMode) return Fail(SettingInputProblem{{}, read->OutputMode});
  PedalSetting pedal;
  ApplySettingsFile(*read, pedal);
  return pedal;
}

}  // namespace

SettingInput ReadSettingInput(const std::filesystem::path& path) { return SettingOf(ReadSettingsFile(path)); }

SettingInput ReadSettingToWrite(const std::filesystem::path& path) { return SettingToWrite(ReadSettingsFile(path)); }

SettingInput SettingToWrite(const SettingsFileRead& read) {
  SettingInput pedal = SettingOf(read);
  // Succeeds: the input has refused the modes it could not bring into range.
  if (pedal) NormalizeAsConfirmed(*pedal);
  return pedal;
}

}  // namespace tredlix
