#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "base/Result.h"
#include "model/PedalSetting.h"
#include "settingsfile/SettingsFileReader.h"

namespace tredlix {

// Why a settings file gives no setting to work with: the file was not accepted, or it holds an
// output mode no pedal takes.
struct SettingInputProblem {
  SettingsFileProblem File;
  std::optional<std::uint8_t> UnwritableMode;
};

using SettingInput = Result<PedalSetting, SettingInputProblem>;

// The setting of a settings file in an otherwise empty record.
SettingInput ReadSettingInput(const std::filesystem::path& path);

// As above, brought into the form the advanced dialog would confirm: what a pedal is sent.
SettingInput ReadSettingToWrite(const std::filesystem::path& path);
// The same of a settings file read already.
SettingInput SettingToWrite(const SettingsFileRead& read);

}  // namespace tredlix
