#pragma once

#include <optional>
#include <string>

#include "cli/CliEnvironment.h"
#include "model/PedalSetting.h"
#include "settingsfile/SettingInput.h"

namespace tredlix::cli {

// Says on Err why the file at the path (UTF-8) gives no setting.
void SaySettingInputProblem(CliEnvironment& env, const std::string& path, const SettingInputProblem& problem);

// The setting of a settings file in an otherwise empty record; nothing, after saying why
// on Err, when the file is rejected, cannot be read or holds an output mode no pedal takes.
std::optional<PedalSetting> ReadSettingsFileInto(CliEnvironment& env, const std::string& path);

// As above, brought into the form the advanced dialog would confirm: what a pedal is sent.
std::optional<PedalSetting> ReadSettingToWrite(CliEnvironment& env, const std::string& path);

}  // namespace tredlix::cli
